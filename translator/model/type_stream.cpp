/*
 * Stores a type in a binary stream and rebuilds it from there. Each type is a 16-bit code followed
 * by what that code calls for, and element types are nested by recursion. CEcritureType and
 * CLectureType mirror each other field by field, so a change of order or width in one must be made
 * in the other, and the options that decide what is stored must agree. The resolver supplies the
 * descriptions of named types. Reading errors mark the stream invalid, and LitValeurTypee turns
 * that into an empty result at the end.
 */
#include "translator/model/type_stream.h"

#include <algorithm>

#include "hostapi/code/type_descriptions.h"
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "translator/model/type_properties.h"

namespace vxjava {

namespace {

// Codes that exist only in a stream.
constexpr MotType kFormeEtendue = 87;
constexpr MotType kStructureEnglobante = kTypeStructureDynamique | kDrapeauNull;
// The code in memory, then the code in the stream when a length is declared. A ZKDSTRW of 20
// characters is stored as 79 and 20; without a length it is stored under its own code alone.
constexpr std::pair<MotType, MotType> kCodesAvecLongueur[] = {{ZKBIN, 77}, {ZKDSTRA, 78}, {ZKDSTRW, 79}};

constexpr MotType kDotNetDynamique = ZKDOTNET | kDrapeauDynamique;
constexpr MotType kWinRTDynamique = ZKWINRT | kDrapeauDynamique;

// The reader skips the version of a procedure and only tests the other two against
// kPremiereVersionAvecAttributs.
constexpr uint32_t kVersionProcedure = 1;
constexpr uint32_t kVersionAssociatif = 3;
constexpr uint32_t kVersionConteneur = 2;
constexpr uint32_t kPremiereVersionAvecAttributs = 2;
constexpr int32_t kSansIdentifiant = -1;
constexpr int kImbricationMax = 64;

// Types above the numeric ones for which the code says everything.
constexpr MotType kCodesSeuls[] = {ZKUIX,
                                   ZKDSTRW,
                                   ZKCARA,
                                   ZKPSTRA,
                                   ZKDSTRA,
                                   ZKSOURCE_DONNEES,
                                   ZKDATEW,
                                   ZKTIMEW,
                                   ZKDATETIME,
                                   ZKDUREE,
                                   ZKBIN,
                                   ZKVARIANT,
                                   ZKAUTOMATION,
                                   ZKCONVOYEUR,
                                   ZKDESC_FICHIER,
                                   ZKDESC_RUBRIQUE,
                                   ZKDESC_LIAISON,
                                   ZKPOLICE,
                                   ZKDESC_CONNEXION,
                                   ZKCARW,
                                   ZKPSTRW,
                                   ZKDATEA,
                                   ZKTIMEA,
                                   ZKSOURCE_DONNEES_ANSI,
                                   ZKAUTOMATION | kDrapeauDynamique,
                                   kTypeObjetDynamique};

// Both directions ask this function, so that the reader expects a name exactly where the writer
// put one. Different answers would shift everything that follows in the stream.
bool bNomEstStocke(MotType nType, uint32_t nOptions) {
    if (eCodeType(nType) != ZKDOTNET || !(nOptions & kFluxSansNomsDotNet)) return true;
    // When .NET names are left out, the one exception is the plain word ZKDOTNET under
    // kFluxResoutExternes; the dynamic form still has no name.
    return nType == ZKDOTNET && nOptions & kFluxResoutExternes;
}

class CEcritureType {
public:
    CEcritureType(CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur)
        : m_Flux(flux), m_nOptions(nOptions), m_Resolveur(resolveur) {}

    void Ecrit(const UstValeurTypee& stType) {
        // Something must stand in the place of a type without a stored form, because the reader
        // expects a code there. ZKCONVOYEUR is among the codes that the reader accepts alone.
        if (!bEcrit(stType)) m_Flux.EcritU16(ZKCONVOYEUR);
    }

private:
    // False, with nothing written, for a type that has no stored form.
    bool bEcrit(const UstValeurTypee& stType) {
        // The whole word is compared, flags included, so each dynamic form needs a case of its
        // own.
        const MotType nType = stType.nType;
        const auto* pNomme = stType.pDescriptionDe<CZKCommunClass>();
        switch (nType) {
            case ZKTABLEAU:
            case kTypeTableauDynamique: return bEcritTableau(nType, stType.pDescriptionDe<CZKCompilArray>());
            case ZKASSOCIATIF: return bEcritAssociatif(stType.pDescriptionDe<CAssociatifCompil>());
            case ZKCONTENEUR: return bEcritConteneur(stType.pDescriptionDe<CConteneurCommun>());
            case ZKDINO_INTERNE: return false;

            case ZKCOMPOSEE:
            case ZKSTRUCTURE:
            case kTypeStructureDynamique:
                // The code is written while the arguments are evaluated, hence before the
                // description.
                if (pNomme) m_Resolveur.EcritDescription(nType, *pNomme, m_Flux.EcritU16(nType));
                return pNomme;
            case ZKENUMERATION:
            case ZKCOMBINAISON:
                // With kFluxEnumerationsEntieres the full description is stored, and without one
                // the type has no stored form. Otherwise an identifier is enough, and a missing
                // description becomes -1.
                if (pNomme && m_nOptions & kFluxEnumerationsEntieres) {
                    m_Resolveur.EcritDescription(nType, *pNomme, m_Flux.EcritU16(nType));
                } else if (!(m_nOptions & kFluxEnumerationsEntieres)) {
                    m_Flux.EcritU16(nType).EcritU32(pNomme ? m_Resolveur.nIdentifiant(*pNomme) : kSansIdentifiant);
                    return true;
                }
                return pNomme;

            case ZKDINO:
            case kTypeAvanceDynamique:
                // An advanced type needs its description, whereas the classes and external types
                // below can be stored without one.
                if (!pNomme) return false;
                [[fallthrough]];
            case ZKINSTANCE:  // a class not yet resolved is stored with an empty name
            case kTypeClasseDynamique:
            case ZKDOTNET:
            case kDotNetDynamique:
            case ZKWINRT:
            case kWinRTDynamique:
                m_Flux.EcritU16(nType);
                if (bNomEstStocke(nType, m_nOptions)) m_Flux.EcritChaine(sNomDescription(stType));
                return true;

            default: EcritSimple(stType); return true;
        }
    }

    void EcritSimple(const UstValeurTypee& stType) {
        const MotType nType = stType.nType;
        const auto it = std::ranges::find(kCodesAvecLongueur, nType, &std::pair<MotType, MotType>::first);
        if (it != std::end(kCodesAvecLongueur) && stType.nTaille != 0) {
            m_Flux.EcritU16(it->second).EcritU32(stType.nTaille);
            return;
        }
        m_Flux.EcritU16(nType);
        // These four types have their size written even when it is 0, because the reader takes it
        // without a test.
        if (nType == ZKDECIMAL || (nType >= ZKCHAINE_PASCAL && nType <= ZKCHAINE_ASCIIZ))
            m_Flux.EcritU32(stType.nTaille);
        if (nType == ZKPROCEDURE) {
            // The block holds nothing but a version. The reader jumps over it by its length.
            const size_t nBloc = m_Flux.nDebutBloc();
            m_Flux.EcritU32(kVersionProcedure).FinBloc(nBloc);
        }
    }

    // A plain array is its code, the number of dimensions in one byte, the dimensions and the
    // element type. Options or attributes cause the extended form, where kFormeEtendue and a block
    // enclose the same sequence and the extras come after the element.
    bool bEcritTableau(MotType nType, const CZKCompilArray* pTableau) {
        if (!pTableau) return false;
        const bool bEtendu = pTableau->nOptions != 0 || !pTableau->Attributs.bEstVide();
        // The 0 is a filler: nBloc is only used again when bEtendu is true.
        const size_t nBloc = bEtendu ? m_Flux.EcritU16(kFormeEtendue).nDebutBloc() : 0;
        m_Flux.EcritU16(nType).EcritU8(static_cast<uint8_t>(pTableau->tabDimensions.size()));
        for (const UstDimension& dimension : pTableau->tabDimensions) m_Flux.EcritU32(dimension.nTaille);
        Ecrit(pTableau->stElement);
        if (bEtendu) {
            // The options are written as the argument is evaluated, so they precede the
            // attributes, as the reader expects.
            EcritAttributs(pTableau->Attributs, m_Flux.EcritU32(pTableau->nOptions));
            m_Flux.FinBloc(nBloc);
        }
        return true;
    }

    bool bEcritAssociatif(const CAssociatifCompil* pAssociatif) {
        if (!pAssociatif) return false;
        // The version comes before the block here, while a container has it inside the block. The
        // two reading methods follow the same difference.
        const size_t nBloc = m_Flux.EcritU16(ZKASSOCIATIF).EcritU32(kVersionAssociatif).nDebutBloc();
        Ecrit(pAssociatif->stElement);
        // The record of the default value comes next even when there is none, as an empty text,
        // since the reader takes a record in any case. A null pDefaut therefore comes back as an
        // object.
        m_Flux.EcritU32(pAssociatif->nTypeCle);
        (pAssociatif->pDefaut ? *pAssociatif->pDefaut : CAny::Chaine({})).EcritEnregistrement(m_Flux);
        EcritAttributs(pAssociatif->Attributs, m_Flux.EcritU32(pAssociatif->nOptions));
        m_Flux.FinBloc(nBloc);
        return true;
    }

    bool bEcritConteneur(const CConteneurCommun* pConteneur) {
        if (!pConteneur) return false;
        // A container is always wrapped in the extended form, since stLit has no case for its bare
        // code. That makes two nested blocks, the inner one closed first.
        const size_t nEtendu = m_Flux.EcritU16(kFormeEtendue).nDebutBloc();
        const size_t nBloc = m_Flux.EcritU16(ZKCONTENEUR).nDebutBloc();
        m_Flux.EcritU32(static_cast<uint32_t>(pConteneur->eGenre)).EcritU32(kVersionConteneur);
        Ecrit(pConteneur->stElement);
        EcritAttributs(pConteneur->Attributs, m_Flux.EcritU32(pConteneur->nOptions));
        m_Flux.FinBloc(nBloc);
        m_Flux.FinBloc(nEtendu);
        return true;
    }

    CVXBuffer& m_Flux;
    uint32_t m_nOptions;
    IResolveurTypes& m_Resolveur;
};

// A failure invalidates the stream, so that the steps after it need no checks of their own.
class CLectureType {
public:
    CLectureType(CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur,
                 IResolveurTypes::PDescription pEnglobante)
        : m_Flux(flux), m_nOptions(nOptions), m_Resolveur(resolveur), m_pEnglobante(std::move(pEnglobante)) {}

    // Reads one code and hands over to the method for its form; element types come back here.
    // After a failure the value returned is incomplete, and LitValeurTypee discards it.
    UstValeurTypee stLit() {
        // A type has one element type at most, so the count of those read is the depth.
        Exige(++m_nTypesLus <= kImbricationMax);
        const MotType nType = m_Flux.nLitU16();
        // Exige only marks the stream, so this return is what ends the recursion. The 65th nested
        // type makes the stream invalid and stops here.
        if (!m_Flux.bValide()) return {};

        switch (nType) {
            case kFormeEtendue: return stLitEtendu();
            case ZKTABLEAU:
            case kTypeTableauDynamique: return {nType, 0, pLitTableau()};
            case ZKASSOCIATIF: return {nType, 0, pLitAssociatif()};
            // No more bytes belong to this code: the description is the one the caller passed in,
            // and the result loses kDrapeauNull.
            case kStructureEnglobante: return {kTypeStructureDynamique, 0, m_pEnglobante};

            case ZKCOMPOSEE:
            case ZKSTRUCTURE:
            case kTypeStructureDynamique: return stLitDescription(nType);
            case ZKENUMERATION:
            case ZKCOMBINAISON: {
                if (m_nOptions & kFluxEnumerationsEntieres) return stLitDescription(nType);
                // The cast turns the stored 0xFFFFFFFF back into -1, which means an enumeration
                // without a description. Any other identifier must be known to the resolver, or
                // the read fails.
                const auto nIdentifiant = static_cast<int32_t>(m_Flux.nLitU32());
                if (nIdentifiant == kSansIdentifiant) return {nType};
                return stExigeDescription(nType, m_Resolveur.pEnumeration(nIdentifiant));
            }

            case ZKINSTANCE:
            case kTypeClasseDynamique:
            case ZKDINO:
            case kTypeAvanceDynamique:
                // The resolver gets the code without flags, while the result keeps the whole word
                // and so remembers that the type was dynamic.
                return stExigeDescription(nType, m_Resolveur.pChercheType(eCodeType(nType), m_Flux.sLitChaine()));
            case ZKDOTNET:
            case kDotNetDynamique:
            case ZKWINRT:
            case kWinRTDynamique: return stLitExterne(nType);

            case ZKDECIMAL:
            case ZKCHAINE_PASCAL:
            case ZKCHAINE_FIXE:
            case ZKCHAINE_ASCIIZ: return {nType, m_Flux.nLitU32()};
            case ZKPROCEDURE: m_Flux.VaA(m_Flux.nLitLongueurBloc()); return {nType};
            default: return stLitSimple(nType);
        }
    }

private:
    // Does not leave the calling method, so the lines after a call still run on a stream already
    // marked invalid.
    void Exige(bool bCondition) {
        if (!bCondition) m_Flux.Invalide();
    }

    UstValeurTypee stExigeDescription(MotType nType, IResolveurTypes::PDescription pDescription) {
        Exige(pDescription != nullptr);
        return {nType, 0, std::move(pDescription)};
    }

    UstValeurTypee stLitDescription(MotType nType) {
        return stExigeDescription(nType, m_Resolveur.pLitDescription(nType, m_Flux, m_nOptions));
    }

    UstValeurTypee stLitSimple(MotType nType) {
        const auto it = std::ranges::find(kCodesAvecLongueur, nType, &std::pair<MotType, MotType>::second);
        // The length is kept as it is while the code may be converted: 78 followed by 20 gives a
        // ZKDSTRA of 20, or a ZKDSTRW of 20 under kFluxVersUnicode.
        if (it != std::end(kCodesAvecLongueur)) return {nTypeConverti(it->first), m_Flux.nLitU32()};
        // A code passes if it is not above ZKR8, if it is listed as complete by itself, or if the
        // resolver tolerates it. The test uses the stored code, before conversion.
        Exige(nType <= ZKR8 || std::ranges::count(kCodesSeuls, nType) || m_Resolveur.bTolereType(nType, {}));
        return {nTypeConverti(nType)};
    }

    MotType nTypeConverti(MotType nType) const {
        // Comes before the general options: the project's own setting is enough to widen a text,
        // even without kFluxVersUnicode.
        if (nType == ZKDSTRA && m_nOptions & kFluxChainesDuProjet && m_Resolveur.bChainesUnicode()) return ZKDSTRW;
        if (m_nOptions & kFluxVersUnicode) {
            switch (nType) {
                case ZKCARA: return ZKCARW;
                case ZKDSTRA: return ZKDSTRW;
                case ZKDATEA: return ZKDATEW;
                case ZKTIMEA: return ZKTIMEW;
                case ZKSOURCE_DONNEES_ANSI: return ZKSOURCE_DONNEES;
            }
        }
        // Towards ANSI only dates, times and data sources change; characters and texts keep their
        // codes.
        return m_nOptions & kFluxVersAnsi ? nConvertitCodeDateHeure(nType) : nType;
    }

    UstValeurTypee stLitExterne(MotType nType) {
        if (!bNomEstStocke(nType, m_nOptions)) return {nType};
        // The name must be read even when it is not wanted, or the next read would start in the
        // middle of it.
        const CTString sNom = m_Flux.sLitChaine();
        if (!(m_nOptions & kFluxResoutExternes)) return {nType};
        IResolveurTypes::PDescription pDescription = m_Resolveur.pChercheType(eCodeType(nType), sNom);
        // An external type that the resolver does not find but tolerates is returned without a
        // description; otherwise the read fails.
        Exige(pDescription || m_Resolveur.bTolereType(eCodeType(nType), sNom));
        return {nType, 0, std::move(pDescription)};
    }

    UstValeurTypee stLitEtendu() {
        const size_t nFin = m_Flux.nLitLongueurBloc();
        UstValeurTypee stType{m_Flux.nLitU16()};
        // nCode() covers both the fixed and the dynamic form. Structures are accepted in this form
        // although bEcrit does not wrap them in it.
        if (stType.nCode() == ZKSTRUCTURE) {
            stType = stLitDescription(stType.nType);
        } else if (stType.nCode() == ZKTABLEAU) {
            const std::shared_ptr<CZKCompilArray> pTableau = pLitTableau();
            m_Flux.LitU32(pTableau->nOptions);
            // The attributes are optional here: they are read only if the block has bytes left
            // after the options.
            if (m_Flux.nPosition() < nFin) Exige(bLitAttributs(pTableau->Attributs, m_Flux));
            stType.pDescription = pTableau;
        } else {
            Exige(stType.nType == ZKCONTENEUR);
            stType.pDescription = pLitConteneur();
        }
        // Going to the end of the block skips whatever follows the known fields, so the next read
        // starts in the right place.
        m_Flux.VaA(nFin);
        return stType;
    }

    std::shared_ptr<CZKCompilArray> pLitTableau() {
        auto pTableau = std::make_shared<CZKCompilArray>();
        for (int nReste = m_Flux.nLitU8(); nReste > 0; --nReste) {
            // A dimension that the array refuses makes the whole read fail. The loop then runs
            // out, at most 255 turns, and stLit returns at once.
            Exige(pTableau->bAjouteDimension(static_cast<int32_t>(m_Flux.nLitU32())));
        }
        pTableau->stElement = stLit();
        return pTableau;
    }

    std::shared_ptr<CAssociatifCompil> pLitAssociatif() {
        auto pAssociatif = std::make_shared<CAssociatifCompil>();
        const uint32_t nVersion = m_Flux.nLitU32();
        const size_t nFin = m_Flux.nLitLongueurBloc();
        // The order is that of bEcritAssociatif: element, key type, default value, options,
        // attributes.
        pAssociatif->stElement = stLit();
        m_Flux.LitU32(pAssociatif->nTypeCle);
        auto pDefaut = std::make_shared<CAny>();
        pDefaut->LitEnregistrement(m_Flux);
        pAssociatif->pDefaut = pDefaut;
        m_Flux.LitU32(pAssociatif->nOptions);
        TermineBloc(pAssociatif->Attributs, nVersion, nFin);
        return pAssociatif;
    }

    std::shared_ptr<CConteneurCommun> pLitConteneur() {
        auto pConteneur = std::make_shared<CConteneurCommun>();
        const size_t nFin = m_Flux.nLitLongueurBloc();
        m_Flux.LitU32(pConteneur->eGenre);
        // The kind comes straight from the stream as a number, so it is checked before it can
        // reach code that relies on the enum.
        Exige(pConteneur->eGenre >= EGenreConteneur::Liste && pConteneur->eGenre <= EGenreConteneur::File);
        const uint32_t nVersion = m_Flux.nLitU32();
        pConteneur->stElement = stLit();
        m_Flux.LitU32(pConteneur->nOptions);
        TermineBloc(pConteneur->Attributs, nVersion, nFin);
        return pConteneur;
    }

    // Common end of associative arrays and containers. Version 1 has no attributes and leaves the
    // list empty; the versions written here, 3 and 2, have them.
    void TermineBloc(CListeAttributCommun& attributs, uint32_t nVersion, size_t nFin) {
        if (nVersion >= kPremiereVersionAvecAttributs) Exige(bLitAttributs(attributs, m_Flux));
        m_Flux.VaA(nFin);
    }

    CVXBuffer& m_Flux;
    uint32_t m_nOptions;
    IResolveurTypes& m_Resolveur;
    IResolveurTypes::PDescription m_pEnglobante;
    // Never goes down, so an object reads a single type; each call of LitValeurTypee starts a new
    // one from 0.
    int m_nTypesLus = 0;
};

}  // namespace

void EcritValeurTypee(const UstValeurTypee& stType, CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur) {
    CEcritureType(flux, nOptions, resolveur).Ecrit(stType);
}

std::optional<UstValeurTypee> LitValeurTypee(CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur,
                                             IResolveurTypes::PDescription pEnglobante) {
    UstValeurTypee stType = CLectureType(flux, nOptions, resolveur, std::move(pEnglobante)).stLit();
    // The only place where failure is reported. The stream stays invalid, so the caller cannot go
    // on reading from it.
    return flux.bValide() ? std::optional(std::move(stType)) : std::nullopt;
}

}  // namespace vxjava

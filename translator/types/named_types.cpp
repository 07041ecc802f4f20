#include <algorithm>
#include <utility>

#include "hostapi/code/class_description.h"
#include "translator/generator.h"
#include "translator/model/type_properties.h"
#include "translator/types/type_context.h"

namespace vxjava {

using enum ECodeNoeud;

namespace {

// In Chinese code, the word "type" may follow a type's name, and sizes are counted in "bytes".
constexpr char16_t kSuffixeType = u'型';
constexpr CTStringView kUniteOctets = u"字节";
constexpr CTStringView kNomsProcedure[] = {u"procedure", u"过程型"};

// The editor can put a mark and two numbers in front of a name.
constexpr char16_t kMarquePrefixe = 8;
constexpr size_t kLongueurPrefixe = 18;

// The advanced types that can follow "description de", by their two identifying words.
constexpr std::pair<uint32_t, uint32_t> kTypesDescriptibles[] = {{7, 0}, {0, 3}, {0, 5}, {0, 7}, {0, 8}};

CTString sNomDe(const UstExpression* pNoeud) {
    if (!pNoeud) return {};
    return CTString(sMilieu(pNoeud->sNom, pNoeud->sNom.starts_with(kMarquePrefixe) ? kLongueurPrefixe : 0));
}

// Takes "a.b.Name(rest)" or "a:Name" apart; none when the node is no such path.
std::optional<UstNomType> LitNomType(const UstExpression* pChemin) {
    const ECodeNoeud eCode = eCodeNoeud(pChemin);
    if (eCode != Nom && eCode != Nom545 && eCode != NomSimple && eCode != NomQualifie) return std::nullopt;

    UstNomType stNom{.sNom = sNomDe(pChemin), .stPosition = pChemin->stPosition};
    for (UstExpression* pSuite : pChemin->tabListe) {
        if (pSuite->eCode == Parentheses || pSuite->eCode == ConcatenationMixte) {
            stNom.pSuite = pSuite;
            break;
        }
        const bool bQualifie = !stNom.sQualificatif.empty();
        if (pSuite->eCode != SuitePoint && (pSuite->eCode != SuiteDeuxPoints || bQualifie)) return std::nullopt;
        if (bQualifie) stNom.sQualificatif += u'.';
        stNom.sQualificatif += std::exchange(stNom.sNom, sNomDe(pSuite));
    }
    return stNom;
}

bool bEstTypeDeClasse(MotType nCode) {
    return nCode == ZKINSTANCE || nCode == ZKDOTNET || nCode == ZKOBJET_NOMME || nCode == ZKDINO || nCode == ZKWINRT;
}

bool bEstDescriptionDeDonnees(MotType nType) {
    return nType == ZKDESC_RUBRIQUE || nType == ZKDESC_LIAISON;
}

UstValeurTypee stDynamique(UstValeurTypee stType) {
    stType.nType |= kDrapeauDynamique;
    return stType;
}

UstValeurTypee stSourceDonnees(bool bAnsi) {
    return {bAnsi ? ZKSOURCE_DONNEES_ANSI : ZKSOURCE_DONNEES};
}

std::optional<MotType> TypeTexteSelonUnite(ECodeNoeud eUnite) {
    switch (eUnite) {
        case TypeChaineAsciiz: return ZKCHAINE_ASCIIZ;
        case TypeChainePascal: return ZKCHAINE_PASCAL;
        case TypeChaineUnicode: return ZKDSTRW;
        case TypeChaineAnsi: return ZKDSTRA;
        case UniteChaineFixe: return ZKCHAINE_FIXE;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<EMotGenre> MotGenre(const UstValeurTypee& stType) {
    return stType.nType == ZKMOT_GENRE ? std::optional(static_cast<EMotGenre>(stType.nTaille)) : std::nullopt;
}

std::optional<UstValeurTypee> CombineTypes(const UstValeurTypee& stPremier, const UstValeurTypee& stSecond,
                                           bool bAnsi) {
    using enum EMotGenre;
    const std::optional<EMotGenre> ePremier = MotGenre(stPremier);
    const std::optional<EMotGenre> eSecond = MotGenre(stSecond);

    if (stPremier.nType == ZKSTRUCTURE && stSecond.nType == kTypeObjetDynamique) return stDynamique(stPremier);
    if ((ePremier == Source && eSecond == Donnees) || (ePremier == DonneesEnTete && eSecond == Source)) {
        return stSourceDonnees(bAnsi);
    }
    if (eSecond == Description && ePremier == Fichier) return UstValeurTypee{ZKDESC_FICHIER};
    if (eSecond == Description && bEstDescriptionDeDonnees(stPremier.nType)) return stPremier;
    return std::nullopt;
}

std::optional<UstValeurTypee> CContexteType::ResoutNomType(UstNomType stNom, uint32_t nOptions) const {
    UstValeurTypee stType;
    if (Analyseur().eTypeParNom(stNom, nOptions, stType) != EReponseType::Trouve) {
        if (!stNom.sNom.ends_with(kSuffixeType)) return std::nullopt;
        stNom.sNom.pop_back();
        if (Analyseur().eTypeParNom(stNom, nOptions, stType) != EReponseType::Trouve) return std::nullopt;
    }
    const MotType nEquivalent = nCodeTypeAvance(stType);
    return nEquivalent == ZKVIDE ? stType : UstValeurTypee{nEquivalent};
}

bool CContexteType::bResout(const UstNomType& stNom) {
    const std::optional<UstValeurTypee> stType = ResoutNomType(stNom, m_nOptions);
    return stType && bFixe(*stType);
}

bool CContexteType::bProcedure() {
    if (!(m_nOptions & kProcedureParNom)) return bFixe({ZKPROCEDURE});
    return std::ranges::any_of(kNomsProcedure, [&](CTStringView sNom) { return bResout({CTString(sNom)}); });
}

bool CContexteType::bTypeNommeAvecTaille() {
    if (!bResout({.sNom = sNomDe(m_stNoeud.pOperande1), .stPosition = m_stNoeud.stPosition})) return false;
    const MotType nType = m_stResultat.stType.nType;
    const ECodeNoeud eUnite = eCodeNoeud(m_stNoeud.pOperande2);

    UstExpression* pTaille = nullptr;
    if (const UstExpression* pSur = m_stNoeud.pOperande3) {
        const bool bEnOctets = pSur->eCode == Nom && sNomDe(pSur->pOperande2) == kUniteOctets;
        if (nType == ZKDSTRW ? pSur->eCode != TailleEnCaracteres : !bEnOctets) return false;
        pTaille = pSur->pOperande1;
    }

    switch (nType) {
        case ZKI4:
            if (eUnite == TypeEntierSysteme) return !pTaille && bFixe({ZKUIX});
            return (eUnite == Aucun || eUnite == UniteSansSigne) && bNombre(eUnite == Aucun ? ZKI4 : ZKUI4, pTaille);
        case ZKR8: return bNombre(ZKR8, pTaille);
        case ZKDSTRW: {
            const auto nTexte = eUnite == Aucun ? m_Gen.Evaluation().nTypeChaine() : TypeTexteSelonUnite(eUnite);
            return nTexte && bTexte(*nTexte, pTaille);
        }
        case ZKBIN: return eUnite == Aucun && bTexte(ZKBIN, pTaille);
        default: return eUnite == Aucun && !pTaille;
    }
}

bool CContexteType::bElementCommeType() {
    const std::optional<UstNomType> stNom = LitNomType(m_stNoeud.pOperande1);
    if (!stNom) return false;
    m_stResultat.pSuite = stNom->pSuite;

    const UstExpression* pSuffixe = m_stNoeud.pOperande2;
    switch (eCodeNoeud(pSuffixe)) {
        case Aucun: return bResout(*stNom);
        case Objet: return bInstanceDynamique(*stNom);
        case SuffixeDe: return bMotsGenre(*stNom, pSuffixe->pOperande1);
        case SuffixeTaille:
            return bResout(*stNom) && m_stResultat.stType.nType == ZKBIN &&
                   (pSuffixe->tabListe.empty() || bTexte(ZKBIN, pSuffixe->tabListe.front()));
        case Reference: return bResout(*stNom) && !RelitAttributs(pSuffixe->pOperande1);  // one list at most
        case Nom: {
            const auto stSecond = ResoutNomType({sNomDe(pSuffixe->pOperande1)}, m_nOptions);
            if (!stSecond || !bResout(*stNom)) return false;
            const auto stCombine = CombineTypes(m_stResultat.stType, *stSecond, m_Gen.bChainesAnsi());
            return stCombine && bFixe(*stCombine);
        }
        default: return false;
    }
}

bool CContexteType::bInstanceDynamique(const UstNomType& stNom) {
    if (stNom.sNom.empty()) return bFixe({kTypeObjetDynamique});
    if (!bResout(stNom)) return false;

    const UstValeurTypee& stType = m_stResultat.stType;
    if (stType.nCode() == ZKCOMPOSEE || stType.nCode() == ZKSTRUCTURE || bEstTypeDeClasse(stType.nCode())) {
        return bFixe(stDynamique(stType));
    }
    if (stType.nType == kTypeTableauDynamique) {
        return !stNom.pSuite && bFixe({kTypeTableauDynamique, 0, std::make_shared<CZKCompilArray>()});
    }
    return stType.nType == ZKCONVOYEUR;
}

bool CContexteType::bMotsGenre(const UstNomType& stNom, UstExpression* pSecond) {
    const std::optional<UstValeurTypee> stPremier = ResoutNomType(stNom, 0);
    if (!stPremier || !pSecond) return false;

    if (stPremier->nMot() == ZKDINO && stPremier->pDescription) {
        const CTString sNom = stNom.sQualificatif.empty() ? stNom.sNom : stNom.sQualificatif + u'.' + stNom.sNom;
        m_stResultat.Attributs = Analyseur().AttributsDeDescription(sNom, *stPremier, *pSecond);
        return bFixe(*stPremier);
    }

    using enum EMotGenre;
    const std::optional<EMotGenre> eMot = MotGenre(*stPremier);
    const stTypeDeclare second = stTypeDe(pSecond, kAccepteMotGenre | kSansControleAttributs | kProcedureParNom |
                                                       (eMot == Description ? kApresDescription : 0));
    if (second.eStatut != EStatutType::Type) return false;
    if (bEstMotConteneur(eMot)) return bFixe({ZKCONTENEUR});

    if (second.Attributs) m_stResultat.Attributs = second.Attributs;
    if (eMot == Source) {
        const std::optional<EMotGenre> eSecond = MotGenre(second.stType);
        return (eSecond == Donnees || eSecond == DonneesEnTete) && bFixe(stSourceDonnees(m_Gen.bChainesAnsi()));
    }
    const MotType nSecond = second.stType.nType;
    return eMot == Description && (nSecond == ZKDESC_FICHIER || bEstDescriptionDeDonnees(nSecond)) && bFixe({nSecond});
}

bool CContexteType::bTypeAvecComplement() {
    const std::optional<UstNomType> stNom = LitNomType(m_stNoeud.pOperande1);
    if (!stNom || !bResout(*stNom)) return false;
    const stTypeDeclare second = stTypeDe(m_stNoeud.pOperande2, kAccepteMotGenre | kApresDescription);
    if (second.eStatut != EStatutType::Type) return false;

    const MotType nType = m_stResultat.stType.nType;
    const CListeExpressions tabSuite = stNom->pSuite ? stNom->pSuite->tabListe : CListeExpressions{};
    if (nType == kTypeTableauDynamique || (nType == ZKTABLEAU && stNom->pSuite)) {
        auto pTableau = std::make_shared<CZKCompilArray>();
        pTableau->stElement = second.stType;
        LitDimensions(*pTableau, tabSuite);
        return bFixe({nType, 0, pTableau});
    }
    if (nType == ZKASSOCIATIF) return bAssociatifDe(second.stType, tabSuite);

    const std::optional<EMotGenre> eMot = MotGenre(m_stResultat.stType);
    if (eMot == EMotGenre::Description) return bDescriptionDe(second.stType);
    return bEstMotConteneur(eMot) && bFixe({ZKCONTENEUR});
}

bool CContexteType::bDescriptionDe(const UstValeurTypee& stSecond) {
    if (MotGenre(stSecond) == EMotGenre::Fichier) return bFixe({ZKDESC_FICHIER});
    if (bEstDescriptionDeDonnees(stSecond.nType)) return bFixe(stSecond);
    if (stSecond.nType == ZKPROCEDURE) {
        const stTypeDeclare nomme =
            stTypeDe(m_stNoeud.pOperande2, kAccepteMotGenre | kApresDescription | kProcedureParNom);
        return nomme.eStatut == EStatutType::Type && bFixe(nomme.stType);
    }
    const auto* pAvance = stSecond.nType == ZKDINO ? stSecond.pDescriptionDe<CZKCommunClass>() : nullptr;
    return pAvance && std::ranges::count(kTypesDescriptibles, std::pair(pAvance->nFamille, pAvance->nNumero)) &&
           bFixe(stSecond);
}

stEvaluation CContexteType::stTypeAlloue() {
    switch (m_stNoeud.eCode) {
        case Objet:
        case ObjetDynamique: return stObjetAlloue();
        case NomQualifie: return stStructureQualifiee();
        case TableauDynamique:
            if (bTableauDynamique(false)) return {m_stResultat.stType};
            break;
        case TypeAutomation:
            return {.stType = {m_stNoeud.pOperande1 && bAutomation() ? ZKAUTOMATION : ZKCONVOYEUR},
                    .eGenre = EGenreValeur::Automation};
        default: break;
    }
    return {{ZKCONVOYEUR}};
}

stEvaluation CContexteType::stObjetAlloue() {
    const auto stType =
        ResoutNomType({sNomDe(m_stNoeud.pOperande1), sNomDe(m_stNoeud.pOperande3), m_stNoeud.stPosition}, 0);
    const bool bStructure = stType && stType->nType == ZKSTRUCTURE;
    if (bStructure || (stType && bEstTypeDeClasse(stType->nType))) {
        m_stNoeud.eCode = Objet;
        return {.stType = *stType, .eGenre = bStructure ? EGenreValeur::TypeStructure : EGenreValeur::TypeClasse};
    }

    // Not a type: it may be a variable that holds the name of a class.
    if (m_stNoeud.eCode == Objet) {
        const EGenreValeur eGenre = m_Gen.Evaluation().stEvalueChemin(m_stNoeud.pOperande1).eGenre;
        if (eGenre == EGenreValeur::Aucun || eGenre == EGenreValeur::NomInconnu) return {{ZKCONVOYEUR}};
        m_stNoeud.eCode = Reference;
    }
    return {.stType = {kTypeObjetDynamique}, .eGenre = EGenreValeur::TypeClasse};
}

stEvaluation CContexteType::stStructureQualifiee() {
    const UstNomType stNom{sNomDe(m_stNoeud.pOperande2), sNomDe(m_stNoeud.pOperande1), m_stNoeud.stPosition};
    UstValeurTypee stType;
    const EReponseType eReponse = Analyseur().eTypeElement(stNom, stType);
    if (eReponse == EReponseType::Trouve && stType.nType == ZKSTRUCTURE) {
        return {.stType = stType, .eGenre = EGenreValeur::TypeStructure};
    }
    if (eReponse == EReponseType::Inconnu || eReponse == EReponseType::Ambigu) {
        m_Gen.Erreurs().Signale(EErreurGeneration::TypeInconnu, stNom.stPosition, {CValeurAffichee::Texte(stNom.sNom)},
                                EDiffusion::Hote);
    }
    return {{ZKCONVOYEUR}};
}

}  // namespace vxjava

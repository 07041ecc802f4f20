#include "javagen/classes/java_routines.h"

#include "hostapi/code/class_description.h"
#include "hostapi/code/type_descriptions.h"
#include "javagen/controls/control_kinds.h"
#include "javagen/names/type_mapping.h"
#include "javagen/windows/predefined_actions.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/target_hooks.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"

namespace vxjava {
namespace {

struct stCallback {
    TypeTraitement nEvenement;
    CTStringView sEnregistrement;
};

constexpr stCallback kCallbacks[] = {
    {36, u"setCallbackPCode"},       {171, u"setCallbackPCodeErrChargementPub"},
    {210, u"setCallbackPCodeFling"}, {211, u"setCallbackPCodeScroll"},
    {212, u"setCallbackPCodeScale"},
};

// To the framework, 0 is any type.
MotType nTypeAttendu(const UstValeurTypee& stType) {
    return stType.nCode() == ZKCONVOYEUR ? int{ZKVIDE} : nTypeCanonique(stType.nType);
}

template <class Description>
UstValeurTypee stElementDe(const UstValeurTypee& stTableau) {
    const auto* pDescription = stTableau.pDescriptionDe<Description>();
    return pDescription ? pDescription->stElement : UstValeurTypee{ZKCONVOYEUR};
}

// Bit 0: the framework hands the routine values to take as its own, such as an event's or a constructor's arguments.
int nModeParametres(const CInfoGenTraitement& traitement) {
    const TypeTraitement nType = traitement.nTypeTraitement();
    switch (eFamille(nType)) {
        case EFamilleTraitement::Evenement:
        case EFamilleTraitement::MessageSysteme: {
            const UstEvenementJava* pEvenement =
                pChercheEvenement(nType, static_cast<EGenreChamp>(traitement.nTypeChamp()));
            return pEvenement && pEvenement->bRenvoieValeur ? 2 : 1;
        }
        case EFamilleTraitement::Procedure:
            return bEstNomConstructeur(traitement.sNom()) || bEstNomDestructeur(traitement.sNom()) ? 1 : 0;
        default: return 1;
    }
}

}  // namespace

CTString CTraitementsJava::sNomMethodeEvenementProjet(TypeTraitement nType) const {
    return CTString(pszMethodeEvenement(EGenreChamp::Projet, nType, m_Gen.nCibles()));
}

bool CTraitementsJava::bEvenementRenvoieValeur(const CInfoGenTraitement& traitement) const {
    const UstEvenementJava* pEvenement =
        pChercheEvenement(traitement.nTypeTraitement(), static_cast<EGenreChamp>(traitement.nTypeChamp()));
    return pEvenement && pEvenement->bRenvoieValeur;
}

std::optional<CTString> CTraitementsJava::sEnregistrementCallback(TypeTraitement nType) const {
    for (const stCallback& callback : kCallbacks) {
        if (callback.nEvenement == nType) return CTString(callback.sEnregistrement);
    }
    return std::nullopt;
}

void CTraitementsJava::GenereActionPredefinie() {
    vxjava::GenereActionPredefinie(m_Gen);
}

void CTraitementsJava::GenereParametre(const stParametreFormel& parametre) {
    // A LOCAL parameter is the routine's own copy whatever the routine.
    const bool bCopie = (nModeParametres(m_Gen.Traitement()) & 1) != 0 || parametre.bParValeur;
    const bool bPrisTelQuel = parametre.stType.nCode() == ZKCONVOYEUR && !bCopie;
    if (bPrisTelQuel || !parametre.Type.bEstGere()) return;
    const std::optional<stControle> controle = Controle(parametre);
    if (!controle) return;

    m_Gen.Traitement().m_TextePrologue.Ligne(u"{0} = VXParametre.{1}({0}, {2}, {3}, {4});", parametre.sNom,
                                             controle->sMethode, parametre.nIndice + 1, sFormateBooleen(bCopie),
                                             controle->sType);
    Utilise({u"VXParametre"});
}

std::optional<CTraitementsJava::stControle> CTraitementsJava::Controle(const stParametreFormel& parametre) const {
    const UstValeurTypee& stType = parametre.stType;
    CCibleExpressions& cible = m_Gen.CibleExpressions();

    if (stType.nCode() == ZKTABLEAU) {
        cible.NoteClassesTableau();
        const std::optional<CTString> sElements = DescriptionElements(stElementDe<CZKCompilArray>(stType));
        if (!sElements) return std::nullopt;
        return stControle{u"traiterParametreTableau", Formate(u"new int[]{{0}}, {1}", sDimensions(stType), *sElements)};
    }
    if (stType.nCode() == ZKASSOCIATIF) {
        cible.NoteClassesTableauAssociatif();
        const std::optional<CTString> sElements = DescriptionElements(stElementDe<CAssociatifCompil>(stType));
        if (!sElements) return std::nullopt;
        return stControle{u"traiterParametreTableauAssociatif", *sElements};
    }
    if (parametre.Type.bEstClasseOuStructure()) {
        cible.NoteClassesType(parametre.Type);
        const CTString sClasse = m_Gen.Noms().FormateNomLitteral(sNomDescription(stType), parametre.Type.eGenre());
        return stControle{u"traiterParametreClasse", Formate(u"{0}, {1}", sClasse, stType.nCode())};
    }
    return stControle{u"traiterParametre", sDecimal(nTypeAttendu(stType))};
}

std::optional<CTString> CTraitementsJava::DescriptionElements(const UstValeurTypee& stElement) const {
    CTString sClasse = u"null";
    if (bEstCodeClasseOuStructure(stElement.nType)) {
        const PTypeGen pType = m_Gen.Noms().pTypeDepuisTypeHote(stElement);
        if (!pType->bEstGere()) return std::nullopt;
        m_Gen.CibleExpressions().NoteClassesType(*pType);
        sClasse = m_Gen.Noms().FormateNomLitteral(sNomDescription(stElement), pType->eGenre());
    }
    return Formate(u"{0}, {1}", nTypeAttendu(stElement), sClasse);
}

CTString CTraitementsJava::sDimensions(const UstValeurTypee& stTableau) const {
    const auto* pTableau = stTableau.pDescriptionDe<CZKCompilArray>();
    if (!pTableau) return {};
    CTStringArray tabTailles;
    for (const UstDimension& dimension : pTableau->tabDimensions) {
        if (!stTableau.bEstDynamique()) {
            tabTailles.push_back(sDecimal(dimension.nTaille));
        } else {
            tabTailles.push_back(dimension.pExpression ? sOperande(dimension.pExpression, EGenreResultat::Entier)
                                                       : u"0");
        }
    }
    return sJoint(tabTailles, stTableau.bEstDynamique() ? u"," : u", ");
}

}  // namespace vxjava

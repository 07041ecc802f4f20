#include "javagen/expressions/function_calls.h"

#include "hostapi/catalog/functions.h"
#include "translator/expressions/calls.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/records.h"
#include "translator/expressions/target_hooks.h"
#include "translator/hooks.h"
#include "translator/names/name_formatter.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

struct stSyntaxeRetenue {
    size_t nIndice;
    EGenreResultat eResultat;
    std::vector<EGenreResultat> tabParametres;
};

// Two functions also take a list of any length in place of the six values that follow their first argument.
constexpr size_t kValeursRemplacees = 6;

bool bAccepteFormeCourte(int nFonction, size_t nArguments) {
    return nFonction == kFonctionPolygone || (nFonction == kFonctionRectangleDegrade && nArguments >= 2);
}

std::optional<stSyntaxeRetenue> ChoisitSyntaxe(const stFonction& fonction,
                                               std::span<const EGenreResultat> tabArguments) {
    const std::optional<size_t> nSyntaxe = nChoisitSyntaxe(fonction.tabSyntaxes, tabArguments);
    if (!nSyntaxe && !bAccepteFormeCourte(fonction.nNumero, tabArguments.size())) return std::nullopt;

    const size_t nIndice = nSyntaxe.value_or(fonction.tabSyntaxes.size() - 1);
    const stSyntaxe& syntaxe = fonction.tabSyntaxes[nIndice];
    std::vector<EGenreResultat> tabParametres(syntaxe.tabParametres.begin(), syntaxe.tabParametres.end());
    if (!nSyntaxe) tabParametres.erase(tabParametres.begin() + 1, tabParametres.begin() + 1 + kValeursRemplacees);
    return stSyntaxeRetenue{nIndice, syntaxe.eGenreResultat(), std::move(tabParametres)};
}

}  // namespace

void CAppelsFonctions::GenereAppelFonction(const UstArbreValeur& stArbre, bool bSansArguments) {
    const UstNoeudValeur& stAppel = stArbre.Courant();
    const auto* pAppelee = stAppel.pObjet<UstFonctionAppelee>();
    const bool bDuModule = pAppelee && pAppelee->nMarqueur == kMarqueurComposant;
    const stFonction* pFonction = bDuModule ? pGetFonctionJava(pAppelee->nNumero, m_Gen.nCibles()) : nullptr;
    if (!pFonction) {
        const bool bOuvre = bDuModule && pAppelee->nNumero == kFonctionOuvre && m_Gen.bEstAndroid();
        return SignaleSansEquivalent(
            bOuvre ? EErreurGeneration::UtilisezOuvreFille : EErreurGeneration::FonctionSansEquivalent, stAppel);
    }

    const std::optional<stSyntaxeRetenue> syntaxe = ChoisitSyntaxe(
        *pFonction, bSansArguments ? std::vector<EGenreResultat>() : m_Gen.Appels().tabGenresArguments(stAppel));
    if (!syntaxe) return SignaleSansEquivalent(EErreurGeneration::AucuneSyntaxeAdaptee, stAppel);

    const CTStringView sClasse = pFonction->sClasseSyntaxe(syntaxe->nIndice, m_Gen.nCibles());
    // The call is written aside, and its arguments straight into it: the wanted kind may still convert the whole.
    const CTexteCode appel = Capture(m_Gen, [&] {
        if (pFonction->nNumero == kFonctionAssertion) {
            Java().Ajoute(u"if(VXAssert.isAssertionActive())");
            m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Assertion);
        }
        Java().Ajoute(u"{0}.{1}(", sClasse, pFonction->sNomJava);
        if (!bSansArguments) EcritArguments(syntaxe->tabParametres, stAppel.tabArguments);
        Java().Ajoute(u")");
    });
    Utilise({sClasse});

    // The wanted kind is that of the whole path, which may go on after the call.
    const EGenreResultat eVoulu =
        stArbre.bSurLeDernier() ? Etat().eGenreVoulu(EGenreResultat::Aucun) : EGenreResultat::Objet;
    Etat().eGenreCourant = syntaxe->eResultat;
    m_Gen.Operandes().ConvertitExpression(stAppel.stPosition, eVoulu, appel.sTexte());
}

void CAppelsFonctions::EcritArguments(std::span<const EGenreResultat> tabParametres,
                                      std::span<UstExpression* const> tabArguments) {
    for (size_t i = 0; i < std::min(tabParametres.size(), tabArguments.size()); ++i) {
        const bool bPrendLeReste = i + 1 == tabParametres.size() && bEstGenreTableau(tabParametres[i]);
        if (i > 0) Java().Ajoute(u",");
        if (bPrendLeReste) {
            m_Gen.Appels().GenereTableauArguments(tabParametres[i], tabArguments.subspan(i));
        } else {
            m_Gen.Operandes().GenereOperande(tabArguments[i], tabParametres[i]);
        }
    }
}

CTString CAppelsFonctions::sTableauArguments(EGenreResultat eGenre, std::span<UstExpression* const> tabArguments) {
    return Capture(m_Gen, [&] { m_Gen.Appels().GenereTableauArguments(eGenre, tabArguments); }).sTexte();
}

void CAppelsFonctions::GenereAppelWebService(const UstNoeudValeur& stAppel) {
    const auto* pObjet = stAppel.pObjet<UstTypeInstancie>();
    PTypeGen pType;
    if (pObjet && pObjet->nGenre == UstTypeInstancie::kGenreServiceWeb) {
        pType = m_Gen.Noms().pTypeDepuisTypeHote(pObjet->stObjet, &pObjet->Attributs);
    }
    if (!pType || pType->pszFabrique().empty()) {
        return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::SyntaxeNonDisponible, stAppel.stPosition);
    }

    Java().Ajoute(u"{0}({1}).invoquerMethode({2}, {3})", pType->pszFabrique(), pType->sArgumentsConstruction(),
                  ChaineLitteraleJava(pszNomNoeudValeur(stAppel)),
                  sTableauArguments(EGenreResultat::TableauObjets, stAppel.tabArguments));
    m_Gen.CibleExpressions().NoteClassesType(*pType);
    m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::WebService);
    NoteObjet();
}

}  // namespace vxjava

#include "javagen/expressions/java_expressions.h"

#include <algorithm>

#include "hostapi/catalog/builtin_members.h"
#include "translator/expressions/records.h"
#include "translator/hooks.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

// The kinds of indirection that aim at something the framework can find by name. Locals and classes are not among them.
constexpr int kIndirectionsResolues[] = {1, 3, 4, 5, 6, 8};
constexpr int kIndirectionInconnue = -1;

struct stExtraction {
    CTStringView sMethode;
    size_t nBornes;
};

// By syntax, from 1.
constexpr stExtraction kExtractions[] = {
    {u"extraireChaine", 1},       {u"extraireFinChaine", 1},  {u"extraireDebutChaine", 1},
    {u"extrairePartieChaine", 2}, {u"extraireSousChaine", 2},
};

// Null for a missing one, which the operand writer reports.
UstExpression* pArgument(const UstNoeudValeur& stNoeud, size_t nRang) {
    return nRang < stNoeud.tabArguments.size() ? stNoeud.tabArguments[nRang] : nullptr;
}

}  // namespace

void CExpressionsJava::GenereVariableProjet(const UstArbreValeur& stArbre) {
    Java().Ajoute(u"{0}.{1}", m_Gen.Projet().sAcces, m_Gen.Noms().FormateNomMembre(pszNomNoeudValeur(stArbre)));
    NoteVariable(stArbre);
}

void CExpressionsJava::GenereMembreStructure(const UstArbreValeur& stArbre) {
    const stVariablePredefinie* pVariable = pGetVariableJava(pszNomNoeudValeur(stArbre), m_Gen.nCibles());
    if (!pVariable) return SignaleSansEquivalent(EErreurGeneration::VariableSansEquivalent, stArbre.Courant());
    Java().Ajoute(u"{0}.{1}", pVariable->sClasse, pVariable->sMembre);
    Utilise({pVariable->sClasse});
    NoteVariable(stArbre);
}

void CExpressionsJava::GenereIndirection(const UstArbreValeur& stArbre) {
    const UstNoeudValeur& stNoeud = stArbre.Courant();
    Java().Ajoute(u"VXIndirection.get({0}", sOperande(pArgument(stNoeud, 0), EGenreResultat::Chaine));
    int64_t nGenre = kIndirectionInconnue;
    if (UstExpression* pGenre = pArgument(stNoeud, 1)) {
        nGenre = LitEntier(sOperande(pGenre, EGenreResultat::Entier)).value_or(kIndirectionInconnue);
        Java().Ajoute(u",{0}", nGenre);
    }
    Java().Ajoute(u")");

    if (std::ranges::count(kIndirectionsResolues, nGenre) == 0) {
        m_Gen.Erreurs().Signale(EErreurGeneration::IndirectionLocale, stNoeud.stPosition, {}, EDiffusion::Hote);
    }
    m_Gen.CibleFichiers().NoteClasseUtilisee(EClasseUtilisee::Indirection);
    NoteVariable(stArbre);
}

void CExpressionsJava::GenereExtraction(const UstArbreValeur& stArbre) {
    const UstNoeudValeur& stNoeud = stArbre.Courant();
    if (stNoeud.nSyntaxe < 1 || stNoeud.nSyntaxe > std::ssize(kExtractions)) {
        return m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::SyntaxeNonDisponible, stNoeud.stPosition);
    }
    if (Etat().eGenreCourant != EGenreResultat::Objet) {
        const CTString sNative = Java().sTexte();
        Java().Vide();
        Java().Ajoute(u"new {0}({1})", sClasseChaine(), sNative);
    }

    const stExtraction& extraction = kExtractions[stNoeud.nSyntaxe - 1];
    CTStringArray tabBornes;
    for (size_t i = 0; i < extraction.nBornes; ++i) {
        tabBornes.push_back(sOperande(pArgument(stNoeud, i), EGenreResultat::Entier));
    }
    Java().Ajoute(u".{0}({1}", extraction.sMethode, sJoint(tabBornes, u","));

    // With one more argument the same method replaces the part; the assignment writes it.
    if (bEstCible(stArbre)) {
        Etat().FixeGenreVoulu(EGenreResultat::Chaine);
        Etat().bCibleValeur = false;
    }
    Java().Ajoute(CTStringView(bEstCible(stArbre) ? u"," : u")"));
    NoteObjet();
}

void CExpressionsJava::GenereCaractereMax(const UstPosition& stPosition) {
    Etat().eGenreCourant = EGenreResultat::Objet;
    m_Gen.Operandes().ConvertitExpression(stPosition, Etat().eGenreVoulu(), u"IVXConstanteGen.ZK_CARACT_MAX");
}

void CExpressionsJava::GenereDansListe(UstExpression& stNoeud, bool bParesseux) {
    const CTString sValeur = sOperande(stNoeud.pOperande1);
    CTStringArray tabListe;
    for (UstExpression* pElement : stNoeud.tabListe) tabListe.push_back(sOperande(pElement));
    Java().Ajoute(u"{0}.opDans(new VXObjet[]{{1}})", sValeur, sJoint(tabListe, u", "));
    Etat().eGenreCourant = EGenreResultat::Booleen;
    if (bParesseux) {
        m_Gen.Erreurs().SignaleNonDisponible(EErreurGeneration::DansOptimise, stNoeud.stPosition, EDiffusion::Hote);
    }
}

MotType CExpressionsJava::nTypeChaine() const {
    return m_Gen.bChainesAnsi() ? ZKDSTRA : ZKDSTRW;
}

MotType CExpressionsJava::nTypeCaractere() const {
    return m_Gen.bChainesAnsi() ? ZKCARA : ZKCARW;
}

}  // namespace vxjava

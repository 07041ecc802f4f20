/*
 * Writes the Java statements that store a value, most of them as a target text, an opening, a
 * value and a closing. CompileCible turns the target expression into a tree, stPrepare writes that
 * tree and picks the opening, the closing and the kind of value wanted, and Range joins the
 * pieces. The kind can come from the expression state shared by the whole routine, so the target
 * has to be written before the value is generated. Stores into a property of a value, and swaps
 * that one call cannot do, go through a temporary.
 */
#include "translator/statements/assignments.h"

#include <algorithm>
#include <utility>

#include "translator/declarations/declarations.h"
#include "translator/expressions/records.h"
#include "translator/expressions/target_hooks.h"
#include "translator/expressions/values.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"

namespace vxjava {
namespace {

constexpr CTStringView kSetValeur = u".setValeur(";

// The target ends with the opening of its own setter.
bool bOuvreSonSetter(EGenreValeur eGenre) {
    using enum EGenreValeur;
    return eGenre == ProprieteParNumero || eGenre == ProprieteParNom || eGenre == SousChaine ||
           eGenre == ProprieteAvancee || eGenre == ProprieteDeValeur || eGenre == InstanceType;
}

bool bEstMembreDotNet(EGenreValeur eGenre) {
    using enum EGenreValeur;
    return eGenre == MembreDotNet || eGenre == MembreDotNet103 || eGenre == MembreDotNet107 ||
           eGenre == MembreDotNet108;
}

// Two variables can swap their contents; a control or a property has to be read and then written.
bool bEchangeDirect(const UstArbreValeur& stArbre) {
    using enum EGenreValeur;
    return std::ranges::none_of(stArbre.tabNoeuds, [](const UstNoeudValeur& stNoeud) {
        const EGenreValeur e = stNoeud.eGenre;
        return bOuvreSonSetter(e) || e == Champ37 || e == ElementProjet || e == Muet96;
    });
}

}  // namespace

std::optional<UstArbreValeur> CGenereAffectations::CompileCible(UstExpression* pCible) {
    // An empty tree counts as a failure, like no tree at all. The error is reported here, so
    // callers just return when they get nothing.
    auto stCible = m_Gen.Valeurs().CompileValeur(pCible, EUsageValeur::Cible);
    if (stCible && !stCible->bEstVide()) return stCible;
    m_Gen.Erreurs().SignaleErreurInterne(EErreurGeneration::CibleNulle);
    return std::nullopt;
}

CTString CGenereAffectations::sLecture(UstArbreValeur stCible) {
    // stCible is a copy, so clearing the flag leaves the caller's tree a target for the store that
    // follows.
    stCible.bCible = false;
    m_Gen.Traitement().m_Expression.Vide();
    return m_Gen.Valeurs().sValeur(stCible);
}

CGenereAffectations::stRangement CGenereAffectations::stPrepare(UstArbreValeur stCible, CTStringView sAppel) {
    using enum EGenreResultat;
    stEtatExpression& etat = m_Gen.Traitement().m_Expression;
    // Emptied first, so that eGenreVoulu below reflects this target and nothing left by an earlier
    // expression.
    etat.Vide();
    CTexteCode cible = Capture(m_Gen, [&] { m_Gen.Valeurs().GenereValeurSansCapture(stCible); });

    const UstNoeudValeur& stDernier = stCible.Courant();
    // Neither of these two cases uses sAppel: a .NET member takes a plain assignment, and a setter
    // that the target has opened only lacks its closing parenthesis.
    if (bEstMembreDotNet(stDernier.eGenre)) return {std::move(cible), u"=", etat.eGenreVoulu(), u""};
    if (bOuvreSonSetter(stDernier.eGenre)) return {std::move(cible), u"", etat.eGenreVoulu(), u")"};
    switch (stDernier.stType.nMot()) {
        case ZKBIN: return {std::move(cible), sAppel, Buffer, u")"};
        case ZKDOTNET | kDrapeauDynamique: return {std::move(cible), u"=", Octets, u""};
        case ZKWINRT | kDrapeauDynamique: return {std::move(cible), u"=", Octets2, u""};
        default: return {std::move(cible), sAppel, Quelconque, u")"};
    }
}

void CGenereAffectations::Range(const stRangement& rangement, CTStringView sValeur) {
    // With target x, opening .setValeur(, value 5 and closing ) this gives x.setValeur(5); and
    // with an opening of = and an empty closing it gives x=5;
    m_Gen.Texte().Ligne(u"{0}{1}{2}{3};", rangement.Cible.sTexte(), rangement.sOuverture, sValeur,
                        rangement.sFermeture);
}

// A variable allocates its array itself; a setter is given a new one.
void CGenereAffectations::RangeOperande(const UstArbreValeur& stCible, CTStringView sAppel, UstExpression* pValeur) {
    const stRangement rangement = stPrepare(stCible, sAppel);
    // The flag is true when the value goes into the method named by sAppel, and false after an =
    // or in a setter that the target opened.
    const CTexteCode valeur =
        m_Gen.Operandes().TexteOperande(pValeur, rangement.eVoulu, {.bValeurAffectee = rangement.sOuverture == sAppel});
    const CTString& sValeur = valeur.sTexte();
    if (sValeur.starts_with(kAllouerTableau)) return m_Gen.Texte().Ligne(u"{0}{1};", rangement.Cible.sTexte(), sValeur);
    Range(rangement, sValeur);
}

// Stores an expression that is already written, and is a framework object.
void CGenereAffectations::RangeObjet(const UstArbreValeur& stCible, CTStringView sObjet) {
    const stRangement rangement = stPrepare(stCible, kSetValeur);
    const CTexteCode valeur = Capture(m_Gen, [&] {
        m_Gen.Traitement().m_Expression.eGenreCourant = EGenreResultat::Objet;
        m_Gen.Operandes().ConvertitExpression(stCible.Courant().stPosition, rangement.eVoulu, sObjet);
    });
    Range(rangement, valeur.sTexte());
}

void CGenereAffectations::GenereAffectation(UstExpression* pCible, UstExpression* pValeur) {
    auto stCible = CompileCible(pCible);
    if (!stCible) return;
    if (bContientGenre152(*stCible)) return GenereAffectationParTemporaire(*stCible, pValeur);
    RangeOperande(*stCible, kSetValeur, pValeur);
}

// `control..Date..Year = 2000`: the value is fetched, changed, and stored back. The cursor is on the property.
void CGenereAffectations::GenereAffectationParTemporaire(const UstArbreValeur& stCible, UstExpression* pValeur) {
    if (stCible.nCurseur == 0) return m_Gen.Erreurs().SignaleErreurInterne(EErreurGeneration::CibleNulle);
    UstArbreValeur stPorteur = stCible;
    // Keeps the nodes before the cursor: with the cursor at 2, nodes 0 and 1 remain and name the
    // value that holds the property. A cursor at 0 would leave no holder, hence the test above.
    stPorteur.tabNoeuds = stCible.tabNoeuds.first(stCible.nCurseur);
    stPorteur.VaAuDernier();

    CTexteCode& java = m_Gen.Texte();
    const CTString sTemporaire = Formate(u"vVXTemp{0}", m_Gen.nNouveauTemporaire());
    // With temporary number 1, the output declares vVXTemp1 from a read of the holder, calls the
    // property's setter on vVXTemp1 with the value, then stores vVXTemp1 into the holder.
    java.Ligne(u"VXObjet {0} = {1};", sTemporaire, sLecture(stPorteur));
    java.Ajoute(sTemporaire);
    m_Gen.CibleExpressions().GenereProprieteParNom(stCible);
    m_Gen.Operandes().GenereOperande(pValeur, m_Gen.Traitement().m_Expression.eGenreVoulu());
    java.Ligne(u");");
    RangeObjet(stPorteur, sTemporaire);
}

void CGenereAffectations::GenereTransfert(UstExpression* pCible, CTStringView sAppel, UstExpression* pValeur) {
    if (const auto stCible = CompileCible(pCible)) RangeOperande(*stCible, sAppel, pValeur);
}

void CGenereAffectations::GenereEchange(UstExpression* pGauche, UstExpression* pDroite) {
    const auto stGauche = CompileCible(pGauche);
    const auto stDroite = stGauche ? CompileCible(pDroite) : std::nullopt;
    if (!stDroite) return;

    CTexteCode& java = m_Gen.Texte();
    if (bEchangeDirect(*stGauche) && bEchangeDirect(*stDroite)) {
        const CTString sGauche = m_Gen.Valeurs().sValeur(*stGauche);
        java.Ligne(u"{0}.opEchange({1});", sGauche, m_Gen.Valeurs().sValeur(*stDroite));
        return;
    }
    const CTString sTemporaire = NomVariableTemporaire(m_Gen.Noms());
    java.OuvreBloc();
    // The clone keeps the old value while the left side is overwritten. With a = 1 and b = 2, the
    // temporary holds 1, a becomes 2 and b then takes 1; a mere reference to a would read 2 by
    // then.
    java.Ligne(u"VXObjet {0} = {1};", sTemporaire,
               m_Gen.Operandes().sOperande(pGauche, EGenreResultat::Objet, {.bClone = true}));
    RangeOperande(*stGauche, kSetValeur, pDroite);
    RangeObjet(*stDroite, sTemporaire);
    java.FermeBloc();
}

void CGenereAffectations::GenereAffectationChaine(UstExpression* pCible, UstExpression* pOption,
                                                  UstExpression* pSuite) {
    const auto stCible = CompileCible(pCible);
    if (!stCible) return;
    CGenereOperandes operandes = m_Gen.Operandes();
    const CTString sDebut = operandes.sOperande(pCible, EGenreResultat::Objet);
    CTString sAjout = Formate(u"new VXChaineOptionnelle({0})",
                              operandes.sOperande(pOption, EGenreResultat::Quelconque, {.bChaineOptionnelle = true}));
    // The rest is joined to the optional string, not to the target. For a target t the value
    // stored is t.opPlus(new VXChaineOptionnelle(option).opPlus(rest)), and without pSuite the
    // inner opPlus is absent.
    if (pSuite) AjouteFormate(sAjout, u".opPlus({0})", operandes.sOperande(pSuite, EGenreResultat::Quelconque));
    RangeObjet(*stCible, Formate(u"{0}.opPlus({1})", sDebut, sAjout));
}

}  // namespace vxjava

/*
 * Writes increments, decrements and compound assignments as calls on Java objects. GenereCible
 * writes the target and leaves in Etat() how it can be changed; its callers then complete that
 * same statement. They fill in an open property call, call opInc or opDec, or let
 * GenereNouvelleValeur compute a replacement.
 */
#include "javagen/statements/java_statements.h"

#include "javagen/names/type_mapping.h"
#include "translator/expressions/values.h"

namespace vxjava {
namespace {

// Such a target has opened its own ".opIncProp(" or ".opDecProp(", which only needs the amount.
bool bEstPropriete(const UstArbreValeur& stCible) {
    // The last node decides, so the value must not be empty; GenereCible returns nothing for an
    // empty one.
    const EGenreValeur eGenre = stCible.tabNoeuds.back().eGenre;
    return eGenre == EGenreValeur::ProprieteParNumero || eGenre == EGenreValeur::ProprieteParNom ||
           eGenre == EGenreValeur::ProprieteAvancee;
}

}  // namespace

std::optional<UstArbreValeur> CInstructionsJava::GenereCible(UstExpression& cible, bool bAugmente) {
    std::optional<UstArbreValeur> stCible = m_Gen.Valeurs().CompileValeur(&cible, EUsageValeur::Cible);
    if (!stCible || stCible->bEstVide()) return std::nullopt;

    // Set before the target is generated, since it selects the call that a property opens, and put
    // back afterwards for the surrounding code.
    const EOperationCible ePrecedente =
        std::exchange(Etat().eOperation, bAugmente ? EOperationCible::Increment : EOperationCible::Decrement);
    // Set in advance; generating the target can clear it, and both callers test it afterwards.
    Etat().bCibleValeur = true;
    m_Gen.Valeurs().GenereValeur(*stCible);
    Etat().eOperation = ePrecedente;
    return m_Gen.Traitement().bEnErreur() ? std::nullopt : stCible;
}

void CInstructionsJava::GenereIncrement(UstExpression& cible, ECodeInstruction eCode) {
    const bool bAugmente = eCode == ECodeInstruction::Increment;
    std::optional<UstArbreValeur> stCible = GenereCible(cible, bAugmente);
    if (!stCible) return;
    // The statement has no amount, so null fills the last argument of the open call.
    if (bEstPropriete(*stCible)) return Java().Ligne(u" null);");
    if (Etat().bCibleValeur) return Java().Ligne(CTStringView(bAugmente ? u".opInc();" : u".opDec();"));

    // A part of a text is no object that could change itself: the call that replaces it is open.
    GenereNouvelleValeur(*stCible, bAugmente, nullptr);
}

void CInstructionsJava::GenereAffectationOperateur(UstExpression& cible, UstExpression& valeur,
                                                   ECodeInstruction eCode) {
    const bool bAugmente = eCode == ECodeInstruction::PlusEgal;
    std::optional<UstArbreValeur> stCible = GenereCible(cible, bAugmente);
    if (!stCible) return;
    if (bEstPropriete(*stCible)) return Java().Ligne(u"{0});", sOperande(&valeur, Etat().eGenreVoulu()));

    // An object target needs setValeur opened here; for a part of a text the replacing call is
    // open already. Either way one bracket is left for GenereNouvelleValeur to close.
    if (Etat().bCibleValeur) {
        Java().Ajoute(u".setValeur(");
        Etat().FixeGenreVoulu(EGenreResultat::Quelconque);
    }
    GenereNouvelleValeur(*stCible, bAugmente, &valeur);
}

// `a += b` is `a = a + b`: the target is evaluated twice.
void CInstructionsJava::GenereNouvelleValeur(UstArbreValeur& stCible, bool bAugmente, UstExpression* pEcart) {
    // Read first, because generating the target again could change it.
    const EGenreResultat eAttendu = Etat().eGenreVoulu();
    stCible.bCible = false;
    m_Gen.Valeurs().GenereValeur(stCible);
    Java().Ajoute(CTStringView(bAugmente ? u".opPlus(" : u".opMoins("));
    if (pEcart) {
        m_Gen.Operandes().GenereOperande(pEcart, EGenreResultat::Quelconque);
    } else {
        Java().Ajoute(u"1");
    }
    // The first bracket closes opPlus or opMoins, the last one the open assignment. With an empty
    // accessor, x += 2 ends as x.setValeur(x.opPlus(2));
    Java().Ligne(u"){0});", GenreJava(eAttendu).sAccesseur);
}

}  // namespace vxjava

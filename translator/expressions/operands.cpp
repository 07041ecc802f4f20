/*
 * Turns an expression into Java text of the kind that its surroundings want. GenereOperande has
 * the tree evaluated, puts the wanted kind on a stack, lets the operator writer fill a captured
 * text, then hands that text over or has it converted. The kind of the last text written is shared
 * through the routine's state, so writing another operand replaces it. Constants get a literal
 * chosen from their type and the wanted kind, and then pass through the same conversion.
 */
#include "translator/expressions/operands.h"

#include "support/messages/message.h"
#include "support/values/any.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/operators.h"
#include "translator/model/type_names.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"
#include "translator/types/evaluation.h"

namespace vxjava {

using enum EGenreResultat;

namespace {

const CMessage kExpressionTropProfonde{CMessage::kSansNumero, u" L'expression comporte trop de niveaux d'imbrication."};

// Longer texts may be beyond what an int, a long or a double holds exactly.
constexpr size_t kLongueurMaxInt = 9;
// Length alone does not settle it here: 9223372036854775807 fits a long and 9999999999999999999
// does not, though both have 19 digits. stLitteralEntier therefore also tries to read the text.
constexpr size_t kLongueurMaxLong = 19;
constexpr size_t kLongueurMaxDouble = 15;

// A number is true as soon as one character is neither a sign, a zero nor the point: "-0.50" is
// true, "0.00" false. Any other text is false when it is empty or starts with 0. NULL has an empty
// text and so counts as false.
bool bEstVraie(const CAny& constante, CTStringView sTexte) {
    const bool bNombre = constante.eType() >= ZKBOOL && constante.eType() <= ZKUIX;
    if (bNombre) return sTexte.find_first_not_of(u"+-0.") != kIntrouvable;
    return !sTexte.empty() && sTexte.front() != u'0';
}

// "12345" becomes an int and "12345678901" a long. Beyond a long, the framework parses the digits,
// unless an int is wanted: then a long literal is written whatever the length.
stLitteral stLitteralEntier(CTStringView sTexte, EGenreResultat eVoulu) {
    if (sTexte.size() <= kLongueurMaxInt) return {sFormateEntierDepuisTexte(sTexte), Entier};
    if (eVoulu == Entier || (sTexte.size() <= kLongueurMaxLong && LitEntier(sTexte))) {
        return {sFormateEntier64DepuisTexte(sTexte), Entier8};
    }
    return {sFormateVXDepuisTexte(u"VXEntier8", sTexte), Objet};
}

stLitteral stLitteralReel(CTStringView sTexte) {
    const bool bCourt = sTexte.size() + bContient(sTexte, u".") <= kLongueurMaxDouble;
    if (std::optional<CTString> sNombre = LitteralNombre(sTexte); sNombre && bCourt) return {*sNombre, Reel};
    return {sFormateVXDepuisTexte(u"VXReel", sTexte), Objet};
}

// None for a kind that has no literals.
std::optional<stLitteral> Litteral(CTStringView sTexte, EGenreResultat eGenre, EGenreResultat eVoulu,
                                   const CFormatNameGen& noms) {
    switch (eGenre) {
        case Entier:
        case Entier8: return stLitteralEntier(sTexte, eVoulu);
        case Reel: return stLitteralReel(sTexte);
        case Booleen: return stLitteral{sFormateBooleenDepuisTexte(sTexte), Booleen};
        case Chaine:
        case ChaineAnsi: return stLitteral{ChaineLitteraleJava(sTexte), eGenre};
        case Date:
        case Heure:
        case DateHeure:
        case Duree:
        // These kinds have no native literal, so the answer is an object built from the text, and
        // its kind is Objet rather than eGenre.
        case Monetaire: return stLitteral{sFormateVXDepuisTexte(noms.pszClasseEnveloppe(eGenre), sTexte), Objet};
        default: return std::nullopt;
    }
}

bool bConvientTelQuel(EGenreResultat eCourant, EGenreResultat eVoulu) {
    return eVoulu == Aucun || eVoulu == eCourant || (eVoulu == NomTraitement && eCourant == Objet) ||
           (eVoulu == ObjetCible && (eCourant == Objet || eCourant == Chaine || eCourant == ChaineAnsi));
}

// The cast, possibly empty, that takes one native number to another; none when a wrapper has to do it.
std::optional<CTStringView> CastNumerique(EGenreResultat eCourant, EGenreResultat eVoulu) {
    // An empty cast is an answer too: an int goes where a double is wanted as it stands, since
    // Java widens it. From long to int there is none, and the value passes through a wrapper and
    // its accessor.
    if (eCourant != Entier && eCourant != Entier8 && eCourant != Reel && eCourant != Monetaire) return std::nullopt;
    if (eVoulu == Entier && eCourant != Entier8) return u"(int)";
    if (eVoulu == Entier8) return u"(long)";
    if (eVoulu == Reel || eVoulu == Monetaire) return u"";
    return std::nullopt;
}

void SignaleTropProfonde(CGenereCodeSourceGen& gen, const UstPosition& stPosition) {
    if (gen.Traitement().bEnErreur()) return;
    std::optional<UstErreurHote> stErreur =
        gen.Langage().ConstruitErreurAnalyse(static_cast<int>(EErreurGeneration::ErreurInterne), &stPosition,
                                             InsertionsMessage(CTexteDuModule(gen.pszNomCible())));
    if (!stErreur) return;
    stErreur->sMessage += kExpressionTropProfonde.sTexte();
    gen.Erreurs().Livre(*stErreur, EDiffusion::HoteEtJournal);
}

}  // namespace

void CGenereOperandes::GenereOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions) {
    if (!pNoeud) return m_Gen.Erreurs().SignaleErreurInterne(EErreurGeneration::ArbreVide, {}, true);

    // The outermost operand evaluates the whole tree; the others find that done.
    if (!pNoeud->bEvalue) m_Gen.Evaluation().stEvalueExpression(pNoeud);

    stEtatExpression& etat = Etat();
    const CNiveauExpression niveau(etat);
    // Nothing is on the stack of kinds yet, so leaving here keeps it balanced.
    if (niveau.bTropProfond()) return SignaleTropProfonde(m_Gen, pNoeud->stPosition);

    etat.pileGenres.push_back(eVoulu);
    // The text is set aside because a conversion may have to put a cast or "new" in front of it,
    // while the current text only grows at its end.
    CTexteCode texte = Capture(m_Gen, [&] { m_Gen.Operateurs().GenereExpression(*pNoeud, stOptions); });
    eVoulu = etat.pileGenres.back();  // a writer may have replaced it
    etat.pileGenres.pop_back();

    // A text that needs no conversion is handed over rather than copied.
    if (etat.eGenreCourant != Nom && bConvientTelQuel(etat.eGenreCourant, eVoulu)) {
        Java().AjouteTexteCode(std::move(texte));
    } else {
        ConvertitExpression(pNoeud->stPosition, eVoulu, texte.sTexte());
    }
    // A native result needs no copy, as Java passes it by value.
    if (stOptions.bClone && etat.eGenreCourant == Objet) Java().Ajoute(u".getClone()");
}

CTString CGenereOperandes::sOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions) {
    return TexteOperande(pNoeud, eVoulu, stOptions).sTexte();
}

CTexteCode CGenereOperandes::TexteOperande(UstExpression* pNoeud, EGenreResultat eVoulu, stOptionsOperande stOptions) {
    return Capture(m_Gen, [&] { GenereOperande(pNoeud, eVoulu, stOptions); });
}

void CGenereOperandes::ConvertitExpression(const UstPosition& stPosition, EGenreResultat eVoulu, CTStringView sTexte) {
    EGenreResultat& eCourant = Etat().eGenreCourant;
    CTexteCode& java = Java();

    // A bare name becomes a string literal first; the second pass then converts it like any other
    // string.
    if (eCourant == Nom) {
        eCourant = Chaine;
        return ConvertitExpression(stPosition, eVoulu, ChaineLitteraleJava(sTexte));
    }
    if (bConvientTelQuel(eCourant, eVoulu)) return java.Ajoute(sTexte);
    if (eCourant == Aucun) {
        java.Ajoute(sTexte);
        return m_Gen.Erreurs().Signale(EErreurGeneration::ConversionImpossible, stPosition, {}, EDiffusion::Journal);
    }
    if (eVoulu == ObjetCible) eVoulu = Objet;
    // An array used as a single value stands for its first element, whose index is 1: t becomes
    // t[1], converted from the element's kind.
    if (bEstGenreTableau(eCourant)) {
        if (eVoulu > TableauEntiers)
            return m_Gen.Erreurs().Signale(EErreurGeneration::ConversionImpossible, stPosition);
        eCourant = Noms().nGenreElement(eCourant);
        return ConvertitExpression(stPosition, eVoulu, Concatene(sTexte, u"[1]"));
    }
    if (const std::optional<CTStringView> sCast = CastNumerique(eCourant, eVoulu)) {
        // With an empty cast the text is unchanged, and so is its recorded kind: 5 wanted as a
        // real stays an Entier.
        if (!sCast->empty()) eCourant = eVoulu;
        return java.Ajoute(u"{0}{1}", *sCast, sTexte);
    }
    // Bytes are wrapped in the class of Buffer. Changing both kinds here leads to the constructor
    // below and skips the accessor, so the result is an object.
    if (eVoulu == Buffer && (eCourant == Octets || eCourant == Octets2)) {
        eCourant = Buffer;
        eVoulu = Objet;
    }
    if (eVoulu == Quelconque || eVoulu == Buffer) return java.Ajoute(sTexte);

    // Everything else goes through a framework object.
    if (eCourant == Objet || eCourant == NomTraitement) {
        java.Ajoute(sTexte);
    } else {
        java.Ajoute(u"new {0}({1})", Noms().pszClasseEnveloppe(eCourant), sTexte);
        eCourant = Objet;
    }
    if (eVoulu != Objet && eVoulu != NomTraitement) {
        java.Ajoute(Noms().pszAccesseur(eVoulu));
        eCourant = eVoulu;
    }
}

void CGenereOperandes::GenereLitteralConstante(const CAny& constante, const UstPosition& stPosition) {
    stEtatExpression& etat = Etat();
    const CTString sTexte = sTexteConstante(constante);

    std::optional<stLitteral> litteral;
    // Tested before NULL, so that a condition gets "false" and not VXObjet.NULL.
    if (etat.eGenreVoulu() == Booleen) {
        litteral = {sFormateBooleen(bEstVraie(constante, sTexte)), Booleen};
    } else if (constante.bEstNull()) {
        litteral = {u"VXObjet.NULL", Objet};
    } else {
        const bool bUnicode = constante.eType() == ZKDSTRW || constante.eType() == ZKPSTRW;
        const MotType nType = bUnicode && m_Gen.bChainesAnsi() ? ZKPSTRA : constante.eType();
        const EGenreResultat eGenre = Noms().nGenreDepuisType(nType);
        if (etat.eGenreVoulu() == Natif) {
            // The value's own form: its text as it stands, of its own kind.
            etat.FixeGenreVoulu(eGenre);
            litteral = {sTexte, eGenre};
        } else {
            litteral = Litteral(sTexte, eGenre, etat.eGenreVoulu(), Noms());
        }
        if (!litteral) {
            etat.eGenreCourant = Objet;
            return m_Gen.Erreurs().Signale(EErreurGeneration::TypeVariableNonDisponible, stPosition,
                                           {CTexteDuModule(NomTypeValeur(nType)), CTexteDuModule(m_Gen.pszNomCible())});
        }
    }
    // ConvertitExpression reads the kind of its text from the state, so this must be set before
    // the call.
    etat.eGenreCourant = litteral->eGenre;
    ConvertitExpression(stPosition, etat.eGenreVoulu(), litteral->sTexte);
}

}  // namespace vxjava

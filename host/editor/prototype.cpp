/*
 * Finds the first line of code in a procedure and reads it as the prototype of a static Java
 * method. The text before the parenthesis is taken apart from its end: name, result type, then
 * modifiers. The parameters are read from left to right. The first error ends the reading and is
 * returned with its line, in place of the prototype.
 */
#include "host/editor/prototype.h"

#include "host/editor/scanning.h"
#include "support/messages/message.h"
#include "support/values/type_codes.h"

namespace vxjava {
namespace {

using enum EErreurPrototype;

// In the order of EErreurPrototype.
const CMessage kMessages[] = {
    {12453, u"Prototype non trouvé"},
    {12454, u"Parenthèses non trouvées"},
    {12455, u"Nom de la fonction non trouvé"},
    {12456, u"Type de retour non trouvé"},
    {12457, u"Type de retour non valide"},
    {12458, u"Format du paramètre non valide"},
    {12459, u"Type du paramètre non valide"},
    {12471, u"Le mot clé static est mal placé"},
    {12472, u"Le mot clé static n'a pas été trouvé"},
};

// Exact names only: "String[]" or "float" has no type here. "void" is left to the callers, which
// accept it as a result or as the whole parameter list.
std::optional<uint16_t> TypeZelkan(CTStringView sType) {
    if (sType == u"boolean") return ZKBOOL;
    if (sType == u"int") return ZKI4;
    if (sType == u"long") return ZKI8;
    if (sType == u"double") return ZKR8;
    if (sType == u"String") return ZKDSTRW;
    return std::nullopt;
}

// Takes the first, or the last, run of non-blank characters off a text, with the blanks around it.
CTStringView sPrendPremierMot(CTStringView& sTexte) {
    sTexte = sApresBlancs(sTexte);
    const CTStringView sMot = sTexte.substr(0, nFinSuite(sTexte, 0, [](char16_t c) { return !bEstBlancJava(c); }));
    sTexte = sApresBlancs(sTexte.substr(sMot.size()));
    return sMot;
}

CTStringView sPrendDernierMot(CTStringView& sTexte) {
    sTexte = sAvantBlancs(sTexte);
    // Without a blank the search reaches rend(), and the word is the whole text. The blank before
    // the word stays in the remainder.
    const size_t nLongueur = std::find_if(sTexte.rbegin(), sTexte.rend(), bEstBlancJava) - sTexte.rbegin();
    const CTStringView sMot = sDroite(sTexte, nLongueur);
    sTexte.remove_suffix(nLongueur);
    return sMot;
}

// The first line of code that is neither an import nor a package clause.
std::optional<size_t> ChercheLignePrototype(CLignes lignes) {
    bool bDansCommentaire = false;
    for (size_t i = 0; i < lignes.size(); ++i) {
        const CTStringView sCode = sApresBlancs(lignes[i]);
        if (bDansCommentaire) {
            bDansCommentaire = !bContient(sCode, u"*/");
        } else if (!sCode.empty() && !sCode.starts_with(u"//")) {
            const CTStringView sMot = sNomEnTete(sCode);
            const size_t nOuverture = sCode.find(u"/*");
            // A line that begins with a block comment is passed over whole, even if code follows
            // the comment.
            if (nOuverture != 0 && sMot != u"import" && sMot != u"package") return i;
            bDansCommentaire = nOuverture != kIntrouvable && sCode.find(u"*/", nOuverture + 2) == kIntrouvable;
        }
    }
    return std::nullopt;
}

// What stands before the opening parenthesis.
std::optional<EErreurPrototype> LitEntete(CTStringView sLigne, CTStringView sEntete, stPrototype& prototype) {
    // From "public static int f" this takes "f", then "int" below, and leaves "public " and
    // "static" for the search for the modifier.
    prototype.sNom = sPrendDernierMot(sEntete);
    if (sEntete.empty()) return NomAbsent;

    const CTStringView sResultat = sPrendDernierMot(sEntete);
    if (sResultat.empty()) return ResultatAbsent;
    // "static" is looked for before the result type is judged: "int static f()" has it in the wrong place.
    if (!bContient(sEntete, u"static")) return bContient(sLigne, u"static") ? StaticMalPlace : StaticAbsent;
    if (sResultat == u"void") return std::nullopt;
    const auto nType = TypeZelkan(sResultat);
    if (!nType) return ResultatInvalide;
    prototype.nTypeResultat = *nType;
    return std::nullopt;
}

std::optional<EErreurPrototype> LitParametres(CTStringView sListe, stPrototype& prototype) {
    sListe = sAvantBlancs(sApresBlancs(sListe));
    if (sListe == u"void") return std::nullopt;
    for (CTStringView sParametre : Decoupe(sListe, u",")) {
        CTStringView sType = sPrendPremierMot(sParametre);
        if (sType == u"final") sType = sPrendPremierMot(sParametre);
        // The first word is already gone, so nothing left means that the name is missing. This
        // comes before the check of the type: "float" alone is malformed, not of an invalid type.
        if (sParametre.empty()) return ParametreMalForme;
        const auto nType = TypeZelkan(sType);
        if (!nType) return TypeParametreInvalide;
        // "final int a, String s" gives a with ZKI4, then s with ZKDSTRW.
        prototype.tabParametres.push_back({CTString(sAvantBlancs(sParametre)), *nType});
    }
    return std::nullopt;
}

std::optional<EErreurPrototype> LitPrototype(CTStringView sLigne, stPrototype& prototype) {
    const size_t nOuvrante = sLigne.find(u'(');
    const size_t nFermante = sLigne.find(u')');
    // A missing opening parenthesis is caught too: its position is then the largest value, above
    // that of any closing one. Both must stand on this one line.
    if (nFermante == kIntrouvable || nFermante < nOuvrante) return ParenthesesAbsentes;
    if (const auto eErreur = LitEntete(sLigne, sLigne.substr(0, nOuvrante), prototype)) return eErreur;
    // In "static int f(int a)" the parentheses are at 12 and 18, which gives the 5 characters "int
    // a".
    return LitParametres(sLigne.substr(nOuvrante + 1, nFermante - nOuvrante - 1), prototype);
}

}  // namespace

std::variant<stPrototype, stErreurPrototype> AnalysePrototypesJava(CLignes lignes) {
    const auto nLigne = ChercheLignePrototype(lignes);
    if (!nLigne) return stErreurPrototype{PrototypeAbsent, 0};
    stPrototype prototype;
    // A prototype filled in part before an error is dropped here and does not reach the caller.
    if (const auto eErreur = LitPrototype(lignes[*nLigne], prototype)) return stErreurPrototype{*eErreur, *nLigne};
    return prototype;
}

const CMessage& MessageErreurPrototype(EErreurPrototype eErreur) {
    // The errors count from 1 and the table from 0. A new error needs its message at the matching
    // place.
    return kMessages[static_cast<size_t>(eErreur) - 1];
}

}  // namespace vxjava

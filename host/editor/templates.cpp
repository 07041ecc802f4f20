#include "host/editor/templates.h"

#include "host/editor/scanning.h"

namespace vxjava {
namespace {

struct stStructure {
    CTStringView sMot;
    CTStringView sApresMot;
    CTStringView sIndentation;
    CTStringView sFermeture;
};

constexpr stStructure kStructures[] = {
    {u"for", u"()", u"\t", u"}"},        {u"while", u"()", u"\t", u"}"},
    {u"do", u" ", u"\t", u"} while();"}, {u"switch", u"()", u"\tcase  : break;", u"\tdefault : break;\n}"},
    {u"if", u"()", u"\t", u"}"},         {u"try", u" ", u"\t", u"} catch() {\n\n} finally {\n\n}"},
    {u"else", u" ", u"\t", u"}"},
};

size_t nTabulations(CTStringView sLigne) {
    return nFinSuite(sLigne, 0, [](char16_t c) { return c == u'\t'; });
}

// None are counted once one closes too many or a comment begins.
size_t nParenthesesOuvertes(CTStringView sTexte) {
    size_t nOuvertes = 0;
    bool bDansChaine = false;
    for (; !sTexte.empty(); sTexte.remove_prefix(1)) {
        if (sTexte.starts_with(u'"')) bDansChaine = !bDansChaine;
        if (bDansChaine) continue;
        if (sTexte.starts_with(u"//")) return 0;
        if (sTexte.starts_with(u'(')) ++nOuvertes;
        if (sTexte.starts_with(u')') && nOuvertes-- == 0) return 0;
    }
    return nOuvertes;
}

// The structure that the code opens, if any. Its first word is not empty.
const stStructure* pStructureOuverte(CTStringView sCode, bool bApresAccolade) {
    CTStringView sMot = sNomEnTete(sCode);
    if (sMot == u"while" && bApresAccolade) return nullptr;  // the end of a do loop
    if (sMot == u"else" && bCommenceParSansCasse(sApresBlancs(sMilieu(sCode, sMot.size() + 1)), u"if")) sMot = u"if";
    const stStructure* pStructure = std::ranges::find(kStructures, sMot, &stStructure::sMot);
    return pStructure == std::end(kStructures) ? nullptr : pStructure;
}

bool bFinitParMot(CTStringView sTexte, CTStringView sMot) {
    if (!bFinitParSansCasse(sTexte, sMot)) return false;
    sTexte.remove_suffix(sMot.size());
    return sTexte.empty() || !bPoursuitNomJava(sTexte.back());
}

CTString sOuverture(const stStructure& structure, CTStringView sLigne, CTStringView sAvantCurseur) {
    if (bFinitParMot(sAvantCurseur, structure.sMot)) return CTString(structure.sApresMot) + u'{';
    return bFinitParMot(sAvantCurseur, u"{") || sLigne.ends_with(u'{') ? u"" : u"{";
}

// Whether the lines that follow already hold the structure's body or its end.
bool bDejaFermee(size_t nTabulationsLigne, CLignes suivantes) {
    for (const CTStringView sLigne : suivantes) {
        const CTStringView sCode = sApresBlancs(sLigne);
        if (sCode.empty()) continue;
        const size_t nSuivante = nTabulations(sLigne);
        return nSuivante > nTabulationsLigne || (nSuivante == nTabulationsLigne && sCode.starts_with(u'}'));
    }
    return false;
}

}  // namespace

std::optional<stModele> ModeleJava(CLignes lignes, size_t nLigne, size_t nColonne) {
    if (nLigne >= lignes.size()) return std::nullopt;
    const CTString sLigne = sLigneDeTravail(lignes[nLigne]);
    const CTStringView sAvantCurseur = sAvantBlancs(sMilieu(sLigne, 0, nColonne));

    CTStringView sCode = sApresBlancs(sLigne);
    const bool bApresAccolade = sCode.starts_with(u'}');
    if (bApresAccolade) sCode = sApresBlancs(sCode.substr(1));
    if (sAvantCurseur.empty() || sNomEnTete(sCode).empty()) return std::nullopt;

    stModele modele{.sTexte = CTString(nParenthesesOuvertes(sAvantCurseur), u')')};
    if (const stStructure* pStructure = pStructureOuverte(sCode, bApresAccolade)) {
        modele.sTexte += sOuverture(*pStructure, sLigne, sAvantCurseur);
        modele.sIndentation = pStructure->sIndentation;
        if (!bDejaFermee(nTabulations(sLigne), lignes.subspan(nLigne + 1))) modele.sFermeture = pStructure->sFermeture;
    }
    return modele;
}

}  // namespace vxjava

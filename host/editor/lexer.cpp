/*
 * Cuts Java text into tokens and derives colours, comment state and indentation from it.
 * ColorieJava calls LitTokenJava until the end of the line, starting with the rest of a comment if
 * the line begins in one. bFinitDansCommentaire supplies that starting state from the lines
 * before. Indentation follows a separate path that counts braces without reading tokens.
 */
#include "host/editor/lexer.h"

#include <limits>
#include <ranges>

#include "host/editor/keywords.h"
#include "host/editor/scanning.h"

namespace vxjava {
namespace {

bool bOuvreCommentaireLigne(CTStringView sTexte) {
    return sTexte.starts_with(u"//") || sTexte.starts_with(u'#');
}

size_t nLongueurCommentaireLigne(CTStringView sTexte) {
    return nFinSuite(sTexte, 0, [](char16_t c) { return c != u'\n' && c != kMarqueFinLigne; });
}

size_t nLongueurCommentaireBloc(CTStringView sTexte, size_t nDebut) {
    for (size_t i = nDebut; i < sTexte.size(); ++i) {
        if (sTexte[i] == kMarqueFinLigne) return i;
        if (sTexte.substr(i).starts_with(u"*/")) return i + 2;
    }
    return sTexte.size();
}

// Exponents and suffixes are tokens of their own.
size_t nLongueurNombre(CTStringView sTexte) {
    if (sTexte.starts_with(u"0x") || sTexte.starts_with(u"0X")) {
        return std::min(sTexte.find_first_not_of(u"0123456789abcdefABCDEF", 2), sTexte.size());
    }
    const size_t nEntier = nFinSuite(sTexte, 0, bEstChiffre);
    // "3.14e5" gives 4, the length of "3.14"; "e5" is then read as an identifier.
    return sTexte.substr(nEntier).starts_with(u'.') ? nFinSuite(sTexte, nEntier + 1, bEstChiffre) : nEntier;
}

size_t nLongueurLitteral(CTStringView sTexte) {
    // A backslash skips the character after it, so an escaped quote does not close the literal.
    // One that is never closed takes the rest of the text.
    for (size_t i = 1; i < sTexte.size(); i += sTexte[i] == u'\\' ? 2 : 1) {
        if (sTexte[i] == sTexte.front()) return i + 1;
    }
    return sTexte.size();
}

void AjoutePlages(std::vector<stPlageCouleur>& tabPlages, stToken token) {
    while (token.nLongueur > 0) {
        // A stretch keeps its length in one byte: a token of 600 characters becomes stretches of
        // 255, 255 and 90. One of length 0 adds nothing.
        const size_t nLongueur = std::min<size_t>(token.nLongueur, std::numeric_limits<uint8_t>::max());
        tabPlages.push_back({static_cast<uint8_t>(nLongueur), token.eGenre});
        token.nLongueur -= nLongueur;
    }
}

// True when the line leaves a comment open, false when it closes one, none when it does neither.
std::optional<bool> EffetSurCommentaire(CTStringView sLigne) {
    std::optional<bool> bOuvert;
    bool bDansChaine = false;
    while (!sLigne.empty()) {
        const bool bDansCommentaire = bOuvert.value_or(false);
        size_t nPas = sLigne.starts_with(u'\\') ? 2 : 1;
        if (!bDansChaine && !bDansCommentaire && bOuvreCommentaireLigne(sLigne)) break;
        if (!bDansChaine && (sLigne.starts_with(u"/*") || sLigne.starts_with(u"*/"))) {
            bOuvert = sLigne.starts_with(u'/');
            nPas = 2;
        } else if (!bDansCommentaire && sLigne.starts_with(u'"')) {
            bDansChaine = !bDansChaine;
        }
        sLigne = sMilieu(sLigne, nPas);
    }
    return bOuvert;
}

}  // namespace

stToken LitTokenJava(CTStringView sTexte) {
    using enum EGenreToken;
    const char16_t c = sTexte.empty() ? u'\0' : sTexte.front();
    // The only token of length 0. The others take at least one character, which is what makes the
    // loop of ColorieJava end.
    if (c == u'\0' || c == kMarqueFinLigne) return {FinLigne, 0};
    if (bEstBlancJava(c)) return {Blanc, nFinSuite(sTexte, 0, bEstBlancJava)};
    if (bOuvreCommentaireLigne(sTexte)) return {Commentaire, nLongueurCommentaireLigne(sTexte)};
    if (sTexte.starts_with(u"/*")) return {Commentaire, nLongueurCommentaireBloc(sTexte, 2)};
    if (bEstChiffre(c)) return {Nombre, nLongueurNombre(sTexte)};
    if (c == u'"' || c == u'\'') return {Litteral, nLongueurLitteral(sTexte)};
    if (const CTStringView sNom = sNomEnTete(sTexte); !sNom.empty()) {
        return {IdentifiantMotCle(sNom) ? MotCle : Identifiant, sNom.size()};
    }
    return {Autre, 1};
}

std::vector<stPlageCouleur> ColorieJava(CTStringView sLigne, bool bDansCommentaire) {
    const CTString sTravail = sLigneDeTravail(sLigne);
    CTStringView sReste = sTravail;
    std::vector<stPlageCouleur> tabPlages;
    stToken token{EGenreToken::Commentaire, bDansCommentaire ? nLongueurCommentaireBloc(sReste, 0) : 0};
    for (; token.eGenre != EGenreToken::FinLigne; token = LitTokenJava(sReste)) {
        AjoutePlages(tabPlages, token);
        sReste.remove_prefix(token.nLongueur);
    }
    return tabPlages;
}

bool bFinitDansCommentaire(CLignes lignes) {
    // Going backwards, the nearest line that opens or closes a comment decides, and the earlier
    // ones need not be read.
    for (const CTStringView sLigne : lignes | std::views::reverse) {
        if (const auto bOuvert = EffetSurCommentaire(sLigne)) return *bOuvert;
    }
    return false;
}

std::vector<int> CalculeNiveauxJava(CLignes lignes) {
    std::vector<int> tabNiveaux;
    int nProfondeur = 0;
    for (const CTStringView sLigne : lignes) {
        tabNiveaux.push_back(sApresBlancs(sLigne).starts_with(u'}') ? nProfondeur - 1 : nProfondeur);
        for (const char16_t c : sLigne) {
            if (c == u'{') ++nProfondeur;
            // The depth stops at 0, so a stray closing brace does not shift the lines after it.
            if (c == u'}' && nProfondeur > 0) --nProfondeur;
        }
    }
    return tabNiveaux;
}

}  // namespace vxjava

/*
 * Checks package names, version codes and free text, answering the message for the first rule
 * found broken, or nothing. The messages come first, then the table of Java words and the
 * character tests that the rules draw on. RegleNomPackage runs RegleTexteSansControle before its
 * own tests, so a control character is reported as such wherever it stands in the name.
 */
#include "support/text/value_rules.h"

#include <algorithm>

#include "support/messages/message.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace msg {

inline const CMessage kCaractereDansPackage{18363,
                                            u"Le caractère '%1!c!' n'est pas autorisé dans un identifiant de package"};
inline const CMessage kIdentifiantVideDansPackage{CMessage::kSansNumero,
                                                  u"Le package contient un identifiant vide : il ne peut ni commencer "
                                                  u"ni finir par '.', ni en contenir deux de suite"};
inline const CMessage kPackageTropCourt{18364, u"Le package doit contenir au moins deux identifiants séparés par '.'."};
inline const CMessage kChiffreEnTeteDePackage{20689,
                                              u"Le 1er caractère d'un identifiant de package ne peut être un chiffre"};
inline const CMessage kMotReserveDansPackage{
    CMessage::kSansNumero,
    u"L'identifiant '%1!s!' est un mot réservé de Java : il ne peut pas nommer une partie du package"};
inline const CMessage kControleDansTexte{
    CMessage::kSansNumero,
    u"Le texte contient le caractère de contrôle %1!s! : il ne peut contenir ni retour à la ligne, ni tabulation, ni "
    u"aucun autre caractère de contrôle"};
inline const CMessage kCodeVersionHorsLimites{
    CMessage::kSansNumero,
    u"Le code de version %1!s! n'est pas un nombre entier de 1 à %2!s!, seuls admis par Android"};

}  // namespace msg

namespace {

// Kept in order of unit values for the binary search, "_" (0x5F) before "a" (0x61). A word added
// goes in its sorted place, and the count asserted below changes with it.
constexpr CTStringView kMotsReservesJava[] = {
    u"_",         u"abstract",   u"assert",  u"boolean",    u"break",        u"byte",      u"case",   u"catch",
    u"char",      u"class",      u"const",   u"continue",   u"default",      u"do",        u"double", u"else",
    u"enum",      u"extends",    u"false",   u"final",      u"finally",      u"float",     u"for",    u"goto",
    u"if",        u"implements", u"import",  u"instanceof", u"int",          u"interface", u"long",   u"native",
    u"new",       u"null",       u"package", u"private",    u"protected",    u"public",    u"return", u"short",
    u"static",    u"strictfp",   u"super",   u"switch",     u"synchronized", u"this",      u"throw",  u"throws",
    u"transient", u"true",       u"try",     u"void",       u"volatile",     u"while"};
static_assert(std::size(kMotsReservesJava) == 54 && std::ranges::is_sorted(kMotsReservesJava));

// C0, DEL and C1: what no tool takes in an argument or a line, and what a terminal obeys.
bool bEstControle(char16_t c) {
    constexpr char16_t kEspace = 0x20, kSuppression = 0x7F, kFinC1 = 0x9F;
    // Both ends of the second range count: 0x7F and 0x9F are controls, while 0x20 and 0xA0 are
    // not.
    return c < kEspace || (c >= kSuppression && c <= kFinC1);
}

bool bEstLettre(char16_t c) {
    return bEstMajuscule(c) || bEstMinuscule(c);
}

}  // namespace

bool bEstMotReserveJava(CTStringView sMot) {
    // Case matters: "class" is found, "Class" is not.
    return std::ranges::binary_search(kMotsReservesJava, sMot);
}

std::optional<CTString> RegleTexteSansControle(CTStringView sTexte) {
    // Stops at the first control character, the one handed to the message; an empty text passes.
    const auto c = std::ranges::find_if(sTexte, bEstControle);
    if (c == sTexte.end()) return std::nullopt;
    return msg::kControleDansTexte(*c);
}

std::optional<CTString> RegleNomPackage(CTStringView sPackage) {
    if (auto sRegle = RegleTexteSansControle(sPackage)) return sRegle;
    if (sPackage.empty()) return msg::kPackageTropCourt();
    size_t nIdentifiants = 0;
    for (const CTStringView sIdentifiant : Decoupe(sPackage, u".")) {
        // Empty fields come from a dot at either end or two in a row: "com..app" splits into
        // "com", "" and "app".
        if (sIdentifiant.empty()) return msg::kIdentifiantVideDansPackage();
        ++nIdentifiants;
        const char16_t cPremier = sIdentifiant.front();
        // Tested before the letter, since a digit fails that test too and would get the general
        // message.
        if (bEstChiffre(cPremier)) return msg::kChiffreEnTeteDePackage();
        // "_" is refused here though it is allowed further on: "com._app" breaks the rule,
        // "com.my_app" does not.
        if (!bEstLettre(cPremier)) return msg::kCaractereDansPackage(cPremier);
        for (const char16_t c : sIdentifiant) {
            if (!bEstLettre(c) && !bEstChiffre(c) && c != u'_') return msg::kCaractereDansPackage(c);
        }
        if (bEstMotReserveJava(sIdentifiant)) return msg::kMotReserveDansPackage(CValeurAffichee::Texte(sIdentifiant));
    }
    // Judged after the characters, so "1app" is told of its digit, not of its missing second part;
    // "app" alone gets here with a count of 1.
    return nIdentifiants < 2 ? std::optional(msg::kPackageTropCourt()) : std::nullopt;
}

std::optional<CTString> RegleCodeVersion(std::int64_t nCode) {
    // Both bounds are admitted: 1 and 2'100'000'000 pass, 0 and 2'100'000'001 do not.
    if (nCode >= 1 && nCode <= kCodeVersionMax) return std::nullopt;
    return msg::kCodeVersionHorsLimites(nCode, kCodeVersionMax);
}

}  // namespace vxjava

// What a message may be given to fill its inserts.
//
// A message shows values that came from outside (a path, a name, what a tool wrote) beside texts of the module's own.
// Each insert says which it is by its type, so that the first are all escaped and cut the same way, where they are
// made (CValeurAffichee), and the second are shown as they stand:
//
//     msg::kImageIllisible(CValeurAffichee::Chemin(sImage, sProjet))
//     msg::kCompilationDuCode(CTexteDuModule(m_sPlateforme))
//
// A value bound for generated code goes in whole, as a CValeurPourLeCode: there the writer of its place (a Java
// literal, a comment) escapes it. A bare string converts to none of these, so that handing a message a value as it came
// does not compile. A literal is a text of the module, and so is a number, written in decimal; a character is shown
// escaped, since it is always one that a value held.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <span>
#include <type_traits>

#include "support/text/format.h"
#include "support/text/shown_value.h"

namespace vxjava {

// A text that a message takes as it stands, made by hand and named for the reason why it may. It may refer to its
// source, so it lives no longer than the call that it is made for.
template <class Raison>
class CTexteTelQuel {
public:
    explicit CTexteTelQuel(CTStringView sTexte) : m_sTexte(sTexte) {}
    CTStringView sTexte() const { return m_sTexte; }

private:
    CTStringView m_sTexte;
};

// A text that the module made itself: one of its names, a text of its catalogue, a message that it formatted from
// typed inserts.
using CTexteDuModule = CTexteTelQuel<struct stDuModule>;
// A value that a message carries into generated code, made safe for its place by whoever writes it there.
using CValeurPourLeCode = CTexteTelQuel<struct stPourLeCode>;

class CInsertionMessage {
public:
    CInsertionMessage(const CValeurAffichee& valeur) : m_sExterne(valeur.sTexte()) {}
    template <class Raison>
    CInsertionMessage(CTexteTelQuel<Raison> texte) : m_sExterne(texte.sTexte()) {}
    template <std::size_t N>
    CInsertionMessage(const char16_t (&pszLitteral)[N]) : m_sExterne(pszLitteral) {}
    CInsertionMessage(char16_t c);

    template <std::integral Entier>
    requires(!std::same_as<Entier, bool> && !std::same_as<Entier, char> && !std::same_as<Entier, char16_t>)
        CInsertionMessage(Entier n) {
        FixePropre(CInsertion(n).sTexte());
    }

    template <class Enumeration>
    requires std::is_enum_v<Enumeration> CInsertionMessage(Enumeration e) { FixePropre(CInsertion(e).sTexte()); }

    CTStringView sTexte() const { return m_nPropre ? CTStringView(m_tabPropre.data(), m_nPropre) : m_sExterne; }

private:
    // Enough for any integer, and for any character escaped.
    static constexpr std::size_t kLongueurPropre = 20;

    void FixePropre(CTStringView sTexte);

    CTStringView m_sExterne;
    std::array<char16_t, kLongueurPropre> m_tabPropre{};
    std::size_t m_nPropre = 0;
};

using CInsertionsMessage = std::span<const CInsertionMessage>;

template <class... Arguments>
std::array<CInsertionMessage, sizeof...(Arguments)> InsertionsMessage(const Arguments&... arguments) {
    return {CInsertionMessage(arguments)...};
}

}  // namespace vxjava

// The languages that a project can be translated into, known by their numbers (1 to 65).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

inline constexpr std::uint32_t kLangueAucune = 0;
inline constexpr std::uint32_t kLangueFrancais = 1;
inline constexpr std::uint32_t kLangueAnglais = 2;

// Whether the number is that of a language of the table.
bool bLangueConnue(std::uint32_t nLangue);
// For an unknown number: empty texts, index and character set 0, and the user's default locale.
CTString sNomLangue(std::uint32_t nLangue);
CTStringView sCodeLangue(std::uint32_t nLangue);  // "FR"
CTStringView sTagLangue(std::uint32_t nLangue);   // "fr-FR"; empty for a free language
std::uint32_t nLCIDLangue(std::uint32_t nLangue);
std::uint32_t nIndiceLangue(std::uint32_t nLangue);      // the host's index B
std::uint32_t nIndiceLangueB(std::uint32_t nLangue);     // the same
std::uint32_t nCodeLangueMoteur(std::uint32_t nLangue);  // its number in the host's runtime
std::uint32_t nCharsetLangue(std::uint32_t nLangue);
std::uint32_t nCodePageCharset(std::uint32_t nCharset);  // 0 when it has none

// Activates an installed keyboard layout of the language, or of the locale, and answers the previous
// layout; 0 when none was activated, as for the locale 0.
std::uint32_t hActiveClavierLangue(std::uint32_t nLangue);
std::uint32_t hActiveClavierLCID(std::uint32_t nLCID);

// The languages of a project, in the order in which they were added.
class CListeLangue {
public:
    struct stINFOLANGUE {
        std::uint32_t nLangue;
        CTString sNom;
        std::uint32_t nIndiceA;
        std::uint32_t nIndiceB;
    };

    CListeLangue() = default;
    CListeLangue(std::initializer_list<std::uint32_t> tabLangues);

    void AjouteLangue(std::uint32_t nLangue);  // unless it is listed or unknown
    void Vide() { m_tabLangues.clear(); }

    int nCherche(std::uint32_t nLangue) const;  // -1 when it is not listed
    CTString sNomLangue(std::uint32_t nLangue) const;
    std::uint32_t nIndiceA(std::uint32_t nLangue) const;

    std::size_t size() const { return m_tabLangues.size(); }
    bool empty() const { return m_tabLangues.empty(); }
    const stINFOLANGUE& operator[](std::size_t nIndice) const { return m_tabLangues[nIndice]; }
    auto begin() const { return m_tabLangues.begin(); }
    auto end() const { return m_tabLangues.end(); }

private:
    std::vector<stINFOLANGUE> m_tabLangues;
};

}  // namespace vxjava

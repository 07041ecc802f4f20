// A text that has one value for each language of a project, and a current language.
#pragma once

#include <cstdint>
#include <vector>

#include "support/locale/languages.h"
#include "support/text/string.h"

namespace vxjava {

class CVXBuffer;

struct CTStringML {
    std::uint32_t nLangue = kLangueAucune;
    CTString sTexte;

    bool operator==(const CTStringML&) const = default;
};

class CTStringPL {
public:
    // One text for all the languages; the first is current.
    static CTStringPL Uniforme(const CListeLangue& langues, CTStringView sTexte);

    std::uint32_t nLangueCourante() const { return m_nLangueCourante; }
    const std::vector<CTStringML>& tabEntrees() const { return m_tabEntrees; }  // oldest first
    int nIndexLangue(std::uint32_t nLangue) const;                              // -1 when absent
    const CTString& sTexteLangue(std::uint32_t nLangue) const;                  // empty when absent
    const CTString& sTexteCourant() const { return sTexteLangue(m_nLangueCourante); }
    bool bTextesIdentiques() const;

    // One empty text for each language; the first becomes current.
    void InitialiseLangues(const CListeLangue& langues);
    // Keeps exactly the languages of the list; the last becomes current.
    void SynchroniseLangues(const CListeLangue& langues, CTStringView sTexteInitial = {});
    // The initial text serves only when the language had no entry.
    void ChoisitLangue(std::uint32_t nLangue, CTStringView sTexteInitial = {});
    void AffecteTexteLangue(std::uint32_t nLangue, CTStringView sTexte);  // not for kLangueAucune
    void ModifieTousTextes(CTStringView sTexte);
    void SupprimeLangue(std::uint32_t nLangue);
    void SupprimeTout() { *this = {}; }

    bool bEcrit(CVXBuffer& flux) const;
    bool bLit(CVXBuffer& flux);  // after a failure, holds the entries that were read whole

    bool operator==(const CTStringPL&) const = default;

private:
    std::uint32_t m_nLangueCourante = kLangueAucune;
    std::vector<CTStringML> m_tabEntrees;
};

// The form in which the translation tool takes such a text: known languages only, none current.
class CXStringArrayLangue {
public:
    void AffecteTexte(std::uint32_t nLangue, CTStringView sTexte);
    const std::vector<CTStringML>& tabEntrees() const { return m_textes.tabEntrees(); }

private:
    CTStringPL m_textes;
};

}  // namespace vxjava

#include "ui/languages/keyboard.h"

#include <utility>

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/languages/text_table.h"

namespace vxjava {
namespace {

// The bits of the setting.
constexpr int kSuitLaLangue = 1;
constexpr int kMemeEnAlphabetLatin = 2;

constexpr int kDernierJeuLatin = 1;

}  // namespace

void CClavierLangue::Change(CTStringView sTable, const CListeLangue& langues) {
    const int nOption = pGetEnvironnementIDE()->LitParametreEntier(u"ChangeClavier").value_or(kSuitLaLangue);
    if (!(nOption & kSuitLaLangue)) return;

    const std::uint32_t nLangue =
        CTableTexteMultilangue::nLangueLigne(sTable, nLitValeurElementEntier(sTable), langues);
    if (nLangue != kLangueAucune && bElementExiste(sColonneTextes(sTable))) {
        if (!m_nLangueSaisiePrecedente) m_nLangueSaisiePrecedente = nLangueSaisie();
        EcritPropriete(sColonneTextes(sTable), EProprieteElement::SaisieDansLaLangue, true);
        ChangeLangueSaisie(static_cast<int>(nCodeLangueMoteur(nLangue)));
    }

    if (!(nOption & kMemeEnAlphabetLatin) && nJeuCaracteresLangue(nLangue) <= kDernierJeuLatin) return;
    const std::uint32_t hPrecedente = hActiveClavierLangue(nLangue);
    if (m_hDispositionPrecedente == 0) m_hDispositionPrecedente = hPrecedente;
}

void CClavierLangue::Retablit(CTStringView sTable) {
    RetablitDisposition();
    const std::optional<int> nPrecedente = std::exchange(m_nLangueSaisiePrecedente, std::nullopt);
    if (!nPrecedente) return;
    EcritPropriete(sColonneTextes(sTable), EProprieteElement::SaisieDansLaLangue, false);
    ChangeLangueSaisie(*nPrecedente);
}

void CClavierLangue::RetablitDisposition() {
    // A layout is known by its locale.
    if (m_hDispositionPrecedente != 0) hActiveClavierLCID(std::exchange(m_hDispositionPrecedente, 0));
}

}  // namespace vxjava

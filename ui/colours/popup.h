// The window that drops down from a colour combo. It has no dialog object: its events go to the window that owns
// the combo, which hands each of them to one of these operations.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/window_handle.h"

namespace vxjava {

class CListeCouleurs;
class COptionCouleurEx;

class CPopupCouleur {
public:
    explicit CPopupCouleur(COptionCouleurEx& option) : m_Option(option) {}

    // Fills the popup, fits it to its contents and shows what the combo has selected.
    void InitPopup();
    // Closes it, and gives the combo the entry that the user has clicked, if any.
    void FermePopup();
    // These open a dialog, and close the popup with what the user makes there. Cancelling leaves it open.
    void PlusCouleurs();
    void PlusDegrades();

private:
    const CListeCouleurs& Liste() const;
    // Answers the entry's row in its looper; 0 when a check box shows it.
    int nAfficheCouleur(int nIndice) const;
    void AjusteMiseEnPage() const;
    void AfficheSelection(const std::vector<int>& tabLignes) const;
    std::optional<int> IndiceCourant() const;
    void Ferme(int nIndice) const;

    COptionCouleurEx& m_Option;
};

// Hands an event of the open popup to the chooser from which it drops, if the window has such a chooser.
void TransmetAuPopup(HFenetre hProprietaire, void (CPopupCouleur::*pOperation)());

}  // namespace vxjava

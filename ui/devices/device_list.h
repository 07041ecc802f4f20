// Drives the internal window "FI_Peripheriques": one row for each connected device, running emulator and stopped
// virtual device, with what it would mean to run the application there.
//
// The window that embeds it routes "RaffraichiDevice", "CreerEmulateur" and "OnSupprimerEmulateur" to Rafraichit,
// CreeEmulateur and SupprimeEmulateur, and handles "OnDoubleClicPeripherique" itself.
#pragma once

#include "android/devices/inventory.h"
#include "hostapi/window_handle.h"

namespace vxjava {

class CFIListePeripherique {
public:
    // Scans for every kind of target, the first time that the list is filled.
    explicit CFIListePeripherique(CExportAndroid& exporteur) : m_Export(exporteur) {}
    // Starts from a scan that is already made, and keeps to its mode.
    CFIListePeripherique(CExportAndroid& exporteur, stInventaire inventaire)
        : m_Export(exporteur), m_Inventaire(std::move(inventaire)) {}

    void RemplitListePeripheriques(CTStringView sASelectionner = {});
    // Scans again, and keeps the selection.
    void Rafraichit();

    void CreeEmulateur();
    void SupprimeEmulateur();

    bool bPeripheriqueSelectionne() const;
    // True when the selected row can run the application, or the user goes on all the same.
    bool bConfirmeIncompatibilite() const;
    // The serial of the selected row, whose emulator is started if need be. The user has been told of a failure.
    std::optional<CTString> PrepareCible(HFenetre hParent);

private:
    void AjoutePeripherique(const stPeripherique& peripherique) const;
    void CompleteEmulateurs(std::vector<stImageAVD>& tabImages) const;
    void AjouteImageArretee(const stImageAVD& image) const;

    CExportAndroid& m_Export;
    std::optional<stInventaire> m_Inventaire;
};

}  // namespace vxjava

#include "ui/devices/device_list_window.h"

namespace vxjava {

CFenListePeripheriques::CFenListePeripheriques(CExportAndroid& exporteur, stInventaire inventaire, HFenetre hParent)
    : CVXDialogPilot(u"ListePeripheriques", hParent), m_Liste(exporteur, std::move(inventaire)) {
    AjouteEvenements({
        {u"RaffraichiDevice", [this] { m_Liste.Rafraichit(); }},
        {u"CreerEmulateur", [this] { m_Liste.CreeEmulateur(); }},
        {u"OnSupprimerEmulateur", [this] { m_Liste.SupprimeEmulateur(); }},
        {u"OnDoubleClicPeripherique", [this] { OnDoubleClicPeripherique(); }},
    });
}

void CFenListePeripheriques::OnInit() {
    CVXDialogPilot::OnInit();
    m_Liste.RemplitListePeripheriques();
}

void CFenListePeripheriques::OnOK() {
    if (m_Liste.bPeripheriqueSelectionne() && !m_Liste.bConfirmeIncompatibilite()) return;
    m_sSerie = m_Liste.PrepareCible(pGetHwnd());
    CVXDialogPilot::OnOK();
}

void CFenListePeripheriques::OnDoubleClicPeripherique() {
    if (m_Liste.bPeripheriqueSelectionne()) OnOK();
}

}  // namespace vxjava

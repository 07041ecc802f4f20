// Talks to the connected devices through the SDK's adb. Its server is started detached, and outlives the module.
#pragma once

#include "android/devices/device.h"
#include "support/process/command.h"

namespace vxjava {

class CExportAndroid;

class CAdb {
public:
    enum class EAttente { Courte, Longue };
    enum class EProprietes { Ecran, Toutes };

    explicit CAdb(CExportAndroid& exporteur) : m_Export(exporteur) {}

    // Gives a server that was not running yet the time to come up.
    void DemarreServeur(EAttente eAttente) const;

    // Empty also when adb fails.
    std::vector<stPeripherique> ListePeripheriques() const;
    // What the device does not answer keeps its default. None when its screen information is garbled.
    std::optional<stProprietesPeripherique> LitProprietes(CTStringView sSerie, EProprietes eVoulues) const;

    // The head of a command for one device. Without a serial, adb takes the only one of the mode's kind.
    CCommande CommandePour(CTStringView sSerie, EModeGo eMode = EModeGo::Tous) const;

private:
    CTString sInterroge(CTStringView sSerie, CTStringView sCommande, std::string sAttendu = {}) const;
    CTString sLitPropriete(CTStringView sSerie, CTStringView sNom) const;

    CExportAndroid& m_Export;
};

}  // namespace vxjava

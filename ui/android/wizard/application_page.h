// The application's name, package and icon, and the way to the manifest editor.
#pragma once

#include "android/settings/density_images.h"
#include "support/locale/multilingual_text.h"
#include "ui/android/wizard/page.h"

namespace vxjava {

class CPageCarte;

class CPageApplication final : public CPageAndroid {
public:
    CPageApplication(CExportAndroid& exporteur, CPageCarte& carte) : CPageAndroid(exporteur), m_Carte(carte) {}

    void Initialise() override;
    CVerdict Enregistre() override;

    // A typed name serves every language, and a typed icon every density; the windows tell them apart.
    void OnNomSaisi();
    void OnNomParLangue();
    void OnIconeSaisie();
    void OnIconeParDensite();
    void OnIconeDuCatalogue();
    void OnEditionManifeste();

private:
    void AfficheIcone(bool bEcritValeur);
    void AfficheEtatManifeste();

    CPageCarte& m_Carte;
    CTStringPL m_Nom;
    CTabImageDensite m_Icones;
    // The package changed, and the Maps key shown for it has not followed yet.
    bool m_bCleAActualiser = false;
};

}  // namespace vxjava

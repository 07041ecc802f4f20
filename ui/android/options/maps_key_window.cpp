/*
 * Shows the certificate's fingerprint on opening, and on OK keeps the typed key in m_sCle for the
 * caller to read.
 */
#include "ui/android/options/maps_key_window.h"

#include "android/signing/certificate.h"
#include "export/run/errors.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

CFenGenereCleGoogleMapsAPI::CFenGenereCleGoogleMapsAPI(CExportAndroid& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"FenGenereCleGoogleMapsAPI", hParent), m_Export(exporteur) {}

void CFenGenereCleGoogleMapsAPI::OnInit() {
    CVXDialogPilot::OnInit();
    CXError erreur;
    const CTString sEmpreinte = EmpreinteCertificatMapsV2(m_Export, erreur);
    // An error is reported but does not close the window: the field still receives the returned
    // text.
    if (!erreur.bEstVide()) AfficheMessageErreur(erreur.sGetMessage());
    EcritValeurElement(u"SAI_MD5", sEmpreinte);
}

void CFenGenereCleGoogleMapsAPI::OnOK() {
    m_sCle = LitValeurElement(u"SAI_CLE");
    CVXDialogPilot::OnOK();
}

}  // namespace vxjava

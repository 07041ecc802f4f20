// The certificate that signs the package, the SDK's debug one or the user's, and the Maps key that goes with it.
#pragma once

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;

struct stAccesCle {
    CTString sFichierCles;
    CTString sMotDePasse;
    CTString sNomCle;
};

// ".android\debug.keystore" in the user's profile. The IDE's settings "AndroidDebugStorePassword" and
// "AndroidDebugKeyAlias" replace the values that every SDK uses.
stAccesCle CleDeDebogage();

// What a key is registered for: "A1:B2:...", of MD5 for version 1; of SHA-1, then ";" and the package, for version 2.
// Empty when the certificate cannot be read. Only a missing key store fills the error.
CTString EmpreinteCertificatMapsV1(CExportAndroid& exporteur, CErreurFacultative erreur = {});
CTString EmpreinteCertificatMapsV2(CExportAndroid& exporteur, CErreurFacultative erreur = {});

// The key of the current certificate and Maps version; empty when there is none.
CTString CleGoogleMapsCertificat(CExportAndroid& exporteur);
// Refuses an empty key.
bool bSetCleGoogleMaps(CExportAndroid& exporteur, CTStringView sCle, CXError& erreur);

}  // namespace vxjava

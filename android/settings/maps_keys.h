// The Google Maps keys of a project. A key is only good for the certificate that it was issued for, so each is kept
// with that certificate's fingerprint: at most one for the debug certificate and one for the user's.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CVXBuffer;

struct CGoogleMapsApi {
    struct CInfoCleGoogleMaps {
        CTString sEmpreinte;
        CTString sCle;
        bool bDebogage = false;

        bool operator==(const CInfoCleGoogleMaps&) const = default;
    };

    // The library of the SDK's add-on, or that of the Play services. Any other version counts as the latter.
    static constexpr int kApiAddOn = 1;
    static constexpr int kApiPlayServices = 2;

    bool bApi1() const { return nVersionApi == kApiAddOn; }

    // Empty when no key was given for that certificate.
    CTString sChercheCle(CTStringView sEmpreinte, bool bDebogage) const;
    void RemplaceCle(CInfoCleGoogleMaps cle);

    void Ecrit(CVXBuffer& flux) const;
    void Lit(CVXBuffer& flux);

    bool operator==(const CGoogleMapsApi&) const = default;

    bool bRequise = true;  // version 1 only: the application cannot be installed without the maps library
    std::vector<CInfoCleGoogleMaps> tabCles;
    int nVersionApi = kApiPlayServices;
};

}  // namespace vxjava

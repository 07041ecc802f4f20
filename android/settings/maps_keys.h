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

    bool bApi1() const { return nVersionApi == 1; }  // any other version counts as 2

    // Empty when no key was given for that certificate.
    CTString sChercheCle(CTStringView sEmpreinte, bool bDebogage) const;
    void RemplaceCle(CInfoCleGoogleMaps cle);

    void Ecrit(CVXBuffer& flux) const;
    void Lit(CVXBuffer& flux);

    bool operator==(const CGoogleMapsApi&) const = default;

    bool bRequise = true;  // version 1 only: the application cannot be installed without the maps library
    std::vector<CInfoCleGoogleMaps> tabCles;
    int nVersionApi = 2;
};

}  // namespace vxjava

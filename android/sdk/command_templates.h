// The head of each SDK tool's command line. Each has a default, which the framework's "VXJava.dat" may replace for a
// range of SDK versions, so that a new SDK layout calls for a new file rather than a new module.
//
// The marks are $RepPlatform$, $Java$, $RepGen$, $RepAndroid$ and $RepBuildTools$.
#pragma once

#include <memory>

#include "support/text/string.h"

namespace vxjava {

class IDocumentXML;

enum class EOutilSdk { DX, APKBuilder, Android, AAPT_R, AAPT_PACK, ADB };

struct stVersionsSdk {
    std::optional<int> nOutils;  // without it nothing is replaced
    int nPlateforme = 0;
    int nBuildTools = -1;
};

CTStringView sModeleParDefaut(EOutilSdk eOutil);

// What the document says of a tool for that SDK, else the default.
CTString sChoisitModele(IDocumentXML& surcharge, EOutilSdk eOutil, const stVersionsSdk& versions);

// The framework's file, read on first need and then kept.
class CSurchargeCommandes {
public:
    CSurchargeCommandes();
    ~CSurchargeCommandes();

    CTString sModele(EOutilSdk eOutil, const stVersionsSdk& versions);

private:
    std::unique_ptr<IDocumentXML> m_pDocument;
};

}  // namespace vxjava

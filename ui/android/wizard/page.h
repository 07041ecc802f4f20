// One page of settings of the Android wizard. It knows its controls and the exporter, and nothing of the other
// pages' order: the wizard calls it, and shows what it refuses.
#pragma once

#include <optional>

#include "support/text/string.h"

namespace vxjava {

class CExportAndroid;

// Why a page cannot be left. The reason is in the run's errors.
struct stRefus {
    enum class EGenre {
        Saisie,       // sElement, when there is one, takes the focus
        Outil,        // sElement is the combo of a tool, whose panel opens
        DejaSignale,  // the page has told the user itself
    };

    CTStringView sElement = {};
    EGenre eGenre = EGenre::Saisie;
};

// None when the page is accepted.
using CVerdict = std::optional<stRefus>;

class CPageAndroid {
public:
    explicit CPageAndroid(CExportAndroid& exporteur) : m_Export(exporteur) {}
    CPageAndroid(const CPageAndroid&) = delete;
    CPageAndroid& operator=(const CPageAndroid&) = delete;
    virtual ~CPageAndroid() = default;

    // Once, when the wizard opens.
    virtual void Initialise() {}
    // Each time that the page is reached going forwards.
    virtual void Affiche() {}
    // Hands what the page holds to the exporter.
    virtual CVerdict Enregistre() = 0;

protected:
    CExportAndroid& m_Export;
};

}  // namespace vxjava

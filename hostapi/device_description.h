// The IDE's form for a new kind of target device, which an exporter can fill in from one that is connected.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stBarreAppareil {
    int nHauteur = 0;
    int nPosition = 0;
    std::uint32_t nCouleur = 0;  // 0xRRGGBB
};

// Sizes are in pixels. The kind, the options and the positions are in the IDE's own codes.
struct stDescriptionAppareil {
    int nGenre = 0;
    int nLargeur = 0;
    int nHauteur = 0;
    int nDensite = 0;
    int nOptions = 0;
    stBarreAppareil barreSysteme;
    stBarreAppareil barreTitre;
    stBarreAppareil barreBas;
};

class IDescriptionPeripherique {
public:
    virtual ~IDescriptionPeripherique() = default;

    virtual CTString sGetRepertoireSDK() const = 0;
    virtual void Decrit(const stDescriptionAppareil& appareil) = 0;
};

}  // namespace vxjava

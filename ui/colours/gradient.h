// A linear gradient from a first colour to a second, through at most two others.
#pragma once

#include <array>

#include "support/locale/colours.h"

namespace vxjava {

struct UstDEGRADE {
    static constexpr int kCouleursMin = 2;
    static constexpr int kCouleursMax = 4;
    static constexpr int kSansDistance = -1;

    // A colour between the two ends, at a percentage of the way.
    struct stEtape {
        std::uint32_t nCouleur = kCouleurIndefinie;
        int nDistance = kSansDistance;

        bool operator==(const stEtape&) const = default;
    };

    constexpr bool bUtiliseEtape(std::size_t nEtape) const {
        return static_cast<int>(nEtape) + kCouleursMin < nCouleurs;
    }

    // Without what the unused steps happen to hold: the form in which gradients are compared.
    constexpr UstDEGRADE Normalise() const {
        UstDEGRADE degrade = *this;
        for (std::size_t n = 0; n < tabEtapes.size(); ++n) {
            if (!bUtiliseEtape(n)) degrade.tabEtapes[n] = {};
        }
        return degrade;
    }

    bool operator==(const UstDEGRADE&) const = default;

    int nCouleurs = kCouleursMin;
    std::uint32_t nCouleur1 = kCouleurIndefinie;
    std::uint32_t nCouleur2 = kCouleurIndefinie;
    int nAngle = 0;  // degrees
    std::array<stEtape, kCouleursMax - kCouleursMin> tabEtapes{};
};

}  // namespace vxjava

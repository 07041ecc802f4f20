// The Java platforms, as bits. Every catalogue row carries a mask of them, and applies when that
// mask shares a bit with the platform being generated.
#pragma once

#include <cstdint>

namespace vxjava {

using MasqueCibles = uint32_t;

inline constexpr MasqueCibles kAucuneCible = 0;
inline constexpr MasqueCibles kCibleBureau = 1;
inline constexpr MasqueCibles kCibleActivite = 2;  // an Android activity window
inline constexpr MasqueCibles kCibleWidget = 4;    // an Android home-screen widget
inline constexpr MasqueCibles kCiblesAndroid = kCibleActivite | kCibleWidget;
inline constexpr MasqueCibles kCiblesSaufWidget = kCibleBureau | kCibleActivite;
inline constexpr MasqueCibles kToutesCibles = kCibleBureau | kCiblesAndroid;

constexpr bool bCiblesCommunes(MasqueCibles nA, MasqueCibles nB) {
    return (nA & nB) != 0;
}

// The Android API levels that a feature needs, to compile and to run.
struct stNiveauxAPI {
    int nCompilation = 4;
    int nExecution = 4;
};

}  // namespace vxjava

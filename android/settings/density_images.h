// One picture, given as a single file or as one file for each screen density and orientation.
#pragma once

#include <array>

#include "support/text/string.h"

namespace vxjava {

class CLieuxDecides;
class CVXBuffer;
class CXError;
struct stRepertoires;

inline constexpr int kDensiteQuelconque = -1;
inline constexpr std::array kDensites{120, 160, 240};  // dots per inch

enum class EOrientationImage : int32_t { Quelconque = 0, Portrait = 1, Paysage = 2 };

struct CImageDensite {
    int nDensite = kDensiteQuelconque;
    EOrientationImage eOrientation = EOrientationImage::Quelconque;
    CTString sChemin = {};  // empty for none

    // What is asked for may be Quelconque, and then matches anything.
    bool bCorrespond(int nDensiteVoulue, EOrientationImage eOrientationVoulue) const;
    bool operator==(const CImageDensite&) const = default;
};

struct CTabImageDensite {
    using enum EOrientationImage;

    // An image without a path for each density, or for each density in portrait and in landscape.
    static CTabImageDensite ParDensite();
    static CTabImageDensite ParDensiteEtOrientation();

    // The first path that matches, or an empty one.
    CTString sGetImage(int nDensite = kDensiteQuelconque, EOrientationImage eOrientation = Quelconque) const;
    std::optional<CTString> GetImageExacte(int nDensite, EOrientationImage eOrientation) const;
    // All the images that match, if any, have one path.
    bool bImageUnique(int nDensite = kDensiteQuelconque, EOrientationImage eOrientation = Quelconque) const;
    bool bToutesVides() const;
    // Fails on the first path that names no file, each reached as the run reaches it.
    bool bVerifieFichiers(const CLieuxDecides& lieux, CXError& erreur) const;

    // Changes the image of exactly that density and orientation, or adds it.
    void SetImage(CTStringView sChemin, int nDensite, EOrientationImage eOrientation);
    void SetImageOrientation(CTStringView sChemin, EOrientationImage eOrientation);

    void Ecrit(CVXBuffer& flux, const stRepertoires& repertoires) const;
    void Lit(CVXBuffer& flux, const stRepertoires& repertoires);

    // "016000path|024001path", without the images that have no path. A part too short to be one is dropped.
    CTString sFormateTexte() const;
    void AnalyseTexte(CTStringView sTexte);

    bool operator==(const CTabImageDensite&) const = default;

    std::vector<CImageDensite> tabImages;
};

}  // namespace vxjava

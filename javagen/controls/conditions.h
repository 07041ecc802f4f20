// The decisions that the property lists cannot express as data: keep a setter only for some controls, or recode its
// value. A list item points to one of the constant objects below, and the writers call it at fixed points.
#pragma once

#include "hostapi/elements/style_service.h"
#include "javagen/controls/property_codes.h"

namespace vxjava {

enum class ESuiteValeur {
    Ecrit,
    Abandonne,    // drop the whole line or attribute
    Ecrit9Images  // the value is now a nine-image description, which only the desktop can take
};

// The base decides nothing.
class CGenProprieteChampConditionBase {
public:
    // Before the arguments: whether to keep the item.
    virtual bool bConditionChamp(const CGenereChampJava&) const { return true; }
    virtual bool bConditionStyle(const CGenereChampJava&, const IStyleHote&, EPartieStyle) const { return true; }
    // Between reading a value and writing it.
    virtual ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete, CAny&) const { return ESuiteValeur::Ecrit; }
    virtual void TransformeValeurStyle(const IStyleHote&, stCodeStyle, CAny&) const {}
    virtual void ApresEcriture(const CGenereChampJava&, const CAny&) const {}
};

// Only dates and times have a stored format.
struct CGenFormatMemorise final : CGenProprieteChampConditionBase {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
};

struct CGenFichierParcouruFen final : CGenProprieteChampConditionBase {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
};

struct CGenSwipe final : CGenProprieteChampConditionBase {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
};

struct CGenVersionCompilationMin final : CGenProprieteChampConditionBase {
    constexpr explicit CGenVersionCompilationMin(int nNiveau) : m_nNiveau(nNiveau) {}
    bool bConditionChamp(const CGenereChampJava& champ) const override;
    int m_nNiveau;
};

// A leading "-" on the browsed item gives the direction, which is another argument.
struct CGenSourceRemplissage : CGenProprieteChampConditionBase {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
    ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete code, CAny& valeur) const override;
};

struct CGenSourceRemplissageAvecSwipe final : CGenSourceRemplissage {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
};

struct CGenMode9ImagesJava final : CGenProprieteChampConditionBase {
    bool bConditionChamp(const CGenereChampJava& champ) const override;
    ESuiteValeur nValeur(const CGenereChampJava& champ, TCodePropriete, CAny& valeur) const override;
};

struct CGenDimanchePremier final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const override;
};

struct CGenOptionImage final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava& champ, TCodePropriete code, CAny& valeur) const override;
};

struct CGenModeSelectionCalendrier final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava& champ, TCodePropriete, CAny& valeur) const override;
};

struct CGenModeSelectionAndroid final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava& champ, TCodePropriete code, CAny& valeur) const override;
};

struct CGenBarreDefilement final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const override;
};

struct CGenAugmenteTaille final : CGenProprieteChampConditionBase {
    constexpr explicit CGenAugmenteTaille(int nAjout) : m_nAjout(nAjout) {}
    ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const override;
    int m_nAjout;
};

struct CGenUpdatePeriodMillis final : CGenProprieteChampConditionBase {
    ESuiteValeur nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const override;
};

// A map inside the internal window is a map inside the window that shows it.
struct CGenSetFenetreInterne final : CGenProprieteChampConditionBase {
    void ApresEcriture(const CGenereChampJava& champ, const CAny& valeur) const override;
};

struct CGenCadreSelon9Images final : CGenProprieteChampConditionBase {
    constexpr explicit CGenCadreSelon9Images(bool b9Images) : m_b9Images(b9Images) {}
    bool bConditionStyle(const CGenereChampJava&, const IStyleHote& style, EPartieStyle ePartie) const override;
    bool m_b9Images;
};

// Of the six images that a style has for tabs, a tab control uses at most one.
struct CGenImageOnglet final : CGenProprieteChampConditionBase {
    constexpr explicit CGenImageOnglet(EPropStyle eImage) : m_eImage(eImage) {}
    bool bConditionStyle(const CGenereChampJava& champ, const IStyleHote&, EPartieStyle) const override;
    EPropStyle m_eImage;
};

// Beside an image, a button's caption has alignments of its own.
struct CGenModifieHAlignImage final : CGenProprieteChampConditionBase {
    void TransformeValeurStyle(const IStyleHote& style, stCodeStyle code, CAny& valeur) const override;
};

inline constexpr CGenProprieteChampConditionBase kSansCondition;
inline constexpr CGenFormatMemorise kCondFormatMemorise;
inline constexpr CGenFichierParcouruFen kCondFichierParcouruFen;
inline constexpr CGenSwipe kCondSwipe;
inline constexpr CGenSourceRemplissage kCondSourceRemplissage;
inline constexpr CGenSourceRemplissageAvecSwipe kCondSourceRemplissageAvecSwipe;
inline constexpr CGenMode9ImagesJava kCondMode9ImagesJava;
inline constexpr CGenDimanchePremier kCondDimanchePremier;
inline constexpr CGenOptionImage kCondOptionImage;
inline constexpr CGenModeSelectionCalendrier kCondModeSelectionCalendrier;
inline constexpr CGenModeSelectionAndroid kCondModeSelectionAndroid;
inline constexpr CGenBarreDefilement kCondBarreDefilement;
inline constexpr CGenUpdatePeriodMillis kCondUpdatePeriodMillis;
inline constexpr CGenSetFenetreInterne kCondSetFenetreInterne;
inline constexpr CGenModifieHAlignImage kCondModifieHAlignImage;
inline constexpr CGenVersionCompilationMin kSiApercuDisponible{11};
inline constexpr CGenAugmenteTaille kAugmenteTaille{8};
inline constexpr CGenCadreSelon9Images kSiCadreSimple{false};
inline constexpr CGenCadreSelon9Images kSiCadre9Images{true};
inline constexpr CGenImageOnglet kSiImageOngletsHaut{EPropStyle::ImageOngletsHaut};
inline constexpr CGenImageOnglet kSiImageOngletsBas{EPropStyle::ImageOngletsBas};
inline constexpr CGenImageOnglet kSiImageOngletsGauche{EPropStyle::ImageOngletsGauche};
inline constexpr CGenImageOnglet kSiImageOngletsDroite{EPropStyle::ImageOngletsDroite};
inline constexpr CGenImageOnglet kSiImageBarreHaut{EPropStyle::ImageBarreHaut};
inline constexpr CGenImageOnglet kSiImageBarreBas{EPropStyle::ImageBarreBas};

}  // namespace vxjava

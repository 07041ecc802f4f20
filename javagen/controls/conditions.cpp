/*
 * Implements the choices behind the constant condition objects, which keep no state beyond their
 * constructor's value. One group answers whether an item applies, by looking at the control's
 * properties, the platform level or the style. The other recodes a value in place, and its result
 * tells the writer to write it, to drop it or to treat it as a nine-image description. Most
 * recoding goes through Remplace, which caps large numbers, and nEntierDe, which reads a value
 * that is not an integer as 0.
 */
#include "javagen/controls/conditions.h"

#include <algorithm>
#include <limits>

#include "javagen/controls/control_record.h"

namespace vxjava {
namespace {

using enum EPropChamp;

int nEntierDe(const CAny& valeur) {
    return nEnEntier(valeur).value_or(0);
}

// Takes 64 bits so that callers can compute without overflow, then caps at 2147483647. There is no
// lower bound.
ESuiteValeur Remplace(CAny& valeur, std::int64_t nValeur) {
    valeur = CAny::Entier(std::min<std::int64_t>(nValeur, std::numeric_limits<std::int32_t>::max()));
    return ESuiteValeur::Ecrit;
}

// Gives the one image that suits the tab style and position, or none when tabs are hidden.
// CGenImageOnglet compares its own image with this result.
std::optional<EPropStyle> eImageDesOnglets(const CGenereChampJava& champ) {
    enum { kStyleOnglets, kStyleBarre, kStyleSansOnglets };
    enum { kEnHaut, kEnBas, kAGauche, kADroite };
    const int nPosition = champ.nEntier(PositionOnglets);
    switch (champ.nEntier(StyleOnglets)) {
        case kStyleSansOnglets: return std::nullopt;
        // A bar has only two images: left and right positions use the top one.
        case kStyleBarre: return nPosition == kEnBas ? EPropStyle::ImageBarreBas : EPropStyle::ImageBarreHaut;
        case kStyleOnglets:
            if (nPosition == kEnBas) return EPropStyle::ImageOngletsBas;
            if (nPosition == kAGauche) return EPropStyle::ImageOngletsGauche;
            if (nPosition == kADroite) return EPropStyle::ImageOngletsDroite;
            // Tabs at the top, or at an unexpected position, share the default with unknown
            // styles.
            [[fallthrough]];
        default: return EPropStyle::ImageOngletsHaut;
    }
}

}  // namespace

bool CGenFormatMemorise::bConditionChamp(const CGenereChampJava& champ) const {
    return champ.bSaisit(ETypeSaisie::Date) || champ.bSaisit(ETypeSaisie::Heure);
}

bool CGenFichierParcouruFen::bConditionChamp(const CGenereChampJava& champ) const {
    return !champ.sTexte(FichierParcouru).empty();
}

bool CGenSwipe::bConditionChamp(const CGenereChampJava& champ) const {
    return champ.bEstVrai(ScrollAuDoigt);
}

bool CGenVersionCompilationMin::bConditionChamp(const CGenereChampJava& champ) const {
    // The level itself is included: with 11, level 11 keeps the item and level 10 drops it.
    return champ.Contexte().nNiveauAPIPlateforme() >= m_nNiveau;
}

bool CGenSourceRemplissage::bConditionChamp(const CGenereChampJava& champ) const {
    return champ.bRempliParFichier();
}

ESuiteValeur CGenSourceRemplissage::nValeur(const CGenereChampJava&, TCodePropriete code, CAny& valeur) const {
    // Only the browsed item is touched, and only one sign is removed: "-Nom" becomes "Nom". Other
    // properties under the same condition keep a leading "-".
    if (code == TCodePropriete(RubriqueParcourue) && valeur.sTexte().starts_with(u'-')) {
        valeur = CAny::Chaine(valeur.sTexte().substr(1));
    }
    return ESuiteValeur::Ecrit;
}

bool CGenSourceRemplissageAvecSwipe::bConditionChamp(const CGenereChampJava& champ) const {
    // The base version is called by its qualified name; unqualified, the call would come back to
    // this method.
    return kCondSwipe.bConditionChamp(champ) && CGenSourceRemplissage::bConditionChamp(champ);
}

bool CGenMode9ImagesJava::bConditionChamp(const CGenereChampJava& champ) const {
    return champ.nLit(Mode9Images) == 1;
}

ESuiteValeur CGenMode9ImagesJava::nValeur(const CGenereChampJava& champ, TCodePropriete, CAny& valeur) const {
    // The value read from the list is replaced by the control's slicing description. Without one
    // the item is dropped, as there is nothing to pass.
    const auto decoupe = champ.Lit(Decoupe9Images);
    if (!decoupe) return ESuiteValeur::Abandonne;
    valeur = *decoupe;
    return ESuiteValeur::Ecrit9Images;
}

ESuiteValeur CGenDimanchePremier::nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const {
    constexpr int kDimanche = 7;
    // 0 becomes 7 and the other days keep their number. A value that is not an integer is not
    // taken for 0 here, because the optional is compared directly.
    return nEnEntier(valeur) == 0 ? Remplace(valeur, kDimanche) : ESuiteValeur::Ecrit;
}

ESuiteValeur CGenOptionImage::nValeur(const CGenereChampJava& champ, TCodePropriete code, CAny& valeur) const {
    if (code != TCodePropriete(ModeImage)) return ESuiteValeur::Ecrit;
    // Without an image description the mode is that of a default stImage.
    return Remplace(valeur, champ.DescriptionImage().value_or(stImage()).nMode);
}

ESuiteValeur CGenModeSelectionCalendrier::nValeur(const CGenereChampJava& champ, TCodePropriete, CAny& valeur) const {
    constexpr int kPeriodeEditeur = 1;
    constexpr int kPeriodeFramework = 2;
    // Period selection goes from 1 to 2. For the other modes the value is replaced by the
    // Multiselection property, or by an empty value if there is none.
    if (nEnEntier(valeur) == kPeriodeEditeur) return Remplace(valeur, kPeriodeFramework);
    valeur = champ.Lit(Multiselection).value_or(CAny());
    return ESuiteValeur::Ecrit;
}

// Two properties lead to the same framework codes. For SelectionMultiple, non-zero gives 4 and
// zero gives the default, 3, or 99 when selection is disabled. For the other property, 0 and 5
// give 5, 2 and 4 give 4, and the rest give the default.
ESuiteValeur CGenModeSelectionAndroid::nValeur(const CGenereChampJava& champ, TCodePropriete code, CAny& valeur) const {
    enum { kInterdite = 0, kMultipleBureau = 2, kSimple = 3, kMultiple = 4, kSansBandeau = 5, kAucune = 99 };
    const int nMode = nEntierDe(valeur);
    const int nDefaut = champ.bEstVrai(SansSelection) ? kAucune : kSimple;
    if (code == TCodePropriete(SelectionMultiple)) return Remplace(valeur, nMode != 0 ? kMultiple : nDefaut);
    if (nMode == kInterdite || nMode == kSansBandeau) return Remplace(valeur, kSansBandeau);
    return Remplace(valeur, nMode == kMultipleBureau || nMode == kMultiple ? kMultiple : nDefaut);
}

ESuiteValeur CGenBarreDefilement::nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const {
    enum { kToujours = 0, kJamais = 2 };
    // The sense is inverted: a non-zero value gives 0 and zero gives 2.
    return Remplace(valeur, nEntierDe(valeur) != 0 ? kToujours : kJamais);
}

ESuiteValeur CGenAugmenteTaille::nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const {
    // Widened before the addition, so a value near the int limit is capped instead of overflowing.
    // With an increase of 8, 20 becomes 28.
    return Remplace(valeur, std::int64_t{nEntierDe(valeur)} + m_nAjout);
}

ESuiteValeur CGenUpdatePeriodMillis::nValeur(const CGenereChampJava&, TCodePropriete, CAny& valeur) const {
    constexpr std::int64_t kMillisecondesParMinute = 60'000;
    constexpr int kMinutesAuMoins = 30;  // Android refreshes a widget no more often
    const int nMinutes = nEntierDe(valeur);
    if (nMinutes <= 0) return ESuiteValeur::Abandonne;
    // 45 minutes give 2700000 and 10 are raised to 30, which gives 1800000. The product is in 64
    // bits, and from 35792 minutes on it is capped by Remplace.
    return Remplace(valeur, std::max(nMinutes, kMinutesAuMoins) * kMillisecondesParMinute);
}

void CGenSetFenetreInterne::ApresEcriture(const CGenereChampJava& champ, const CAny& valeur) const {
    if (const CTString sNom = valeur.sTexte(); !sNom.empty()) champ.Contexte().PropageCarteFenetreInterne(sNom);
}

bool CGenCadreSelon9Images::bConditionStyle(const CGenereChampJava&, const IStyleHote& style,
                                            EPartieStyle ePartie) const {
    const auto nType = style.nLitEntier({ePartie, EPropStyle::TypeCadre});
    // A style without a frame type fails both variants, so neither the simple frame nor the
    // nine-image one is kept.
    return nType && (*nType == stCadre::kType9Images) == m_b9Images;
}

bool CGenImageOnglet::bConditionStyle(const CGenereChampJava& champ, const IStyleHote&, EPartieStyle) const {
    return eImageDesOnglets(champ) == m_eImage;
}

// Merges the caption's and the image's alignments into one code when the button has an image and
// is centred vertically. Caption 1 with image 2 gives 5; caption 0 with image 2 is not in the
// table and stays 0.
void CGenModifieHAlignImage::TransformeValeurStyle(const IStyleHote& style, stCodeStyle code, CAny& valeur) const {
    enum { kDebut, kCentre, kFin };
    constexpr struct {
        int nLibelle, nImage, nCombine;
    } kCadrages[] = {{kCentre, kDebut, 4}, {kCentre, kFin, 5}, {kDebut, kDebut, 6}, {kFin, kFin, 7}};

    if (style.nLitEntier({EPartieStyle::General, EPropStyle::AvecImage}).value_or(0) == 0) return;
    // An absent vertical alignment also differs from kCentre, so the value is then left alone.
    if (style.nLitEntier({code.ePartie, EPropStyle::CadrageVertical}) != kCentre) return;
    const int nLibelle = nEntierDe(valeur);
    // An image without an alignment counts as 0, at the start: a centred caption then gives 4.
    const int nImage = style.nLitEntier({code.ePartie, EPropStyle::CadrageImage}).value_or(0);
    for (const auto& cadrage : kCadrages) {
        if (cadrage.nLibelle == nLibelle && cadrage.nImage == nImage) Remplace(valeur, cadrage.nCombine);
    }
}

}  // namespace vxjava

// An Android manifest as a plain tree. The same type holds the generated manifest, the one that the user edits, and
// the "edition": the difference between the two, which is all that the settings store.
#pragma once

#include <memory>
#include <optional>

#include "support/text/string.h"

namespace vxjava {

enum class EEtatManifest : uint32_t {
    ETAT_AJOUTE = 0,   // by the user
    ETAT_MODIFIE = 1,  // generated, then changed by the user
    ETAT_GENERE = 2,
};

struct CAttributManifestAndroid {
    CTString sNom;
    CTString sValeur;
    EEtatManifest eEtat = EEtatManifest::ETAT_GENERE;
    CTString sValeurInitiale = sValeur;

    enum class ESuivi { Aucun, Etat };

    // Tracked, a generated attribute counts as modified for as long as it differs from its initial value; untracked,
    // the state stays as it was.
    void SetValeur(CTStringView sNouvelle, ESuivi eSuivi = ESuivi::Etat);

    bool operator==(const CAttributManifestAndroid&) const = default;
};

// An element is identified among its siblings by its name and its android:name, which is not one of its attributes.
struct CNoeudManifestAndroid {
    CTString sNom;
    CTString sNomAndroid;
    EEtatManifest eEtat = EEtatManifest::ETAT_GENERE;
    std::vector<CAttributManifestAndroid> tabAttributs;
    std::vector<CNoeudManifestAndroid> tabFils;
    // An element that was given an android:name has it written, even when it is empty: a framework class that is not
    // known, or an element that the user added. Others have it only when it is not empty.
    bool bNomAndroidDonne = false;

    // Answers the new child, which stays in place until the next one is added. Without an android:name, it has none.
    CNoeudManifestAndroid& AjouteFils(CTStringView sNomFils, std::optional<CTStringView> sNomAndroidFils = std::nullopt,
                                      EEtatManifest eEtatFils = EEtatManifest::ETAT_GENERE);
    // Answers this element.
    CNoeudManifestAndroid& AjouteAttribut(CTStringView sNomAttribut, CTStringView sValeur,
                                          EEtatManifest eEtatAttribut = EEtatManifest::ETAT_GENERE);

    // The first that matches exactly; an empty name matches nothing.
    CNoeudManifestAndroid* pChercheFils(CTStringView sNomFils, CTStringView sNomAndroidFils = {});
    CAttributManifestAndroid* pGetAttribut(CTStringView sNomAttribut);

    // A deep copy whose attributes start again from their current values, as if they had just been read.
    std::unique_ptr<CNoeudManifestAndroid> pDuplique() const;

    bool bEstMemeElement(const CNoeudManifestAndroid& autre) const {
        return sNom == autre.sNom && sNomAndroid == autre.sNomAndroid;
    }
    // How its android:name is written does not make another element of it.
    bool operator==(const CNoeudManifestAndroid& autre) const {
        return bEstMemeElement(autre) && eEtat == autre.eEtat && tabAttributs == autre.tabAttributs &&
               tabFils == autre.tabFils;
    }
};

}  // namespace vxjava

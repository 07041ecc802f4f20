#include "android/manifest/tree.h"

#include <algorithm>

namespace vxjava {

void CAttributManifestAndroid::SetValeur(CTStringView sNouvelle) {
    using enum EEtatManifest;
    sValeur = sNouvelle;
    if (eEtat != ETAT_AJOUTE) eEtat = sValeur == sValeurInitiale ? ETAT_GENERE : ETAT_MODIFIE;
}

CNoeudManifestAndroid& CNoeudManifestAndroid::AjouteFils(CTStringView sNomFils, CTStringView sNomAndroidFils,
                                                         EEtatManifest eEtatFils) {
    return tabFils.emplace_back(CTString(sNomFils), CTString(sNomAndroidFils), eEtatFils);
}

CNoeudManifestAndroid& CNoeudManifestAndroid::AjouteAttribut(CTStringView sNomAttribut, CTStringView sValeur,
                                                             EEtatManifest eEtatAttribut) {
    tabAttributs.push_back({CTString(sNomAttribut), CTString(sValeur), eEtatAttribut});
    return *this;
}

CNoeudManifestAndroid* CNoeudManifestAndroid::pChercheFils(CTStringView sNomFils, CTStringView sNomAndroidFils) {
    const auto itFils = std::ranges::find_if(
        tabFils, [&](const auto& fils) { return fils.sNom == sNomFils && fils.sNomAndroid == sNomAndroidFils; });
    return sNomFils.empty() || itFils == tabFils.end() ? nullptr : &*itFils;
}

CAttributManifestAndroid* CNoeudManifestAndroid::pGetAttribut(CTStringView sNomAttribut) {
    const auto itAttribut = std::ranges::find(tabAttributs, sNomAttribut, &CAttributManifestAndroid::sNom);
    return sNomAttribut.empty() || itAttribut == tabAttributs.end() ? nullptr : &*itAttribut;
}

}  // namespace vxjava

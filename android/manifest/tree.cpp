#include "android/manifest/tree.h"

#include <algorithm>

namespace vxjava {

void CAttributManifestAndroid::SetValeur(CTStringView sNouvelle, ESuivi eSuivi) {
    using enum EEtatManifest;
    sValeur = sNouvelle;
    if (eSuivi == ESuivi::Etat && eEtat != ETAT_AJOUTE) eEtat = sValeur == sValeurInitiale ? ETAT_GENERE : ETAT_MODIFIE;
}

namespace {

void RepartDesValeursCourantes(CNoeudManifestAndroid& noeud) {
    for (CAttributManifestAndroid& attribut : noeud.tabAttributs) attribut.sValeurInitiale = attribut.sValeur;
    for (CNoeudManifestAndroid& fils : noeud.tabFils) RepartDesValeursCourantes(fils);
}

}  // namespace

std::unique_ptr<CNoeudManifestAndroid> CNoeudManifestAndroid::pDuplique() const {
    auto pCopie = std::make_unique<CNoeudManifestAndroid>(*this);
    RepartDesValeursCourantes(*pCopie);
    return pCopie;
}

CNoeudManifestAndroid& CNoeudManifestAndroid::AjouteFils(CTStringView sNomFils,
                                                         std::optional<CTStringView> sNomAndroidFils,
                                                         EEtatManifest eEtatFils) {
    CNoeudManifestAndroid& fils =
        tabFils.emplace_back(CTString(sNomFils), CTString(sNomAndroidFils.value_or(u"")), eEtatFils);
    fils.bNomAndroidDonne = sNomAndroidFils.has_value();
    return fils;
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

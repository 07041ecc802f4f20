/*
 * Records how an edited manifest differs from the generated one, and replays that record on a
 * later generation. The comparison walks both trees together and keeps the branches that hold a
 * change; the merge walks the record and looks up each element in the new tree. The state on each
 * node and attribute links the two: it tells the merge whether to find an item, change it or
 * create it.
 */
#include "android/manifest/edition.h"

#include <algorithm>

namespace vxjava {
namespace {

using enum EEtatManifest;

bool bMemeRacine(const CNoeudManifestAndroid& a, const CNoeudManifestAndroid& b) {
    // The test for an empty name stops two default-constructed nodes from passing as the same
    // manifest.
    return !a.sNom.empty() && a.sNom == b.sNom;
}

// The child that a change applies to; null when it is no longer generated.
CNoeudManifestAndroid* pFilsVise(CNoeudManifestAndroid& cible, const CNoeudManifestAndroid& fils) {
    CNoeudManifestAndroid* pExistant = cible.pChercheFils(fils.sNom, fils.sNomAndroid);
    if (fils.eEtat == ETAT_GENERE || fils.eEtat == ETAT_MODIFIE) return pExistant;
    if (fils.eEtat != ETAT_AJOUTE) return nullptr;
    // Without an android:name, nothing says that the generated element is the one that the user added.
    if (pExistant && !fils.sNomAndroid.empty()) return pExistant;
    // Hence an added element without a name is always appended, even beside a similar generated
    // one.
    return &cible.AjouteFils(fils.sNom, fils.sNomAndroid, ETAT_AJOUTE);
}

void FusionneNoeudManifeste(CNoeudManifestAndroid& cible, const CNoeudManifestAndroid& edition) {
    for (const CNoeudManifestAndroid& fils : edition.tabFils) {
        if (CNoeudManifestAndroid* pVise = pFilsVise(cible, fils)) FusionneNoeudManifeste(*pVise, fils);
    }
    for (const CAttributManifestAndroid& attribut : edition.tabAttributs) {
        // Other states carry no change of the user's.
        if (attribut.eEtat != ETAT_AJOUTE && attribut.eEtat != ETAT_MODIFIE) continue;
        // If the generator now writes an attribute that the user had added, the user's value wins.
        // A changed value whose attribute has gone is dropped: largeHeap set to "false" is lost
        // once the platform falls below 11.
        if (CAttributManifestAndroid* pExistant = cible.pGetAttribut(attribut.sNom)) {
            pExistant->SetValeur(attribut.sValeur);
        } else if (attribut.eEtat == ETAT_AJOUTE) {
            cible.AjouteAttribut(attribut.sNom, attribut.sValeur, ETAT_AJOUTE);
        }
    }
}

// Pairs each generated item with the first edited one that is the same and still free. Calls back for the pairs,
// in the generated order, then for the edited items that are left.
template <class Item, class Meme, class Paire, class Ajout>
void Apparie(const std::vector<Item>& tabGeneres, const std::vector<Item>& tabEdites, Meme bMeme, Paire surPaire,
             Ajout surAjout) {
    std::vector<const Item*> tabLibres;
    tabLibres.reserve(tabEdites.size());
    for (const Item& edite : tabEdites) tabLibres.push_back(&edite);
    for (const Item& genere : tabGeneres) {
        const auto itEdite = std::ranges::find_if(tabLibres, [&](const Item* p) { return bMeme(genere, *p); });
        if (itEdite == tabLibres.end()) continue;
        surPaire(genere, **itEdite);
        // Each edited item serves once, so duplicates pair off in order: with two equal items
        // generated and three edited, the third counts as added.
        tabLibres.erase(itEdite);
    }
    for (const Item* pEdite : tabLibres) surAjout(*pEdite);
}

bool bPorteUnChangement(const CNoeudManifestAndroid& difference) {
    return !difference.tabFils.empty() || !difference.tabAttributs.empty();
}

CNoeudManifestAndroid CalculeEditionNoeud(const CNoeudManifestAndroid& genere, const CNoeudManifestAndroid& edite,
                                          EEtatManifest eEtat) {
    CNoeudManifestAndroid difference{edite.sNom, edite.sNomAndroid, eEtat};
    Apparie(
        genere.tabFils, edite.tabFils, [](const auto& a, const auto& b) { return a.bEstMemeElement(b); },
        [&](const auto& avant, const auto& apres) {
            // An unchanged element comes back with nothing below it and is pruned. An added one is
            // compared with an empty node, which marks its whole content as added, and is kept
            // even when bare.
            CNoeudManifestAndroid fils = CalculeEditionNoeud(avant, apres, ETAT_GENERE);
            if (bPorteUnChangement(fils)) difference.tabFils.push_back(std::move(fils));
        },
        [&](const auto& ajoute) { difference.tabFils.push_back(CalculeEditionNoeud({}, ajoute, ETAT_AJOUTE)); });
    Apparie(
        genere.tabAttributs, edite.tabAttributs, [](const auto& a, const auto& b) { return a.sNom == b.sNom; },
        [&](const auto& avant, const auto& apres) {
            if (avant.sValeur != apres.sValeur) difference.AjouteAttribut(apres.sNom, apres.sValeur, ETAT_MODIFIE);
        },
        [&](const auto& ajoute) { difference.AjouteAttribut(ajoute.sNom, ajoute.sValeur, ETAT_AJOUTE); });
    return difference;
}

}  // namespace

void CManifestAndroidEdition::CopieDe(const CManifestAndroidEdition& source) {
    // The source has to be another object, since this reset comes before it is read.
    racine.reset();
    if (source.racine) racine = std::move(*source.racine->pDuplique());
}

bool FusionneEditionManifeste(const CManifestAndroidEdition& edition, CNoeudManifestAndroid& manifeste) {
    if (!edition.racine) return true;
    // Tested before anything is merged, so a refusal leaves the manifest untouched.
    if (!bMemeRacine(*edition.racine, manifeste)) return false;
    FusionneNoeudManifeste(manifeste, *edition.racine);
    return true;
}

std::optional<CManifestAndroidEdition> CalculeEditionManifeste(const CNoeudManifestAndroid& genere,
                                                               const CNoeudManifestAndroid& edite) {
    if (!bMemeRacine(genere, edite)) return std::nullopt;
    CManifestAndroidEdition edition{CalculeEditionNoeud(genere, edite, ETAT_GENERE)};
    // An edition without a root means no change, which differs from the empty result returned
    // above for manifests that cannot be compared.
    if (!bPorteUnChangement(*edition.racine)) edition.racine.reset();
    return edition;
}

}  // namespace vxjava

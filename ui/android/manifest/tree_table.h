// A manifest in the editor's tree table.
//
// Under the row of a node come that of its android:name, if it has one, those of its attributes and those of its
// children. A row's key is the rank of its node or attribute within the parent node, so a row leads to its object
// through the rows above it, and a key that leads nowhere reads as no row at all.
#pragma once

#include "android/manifest/tree.h"
#include "hostapi/windows/lists.h"

namespace vxjava {

enum class EGenreLigneManifeste { Aucun = 0, Noeud = 1, Attribut = 2, NomAndroid = 3 };

// What a row shows. The pointers are good until a node or an attribute is added or removed.
struct stLigneManifeste {
    int nLigne = kAucuneLigne;
    EGenreLigneManifeste eGenre = EGenreLigneManifeste::Aucun;
    CNoeudManifestAndroid* pNoeud = nullptr;  // the node itself, or the one that has the attribute or the android:name
    CAttributManifestAndroid* pAttribut = nullptr;

    EEtatManifest eEtat() const { return pAttribut ? pAttribut->eEtat : pNoeud->eEtat; }
};

class CTableManifeste {
public:
    // Once the window exists. bAvecCles also shows the columns that link the rows to the manifest.
    void Initialise(bool bAvecCles);
    void DefinitMenu(CTStringView sMenu) const;

    // Shows that manifest, expanded just enough for each of the user's changes to be seen.
    void RemplitTableManifeste(CNoeudManifestAndroid manifeste);
    // None until the table has been filled.
    const std::optional<CNoeudManifestAndroid>& Manifeste() const { return m_Manifeste; }

    stLigneManifeste LitSelection();

    // After the caller has changed what the row shows or, for a node, has appended attributes or children to it.
    void ActualiseLigneManifeste(const stLigneManifeste& ligne);
    // Removes the row, those below it and what they show. The root stays.
    void SupprimeLigneManifeste(const stLigneManifeste& ligne);

private:
    stLigneManifeste LitLigneManifeste(int nLigne);
    void AjouteLigneManifeste(stLigneManifeste ligne, int nCle, int nParent, std::optional<int> nPosition = {});
    void AjouteEnfantsManifeste(const stLigneManifeste& ligne);
    void ActualiseNomAndroid(const stLigneManifeste& ligne);
    void EcritLigne(const stLigneManifeste& ligne) const;

    std::optional<CNoeudManifestAndroid> m_Manifeste;
    uint32_t m_nCouleurSurcharge = 0;
};

}  // namespace vxjava

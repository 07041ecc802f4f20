// The wizard's table of the permissions, or of the features, that the application declares. The choices are the
// truth: the table shows the entries that they list.
#pragma once

#include <functional>

#include "android/permissions/choices.h"
#include "ui/android/permissions/rows.h"

namespace vxjava {

class CTableCatalogue {
public:
    CTableCatalogue(const stNomsCatalogue& noms, CChoixCatalogue& choix) : m_Noms(noms), m_Choix(choix) {}

    // From scratch, in the order of the catalogue.
    void Remplit();
    // Touches only the rows whose entries have changed since the table showed `avant`.
    void Rafraichit(const CChoixCatalogue& avant);

    void AjouteParFenetre();
    // An entry that the project needs goes only when bConfirme, given its name, agrees.
    void SupprimeSelection(const std::function<bool(CTStringView)>& bConfirme);

private:
    void AjouteLigne(size_t nEntree);
    void ModifieLigne(size_t nEntree);
    void SupprimeLigne(size_t nEntree);
    void Trie();

    const stNomsCatalogue& m_Noms;
    CChoixCatalogue& m_Choix;
};

}  // namespace vxjava

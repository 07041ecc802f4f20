/*
 * Keeps the table's rows in step with the choices, which the methods here change together with the
 * rows. Rows and entries are matched through the hidden entry column and not by position, since
 * sorting and deleting move rows while an entry's index stays the same.
 */
#include "ui/android/permissions/catalogue_table.h"

#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "hostapi/windows/windows.h"
#include "ui/android/permissions/add_window.h"

namespace vxjava {

void CTableCatalogue::Remplit() {
    VideTable(m_Noms.sTable);
    const CAffichageSuspendu suspension(m_Noms.sTable);
    for (size_t nEntree = 0; nEntree < m_Choix.Catalogue().size(); ++nEntree) {
        if (m_Choix.bEstListee(nEntree)) AjouteLigne(nEntree);
    }
}

// Compares the two states entry by entry: no longer listed removes the row, newly listed adds one,
// and listed in both rewrites it only if the need for it changed.
void CTableCatalogue::Rafraichit(const CChoixCatalogue& avant) {
    bool bATrier = false;
    for (size_t nEntree = 0; nEntree < m_Choix.Catalogue().size(); ++nEntree) {
        if (!m_Choix.bEstListee(nEntree)) {
            if (avant.bEstListee(nEntree)) SupprimeLigne(nEntree);
        } else if (!avant.bEstListee(nEntree)) {
            AjouteLigne(nEntree);
            bATrier = true;
        } else if (m_Choix.bEstNecessaire(nEntree) != avant.bEstNecessaire(nEntree)) {
            ModifieLigne(nEntree);
        }
    }
    // One sort after the loop serves all the added rows; removals and rewrites ask for none.
    if (bATrier) Trie();
}

void CTableCatalogue::AjouteParFenetre() {
    CFenAjoutCatalogue fenetre(m_Noms, m_Choix, nHandleFenetreCourante());
    fenetre.LanceAssistantFenetre();
    if (fenetre.Entrees().empty()) return;

    const CAffichageSuspendu suspension(m_Noms.sTable);
    for (const size_t nEntree : fenetre.Entrees()) {
        // A cell that held a negative number arrives here as a huge index, and is skipped too.
        if (nEntree >= m_Choix.Catalogue().size()) continue;
        m_Choix.FixeListee(nEntree, true);
        AjouteLigne(nEntree);
    }
    Trie();
}

void CTableCatalogue::SupprimeSelection(const std::function<bool(CTStringView)>& bConfirme) {
    int nRang = 1;  // of the first selected row that has not been kept
    // Deleting a row takes it out of the selection, so the same rank then finds the next one. With
    // rows 3 and 5 selected, keeping 3 moves to rank 2, which is row 5; deleting 3 stays at rank
    // 1.
    for (int nLigne; (nLigne = nLigneSelectionnee(m_Noms.sTable, nRang)) > 0;) {
        const size_t nEntree = nEntreeDeLaLigne(m_Noms.sTable, nLigne);
        const bool bNecessaire = nEntree < m_Choix.Catalogue().size() && m_Choix.bEstNecessaire(nEntree);
        if (bNecessaire && !bConfirme(m_Choix.Catalogue()[nEntree].sNom)) {
            ++nRang;
        } else {
            m_Choix.FixeListee(nEntree, false);
            SupprimeLigneTable(m_Noms.sTable, nLigne);
        }
    }
}

void CTableCatalogue::AjouteLigne(size_t nEntree) {
    AjouteLigneCatalogue(sNomQualifie(m_Noms.sFenetreInterne, m_Noms.sProcedureAjout), m_Choix, nEntree);
}

void CTableCatalogue::ModifieLigne(size_t nEntree) {
    ExecuteProcedure(sNomQualifie(m_Noms.sFenetreInterne, m_Noms.sProcedureModification),
                     {static_cast<int>(nEntree), m_Choix.bEstNecessaire(nEntree)});
}

void CTableCatalogue::SupprimeLigne(size_t nEntree) {
    const int nLigne = nChercheLigneTable(sColonneEntree(m_Noms.sTable), static_cast<int>(nEntree));
    if (nLigne > 0) SupprimeLigneTable(m_Noms.sTable, nLigne);
}

void CTableCatalogue::Trie() {
    TrieTable(u'+' + sNomQualifie(m_Noms.sTable, u"Col_Libelle"));
}

}  // namespace vxjava

/*
 * Keeps a combo in step with a CListeCouleurs. Each combo entry carries its index in the list as
 * its value, and the selection is held only by the combo: the getters read that value back and
 * look it up in the list. The Selectionne methods go the other way, finding or adding the choice
 * in the list and then selecting the entry with that index.
 */
#include "ui/colours/chooser.h"

#include "hostapi/windows/controls.h"
#include "hostapi/windows/lists.h"
#include "hostapi/windows/services.h"
#include "support/messages/ide_language.h"
#include "ui/colours/combo_manager.h"
#include "ui/colours/entry_text.h"

namespace vxjava {

// The manager holds plain pointers to choosers, so the links have to go before the object does.
COptionCouleurEx::~COptionCouleurEx() {
    CManagerComboCouleur::Instance().Desenregistre(*this);
}

void COptionCouleurEx::Initialise(HFenetre hFenetre, std::uint32_t nOptions) {
    if (hFenetre != HFenetre::Aucune) CManagerComboCouleur::Instance().Enregistre(hFenetre, *this);
    Construit(nOptions);
}

void COptionCouleurEx::Construit(std::uint32_t nOptions) {
    stSourcesCouleurs sources{.tabProjet = ServicesDialogues().Couleurs().CouleursProjet(),
                              .bEnFrancais = bIDEEnFrancais()};
    // The palette is read again at each build, so SetPalette has no effect on the list until the
    // next one.
    if (m_pPalette) sources.tabPalette = m_pPalette->Elements();
    m_Liste.Construit(nOptions, sources);
    m_bModifie = false;
    RemplitCombo();
}

void COptionCouleurEx::RemplitCombo() const {
    // The list can be built before the combo exists; only the filling is skipped.
    if (!bElementExiste(m_sCombo)) return;
    VideListe(m_sCombo);
    for (int n = 0; n < m_Liste.nNombre(); ++n) AjouteEntreeListe(m_sCombo, sTexteEntree(m_Liste, n));
}

void COptionCouleurEx::Resynchronise(std::uint32_t nOptions) {
    // The selection is read first, because filling the combo again clears it and a rebuild can
    // change the indexes.
    const std::optional<int> nIndice = GetIndice();
    if (!nIndice) return Construit(nOptions);

    if (const std::optional<UstDEGRADE> degrade = GetDegrade()) {
        Construit(nOptions);
        // If the new options leave gradients out, the first end of the gradient is selected as a
        // single colour.
        return m_Liste.bOffre(kDegrades) ? SelectionneDegrade(*degrade) : SelectionneCouleur(degrade->nCouleur1);
    }

    // A copy, since a rebuild empties the vector that holds the entry. The pointer is not null:
    // the index is valid and gradients have returned above.
    const UstDOUBLECOULEUREx entree = *m_Liste.pCouleur(*nIndice);
    const bool bPalette = m_Liste.eClasse(*nIndice) == kCouleursPalette;
    nOptions != 0 && nOptions != m_Liste.nGetOptions() ? Construit(nOptions) : RemplitCombo();
    if (!bPalette) return SelectionneCouleurs(entree.couleurs);
    // A palette item is found again by its identifier, with the colour the palette gives it now.
    SelectionneDescription(CDescriptionCouleur(entree.couleurs.nCouleur1, entree.nIdentifiant));
}

void COptionCouleurEx::SelectionneCouleur(std::uint32_t nCouleur) {
    // Here kRVBAucun means no selection. Inside a pair, the list takes it as transparent.
    nCouleur == kRVBAucun ? DeselectionneListe(m_sCombo) : SelectionneCouleurs({nCouleur, nCouleur});
}

void COptionCouleurEx::SelectionneCouleurs(UstDOUBLECOULEUR couleurs) {
    Selectionne(nChercheOuAjoute(couleurs));
}

void COptionCouleurEx::SelectionneDegrade(const UstDEGRADE& degrade) {
    // No index shifts, so the combo only gains its last entry.
    Selectionne(m_Liste.nChercheOuAjoute(degrade));
}

void COptionCouleurEx::SelectionneDescription(CDescriptionCouleur description) {
    description.SetPalette(m_pPalette);
    Selectionne(nChercheOuAjoute(description));
}

void COptionCouleurEx::Selectionne(int nIndice) const {
    int nEntree = nChercheEntreeListeEntier(m_sCombo, nIndice);
    if (nEntree == kAucuneLigne) {
        AjouteEntreeListe(m_sCombo, sTexteEntree(m_Liste, nIndice));
        // Combo entries count from 1 and list indexes from 0, so the entry just added at the end
        // has the count as its number.
        nEntree = nNombreEntreesListe(m_sCombo);
    }
    SelectionneEntreeListe(m_sCombo, nEntree);
    EcritPropriete(m_sCombo, EProprieteElement::Bulle, sBulleCouleur(m_Liste.Couleurs(nIndice).nCouleur1));
}

std::optional<int> COptionCouleurEx::GetIndice() const {
    const int nEntree = nIndiceSelection(m_sCombo);
    return nEntree == kAucuneLigne ? std::nullopt : m_Liste.Indice(LitValeurElementInd(m_sCombo, nEntree));
}

std::optional<UstDOUBLECOULEUR> COptionCouleurEx::GetCouleurs() const {
    const std::optional<int> nIndice = GetIndice();
    return nIndice ? std::optional(m_Liste.Couleurs(*nIndice)) : std::nullopt;
}

std::optional<UstDEGRADE> COptionCouleurEx::GetDegrade() const {
    // Without a selection, -1 lies outside both ranges of the list and gives null.
    const UstCOULDEGRADEDESC* pEntree = m_Liste.pDegrade(GetIndice().value_or(-1));
    return pEntree ? std::optional(pEntree->degrade) : std::nullopt;
}

std::uint64_t COptionCouleurEx::nGetIdentifiant() const {
    const UstDOUBLECOULEUREx* pEntree = m_Liste.pCouleur(GetIndice().value_or(-1));
    return pEntree ? pEntree->nIdentifiant : kSansIdentifiant;
}

}  // namespace vxjava

// Turns a combo into a chooser of colours and gradients. Selecting something that is not listed adds it.
//
// A window builds its choosers before it opens and initialises them once it exists. It also routes the events of
// the combo's popup through TransmetAuPopup, and tells CManagerComboCouleur when the user has changed the combo.
#pragma once

#include "ui/colours/colour_list.h"

namespace vxjava {

class COptionCouleurEx {
public:
    COptionCouleurEx(CTStringView sCombo, std::uint32_t nOptions) : m_sCombo(sCombo), m_Liste(nOptions) {}
    COptionCouleurEx(const COptionCouleurEx&) = delete;
    COptionCouleurEx& operator=(const COptionCouleurEx&) = delete;
    ~COptionCouleurEx();

    void SetPalette(std::shared_ptr<const IPaletteCouleurs> pPalette) { m_pPalette = std::move(pPalette); }
    // With 0, the options stay as they are.
    void Initialise(HFenetre hFenetre, std::uint32_t nOptions = 0);
    // Fills the combo again, and selects what was selected.
    void Resynchronise(std::uint32_t nOptions);

    const CTString& sGetNomCombo() const { return m_sCombo; }
    const CListeCouleurs& Liste() const { return m_Liste; }
    // Something was added since the list was built.
    bool bEstModifie() const { return m_bModifie; }
    void MarqueModifie() { m_bModifie = true; }

    // kRVBAucun clears the selection.
    void SelectionneCouleur(std::uint32_t nCouleur);
    void SelectionneCouleurs(UstDOUBLECOULEUR couleurs);
    void SelectionneDegrade(const UstDEGRADE& degrade);
    void SelectionneDescription(CDescriptionCouleur description);

    // Each is none without a selection. The colours of a gradient are its ends.
    std::optional<int> GetIndice() const;
    std::optional<UstDOUBLECOULEUR> GetCouleurs() const;
    std::optional<UstDEGRADE> GetDegrade() const;
    std::uint64_t nGetIdentifiant() const;

    // The index of the entry. Adding one leaves the combo without a selection.
    int nChercheOuAjoute(const auto& choix) {
        const int nAvant = m_Liste.nNombre();
        const int nIndice = m_Liste.nChercheOuAjoute(choix);
        if (m_Liste.nNombre() != nAvant) {
            MarqueModifie();
            RemplitCombo();
        }
        return nIndice;
    }

private:
    void Construit(std::uint32_t nOptions);
    void RemplitCombo() const;
    void Selectionne(int nIndice) const;

    CTString m_sCombo;
    CListeCouleurs m_Liste;
    std::shared_ptr<const IPaletteCouleurs> m_pPalette;
    bool m_bModifie = false;
};

}  // namespace vxjava

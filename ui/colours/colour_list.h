// The entries of a colour chooser, without any window: the colours, then the gradients, in one range of indexes
// from 0. Adding a colour therefore shifts the index of every gradient. What is added outlives a rebuild.
#pragma once

#include "ui/colours/catalogue.h"
#include "ui/colours/colour_description.h"

namespace vxjava {

// A single colour, or a colour and its shade.
struct UstDOUBLECOULEUREx {
    UstDOUBLECOULEUR couleurs;
    std::uint32_t nGenre;  // an EOptionCouleur
    CTString sLibelle = {};
    std::uint64_t nIdentifiant = kSansIdentifiant;
};

struct UstCOULDEGRADEDESC {
    CTString sNom;
    UstDEGRADE degrade;
};

// What a list is built from, beside the catalogue.
struct stSourcesCouleurs {
    std::vector<IPaletteCouleurs::stElement> tabPalette = {};
    std::vector<stCouleurProjet> tabProjet = {};
    bool bEnFrancais = true;
};

class CListeCouleurs {
public:
    explicit CListeCouleurs(std::uint32_t nOptions) : m_nOptions(nOptions) {}

    // With 0, the options stay as they are.
    void Construit(std::uint32_t nOptions, const stSourcesCouleurs& sources);

    std::uint32_t nGetOptions() const { return m_nOptions; }
    bool bOffre(std::uint32_t nOptions) const { return (m_nOptions & nOptions) != 0; }

    int nNombreCouleurs() const { return static_cast<int>(m_tabCouleurs.size()); }
    int nNombre() const { return nNombreCouleurs() + static_cast<int>(m_tabDegrades.size()); }
    // The index that a control holds as its value; none when it is that of no entry.
    std::optional<int> Indice(CTStringView sValeur) const;
    // Null when the index is not of that sort.
    const UstDOUBLECOULEUREx* pCouleur(int nIndice) const;
    const UstCOULDEGRADEDESC* pDegrade(int nIndice) const;
    // These two need the index of an entry. A gradient's colours are its ends.
    UstDOUBLECOULEUR Couleurs(int nIndice) const;
    EOptionCouleur eClasse(int nIndice) const;

    std::optional<int> Cherche(const UstDEGRADE& degrade) const;
    // A colour paired with its own shade is found as the single colour.
    int nChercheOuAjoute(UstDOUBLECOULEUR couleurs);
    int nChercheOuAjoute(const CDescriptionCouleur& description);
    int nChercheOuAjoute(const UstDEGRADE& degrade);

private:
    void AjouteNommees(std::span<const stCouleurNommee> couleurs, EOptionCouleur eGenre);
    void AjouteUnie(std::uint32_t nCouleur, std::uint32_t nGenre, CTString sLibelle,
                    std::uint64_t nIdentifiant = kSansIdentifiant);
    void AjoutePaires();
    void AjouteCouleursUtilisateur();
    void AjouteDegrades(bool bEnFrancais);
    std::optional<int> Cherche(UstDOUBLECOULEUR couleurs, std::uint64_t nIdentifiant = kSansIdentifiant) const;
    int nChercheOuAjoute(UstDOUBLECOULEUR couleurs, std::uint64_t nIdentifiant);

    std::uint32_t m_nOptions;
    std::vector<UstDOUBLECOULEUREx> m_tabCouleurs;
    int m_nElementsPalette = 0;  // they come first
    std::vector<UstCOULDEGRADEDESC> m_tabDegrades;
    std::vector<UstDOUBLECOULEUR> m_tabCouleursUtilisateur;
    std::vector<UstDEGRADE> m_tabDegradesUtilisateur;
};

// Either of the two values that mean it.
constexpr bool bEstTransparente(std::uint32_t nCouleur) {
    return nCouleur == kCouleurTransparente || nCouleur == kRVBAucun;
}

}  // namespace vxjava

/*
 * Builds the entries of a chooser in two vectors and translates between indexes and entries.
 * Construit empties both and fills them from the palette, the project, the catalogue and the
 * user's additions, as the options allow. The nChercheOuAjoute overloads return an existing entry
 * or append one. They also record the user's colours and gradients in two further vectors, which
 * Construit reads but does not clear.
 */
#include "ui/colours/colour_list.h"

#include "ui/colours/messages.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kCouleur3DClair = 0xF1000000;
constexpr std::uint32_t kCouleur3DFonce = 0xF3000000;
constexpr std::uint32_t kCouleurFondMDI = 0xF7800000;

// Added to the number of a project colour, it keeps the identifier apart from those of a palette.
constexpr std::uint64_t kIdentifiantProjet = std::uint64_t{1} << 32;

// An RGB colour is darkened twice, any other value once. The result serves to recognise a pair
// made of a colour and its own shade.
std::uint32_t nOmbre(std::uint32_t nCouleur) {
    const std::uint32_t nSombre = CouleurAssombrie(nCouleur);
    return bEstCouleurRVB(nCouleur) ? CouleurAssombrie(nSombre) : nSombre;
}

// Cherche compares exact values, so both forms of transparent have to become one before a search.
std::uint32_t nCanonique(std::uint32_t nCouleur) {
    return bEstTransparente(nCouleur) ? kCouleurTransparente : nCouleur;
}

}  // namespace

void CListeCouleurs::Construit(std::uint32_t nOptions, const stSourcesCouleurs& sources) {
    if (nOptions != 0) m_nOptions = nOptions;
    m_tabCouleurs.clear();
    m_tabDegrades.clear();

    if (bOffre(kCouleursPalette)) {
        for (const auto& [nIdentifiant, nCouleur, sNom] : sources.tabPalette) {
            // An identifier without a place gets category 0 as its kind, but is listed all the
            // same.
            AjouteUnie(nCouleur, PlacePalette(nIdentifiant).nCategorie, sNom, nIdentifiant);
        }
    }
    // Has to be taken before anything else is added: eClasse treats each index below it as a
    // palette item.
    m_nElementsPalette = nNombreCouleurs();

    if (bOffre(kChoixNonDefini)) {
        AjouteUnie(kCouleurIndefinie, kChoixNonDefini, Formate(u"\033CG(\036{0}\036)", msg::kLibelleNonDefini()));
    }
    if (bOffre(kCouleursSysteme)) AjouteNommees(CouleursSysteme(), kCouleursSysteme);
    if (bOffre(kFondMDI)) AjouteUnie(kCouleurFondMDI, kFondMDI, msg::kLibelleFondMDI());
    if (bOffre(kChoixTransparent)) AjouteUnie(kCouleurTransparente, kChoixTransparent, msg::kLibelleTransparent());

    const bool bAjouts = bOffre(kCouleursAjoutees | kCouleursProjet);
    if (bAjouts) {
        for (const auto& [nCouleur, sNom, nNumero] : sources.tabProjet) {
            // Number 5 gets the identifier 4294967301. A search without an identifier passes over
            // these entries, so a project colour and a standard one of equal value stay separate.
            AjouteUnie(nCouleur, kCouleursAjoutees, sNom, kIdentifiantProjet + nNumero);
        }
    }
    if (bOffre(kCouleursStandard)) AjouteNommees(CouleursStandard(), kCouleursStandard);
    if (bOffre(kPairesCouleurs)) AjoutePaires();
    // Comes after the standard colours and the pairs, because it skips what is already listed.
    // Earlier, it would let the same colour appear twice.
    if (bAjouts) AjouteCouleursUtilisateur();
    if (bOffre(kDegrades)) AjouteDegrades(sources.bEnFrancais);
}

void CListeCouleurs::AjouteNommees(std::span<const stCouleurNommee> couleurs, EOptionCouleur eGenre) {
    for (const stCouleurNommee& couleur : couleurs) AjouteUnie(couleur.nCouleur, eGenre, couleur.nom());
}

void CListeCouleurs::AjouteUnie(std::uint32_t nCouleur, std::uint32_t nGenre, CTString sLibelle,
                                std::uint64_t nIdentifiant) {
    m_tabCouleurs.push_back({{nCouleur, nCouleur}, nGenre, std::move(sLibelle), nIdentifiant});
}

void CListeCouleurs::AjoutePaires() {
    // The raised and sunken system pairs need both options, pairs and system colours.
    if (bOffre(kCouleursSysteme)) {
        m_tabCouleurs.push_back({{kCouleur3DClair, kCouleur3DFonce}, kPairesCouleurs, msg::kLibelleBosseSysteme()});
        m_tabCouleurs.push_back({{kCouleur3DFonce, kCouleur3DClair}, kPairesCouleurs, msg::kLibelleCreuxSysteme()});
    }
    for (const auto& [nClaire, nSombre] : PairesCouleurs()) {
        m_tabCouleurs.push_back({{nSombre, nClaire}, kPairesCouleurs});
        m_tabCouleurs.push_back({{nClaire, nSombre}, kPairesCouleurs});
    }
}

void CListeCouleurs::AjouteCouleursUtilisateur() {
    for (const UstDOUBLECOULEUR& couleurs : m_tabCouleursUtilisateur) {
        // A pair added by the user stays recorded while pairs are not offered, and is listed again
        // by a build that offers them.
        const bool bOfferte = couleurs.bUnie() || bOffre(kPairesCouleurs);
        if (bOfferte && !Cherche(couleurs)) m_tabCouleurs.push_back({couleurs, kCouleursAjoutees});
    }
}

void CListeCouleurs::AjouteDegrades(bool bEnFrancais) {
    for (const auto& [sFrancais, sAnglais, degrade] : DegradesPredefinis()) {
        m_tabDegrades.push_back({CTString(bEnFrancais ? sFrancais : sAnglais), degrade});
    }
    for (const UstDEGRADE& degrade : m_tabDegradesUtilisateur) m_tabDegrades.push_back({u"", degrade});
}

std::optional<int> CListeCouleurs::Indice(CTStringView sValeur) const {
    // The range is checked on 64 bits, before the cast. Cast first, 4294967296 would become 0 and
    // pass for the first entry.
    const std::int64_t nIndice = LitEntier(sValeur).value_or(-1);
    return nIndice >= 0 && nIndice < nNombre() ? std::optional(static_cast<int>(nIndice)) : std::nullopt;
}

const UstDOUBLECOULEUREx* CListeCouleurs::pCouleur(int nIndice) const {
    return nIndice >= 0 && nIndice < nNombreCouleurs() ? &m_tabCouleurs[nIndice] : nullptr;
}

const UstCOULDEGRADEDESC* CListeCouleurs::pDegrade(int nIndice) const {
    // With the 30 standard colours and the 20 predefined gradients, indexes 30 to 49 are gradients
    // and 30 is the first of them.
    return nIndice >= nNombreCouleurs() && nIndice < nNombre() ? &m_tabDegrades[nIndice - nNombreCouleurs()] : nullptr;
}

UstDOUBLECOULEUR CListeCouleurs::Couleurs(int nIndice) const {
    const UstCOULDEGRADEDESC* pEntree = pDegrade(nIndice);
    if (!pEntree) return m_tabCouleurs[nIndice].couleurs;
    return {pEntree->degrade.nCouleur1, pEntree->degrade.nCouleur2};
}

// Goes by the value and position of the entry, not by its nGenre: a plain RGB colour added by the
// user is classed as kCouleursStandard. The order of the tests counts, as a transparent palette
// item is classed as transparent.
EOptionCouleur CListeCouleurs::eClasse(int nIndice) const {
    if (pDegrade(nIndice)) return kDegrades;
    const UstDOUBLECOULEUR couleurs = Couleurs(nIndice);
    if (bEstTransparente(couleurs.nCouleur1)) return kChoixTransparent;
    if (couleurs.nCouleur1 == kCouleurAutomatique) return kChoixAutomatique;
    if (couleurs.nCouleur1 == kCouleurIndefinie) return kChoixNonDefini;
    if (nIndice < m_nElementsPalette) return kCouleursPalette;
    if (!couleurs.bUnie()) return kPairesCouleurs;
    return bEstCouleurRVB(couleurs.nCouleur1) ? kCouleursStandard : kCouleursSysteme;
}

std::optional<int> CListeCouleurs::Cherche(UstDOUBLECOULEUR couleurs, std::uint64_t nIdentifiant) const {
    for (int n = 0; n < nNombreCouleurs(); ++n) {
        // The order within a pair matters, and so does the identifier: a palette item does not
        // match the same colour without one.
        if (m_tabCouleurs[n].couleurs == couleurs && m_tabCouleurs[n].nIdentifiant == nIdentifiant) return n;
    }
    return std::nullopt;
}

std::optional<int> CListeCouleurs::Cherche(const UstDEGRADE& degrade) const {
    for (int n = nNombreCouleurs(); n < nNombre(); ++n) {
        // Both sides are normalised, since a predefined gradient is stored as the catalogue gives
        // it.
        if (pDegrade(n)->degrade.Normalise() == degrade.Normalise()) return n;
    }
    return std::nullopt;
}

int CListeCouleurs::nChercheOuAjoute(UstDOUBLECOULEUR couleurs) {
    const std::uint32_t nCouleur = couleurs.nCouleur1;
    if (!bEstTransparente(nCouleur) && nCouleur != kCouleurAutomatique && couleurs.nCouleur2 == nOmbre(nCouleur)) {
        // If the single colour is not listed, the pair itself is searched for and added below.
        if (const std::optional<int> nUnie = Cherche(UstDOUBLECOULEUR{nCouleur, nCouleur})) return *nUnie;
    }
    return nChercheOuAjoute(couleurs, kSansIdentifiant);
}

int CListeCouleurs::nChercheOuAjoute(const CDescriptionCouleur& description) {
    const std::uint32_t nCouleur = description.nGetCouleur();
    return nChercheOuAjoute({nCouleur, nCouleur}, description.nGetIdentifiant());
}

int CListeCouleurs::nChercheOuAjoute(UstDOUBLECOULEUR couleurs, std::uint64_t nIdentifiant) {
    // A colour with an identifier is left as it is, because Construit also stores those unchanged.
    if (nIdentifiant == kSansIdentifiant) couleurs = {nCanonique(couleurs.nCouleur1), nCanonique(couleurs.nCouleur2)};
    if (const std::optional<int> nIndice = Cherche(couleurs, nIdentifiant)) return *nIndice;

    // A colour with an identifier is not recorded as the user's. After a rebuild it is listed only
    // if its source supplies it again.
    if (nIdentifiant == kSansIdentifiant) m_tabCouleursUtilisateur.push_back(couleurs);
    m_tabCouleurs.push_back({couleurs, kCouleursAjoutees, {}, nIdentifiant});
    // Lets a rebuild that keeps the options list the colour again. The same option also brings in
    // the project's colours.
    m_nOptions |= kCouleursAjoutees;
    return nNombreCouleurs() - 1;
}

// Unlike the addition of a colour, this leaves the options alone, so a rebuild without kDegrades
// does not list the gradient.
int CListeCouleurs::nChercheOuAjoute(const UstDEGRADE& degrade) {
    if (const std::optional<int> nIndice = Cherche(degrade)) return *nIndice;
    m_tabDegradesUtilisateur.push_back(degrade.Normalise());
    m_tabDegrades.push_back({u"", degrade.Normalise()});
    return nNombre() - 1;
}

}  // namespace vxjava

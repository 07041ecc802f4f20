/*
 * Computes where the elements of the popup go, without touching the window: measured boxes come
 * in, and adjusted boxes go out with the height to take off. CTassement visits the groups from top
 * to bottom and keeps a running reduction. A group that goes adds its height to it, and a group
 * that stays moves up by what has been saved above it. The order of kGroupes must therefore be
 * that of the drawing.
 */
#include "ui/colours/popup_layout.h"

#include <algorithm>
#include <utility>

#include "ui/colours/catalogue.h"
#include "ui/colours/gradient_window.h"

namespace vxjava {
namespace {

constexpr CTStringView kBoutonProjet = u"BTN_PlusProjet";
constexpr CTStringView kBoutonDegrades = u"BTN_PlusDegrades";

// A group with fewer than two content elements leaves the other names empty. ElementsMiseEnPage
// removes them from what is measured.
struct stGroupe {
    EOptionCouleur eOption;
    CTStringView sNom;
    CTStringView sLibelle;  // at its top
    std::array<CTStringView, 2> tabContenu;
};

// From top to bottom.
constexpr stGroupe kGroupes[] = {
    {kCouleursPalette, u"GR_Palette", u"LIB_Palette", {}},
    {kCouleursAjoutees, u"GR_CouleursCtx", u"LIB_Ctx", {kZoneAjouts, kZonePaires}},
    {kCouleursStandard, u"GR_CouleursStd", u"LIB_Std", {kZoneStandard, u"BTN_PlusCouleurs"}},
    {kCouleursSysteme, u"GR_CouleursSys", u"LIB_Sys", {kZoneSysteme}},
    {kChoixTransparent, u"GR_Transparent", u"LIB_Transparent", {kCaseTransparent}},
    {kChoixAutomatique, u"GR_Automatique", u"LIB_Automatique", {kCaseAutomatique}},
    {kChoixNonDefini, u"GR_NonDefini", u"LIB_NonDefini", {kCaseNonDefini}},
    {kDegrades, u"GR_Degrades", u"LIB_Degrade", {kZoneDegrades, kBoutonDegrades}},
};

// Walks down the popup, and adds up the height that it saves on the way.
class CTassement {
public:
    CTassement(std::map<CTStringView, stBoite> boites, const stContenuPopup& contenu)
        : m_Page{std::move(boites)}, m_Contenu(contenu) {}

    // Usable once, on a temporary, because the result is moved out of the object.
    stMiseEnPagePopup Calcule() && {
        for (std::size_t n = 0; n < std::size(kGroupes); ++n) bUtile(kGroupes[n]) ? Garde(kGroupes[n]) : Retire(n);
        return std::move(m_Page);
    }

private:
    bool bOffre(EOptionCouleur eOption) const { return (m_Contenu.nOptions & eOption) != 0; }
    bool bExiste(CTStringView sElement) const { return m_Page.boites.contains(sElement); }

    // What is done to an element that the popup lacks is lost.
    stBoite& Boite(CTStringView sElement) { return bExiste(sElement) ? m_Page.boites[sElement] : m_Absente = {}; }
    int nBas(CTStringView sElement) { return Boite(sElement).nY + Boite(sElement).nHauteur; }

    bool bUtile(const stGroupe& groupe) const {
        switch (groupe.eOption) {
            // A popup without the palette group counts as needing it. Retire would otherwise
            // measure from an absent label at 0 and take everything above the next label for a
            // saving.
            case kCouleursPalette: return !bExiste(groupe.sNom) || (bOffre(kCouleursPalette) && m_Contenu.nPalette > 0);
            // The group stays even with no added colours when the project's colours are offered.
            case kCouleursAjoutees: return m_Contenu.nAjouts > 0 || m_Contenu.nPaires > 0 || bOffre(kCouleursProjet);
            default: return bOffre(groupe.eOption);
        }
    }

    void Retire(std::size_t nGroupe) {
        const bool bDernier = nGroupe + 1 == std::size(kGroupes);
        // Heights run from label to label: labels at 100 and 160 save 60. The next label still has
        // its original position, since its group has not been visited. The last group has none
        // below it and ends at its button.
        const int nFin = bDernier ? nBas(kBoutonDegrades) : Boite(kGroupes[nGroupe + 1].sLibelle).nY;
        m_Page.nReduction += nFin - Boite(kGroupes[nGroupe].sLibelle).nY;
        Boite(kGroupes[nGroupe].sNom).bVisible = false;
    }

    void Garde(const stGroupe& groupe) {
        // The group moves by the savings above it before its own adjustments add to the total,
        // which then apply to the groups below.
        Boite(groupe.sLibelle).nY -= m_Page.nReduction;
        for (const CTStringView sElement : groupe.tabContenu) Boite(sElement).nY -= m_Page.nReduction;
        if (groupe.eOption == kCouleursAjoutees) AjusteAjouts();
        if (groupe.eOption == kDegrades) AjusteDegrades();
    }

    // Answers the height that it frees.
    int nMasqueZone(CTStringView sZone) {
        constexpr int kEntreZones = 3;
        Boite(sZone).bVisible = false;
        return Boite(sZone).nHauteur + kEntreZones;
    }

    void AjusteAjouts() {
        constexpr int kParLigne = 16, kHauteurLigne = 16, kHauteurUneLigne = 18, kHauteurGardee = 14;
        constexpr int kAjoutsJusquAuBouton = 29;
        const bool bProjet = bOffre(kCouleursProjet);

        int nGain = 0;
        if (m_Contenu.nAjouts == 0 && !bProjet) {
            nGain = nMasqueZone(kZoneAjouts);
        } else if (m_Contenu.nAjouts <= kParLigne) {
            // Up to 16 colours fit on one line. A looper 50 high becomes 18, and counts for 50 -
            // 14 = 36.
            nGain = std::exchange(Boite(kZoneAjouts).nHauteur, kHauteurUneLigne) - kHauteurGardee;
        }
        // Garde has already moved the pairs by the savings above the group, so only the gain made
        // inside it remains to be applied.
        Boite(kZonePaires).nY -= nGain;
        m_Page.nReduction += nGain;

        if (bProjet || m_Contenu.nAjouts >= kParLigne) {
            Boite(kBoutonProjet).nY -= nGain + (m_Contenu.nAjouts < kAjoutsJusquAuBouton ? kHauteurLigne : 0);
            Boite(kBoutonProjet).bVisible = true;
        }
        m_Page.bLibelleProjet = bProjet;

        if (m_Contenu.nPaires > 0) return;
        m_Page.nReduction += nMasqueZone(kZonePaires);
        if (bProjet && bExiste(kBoutonProjet)) m_Page.nReduction += Boite(kZonePaires).nY - nBas(kBoutonProjet);
    }

    void AjusteDegrades() {
        // The looper is drawn with two full lines, and a third that it shares with the button.
        constexpr int kParLigne = 8, kLignesPleines = 2, kAvantLeBouton = 5, kHauteurLigne = 32;
        // 21 gradients add no line, 22 add one because the sixth on the third line no longer fits
        // beside the button, and 30 add two: one full line and one for the remaining six.
        const int nLignes = std::max(0, m_Contenu.nDegrades / kParLigne - kLignesPleines) +
                            (m_Contenu.nDegrades % kParLigne > kAvantLeBouton ? 1 : 0);
        Boite(kZoneDegrades).nHauteur += nLignes * kHauteurLigne;
        Boite(kBoutonDegrades).nY += nLignes * kHauteurLigne;
        // Taken off the reduction, as the popup grows. This is the last group, so nothing below
        // has to move.
        m_Page.nReduction -= nLignes * kHauteurLigne;
    }

    stMiseEnPagePopup m_Page;
    stContenuPopup m_Contenu;
    // Set back to zeros at each search for a missing element, so that a write to one is never read
    // for another.
    stBoite m_Absente;
};

}  // namespace

std::vector<CTStringView> ElementsMiseEnPage() {
    // The project button belongs to no group, and has to be added by hand to be measured.
    std::vector<CTStringView> tabElements{kBoutonProjet};
    for (const stGroupe& groupe : kGroupes) {
        tabElements.insert(tabElements.end(),
                           {groupe.sNom, groupe.sLibelle, groupe.tabContenu[0], groupe.tabContenu[1]});
    }
    std::erase(tabElements, CTStringView());
    return tabElements;
}

stMiseEnPagePopup CalculeMiseEnPage(std::map<CTStringView, stBoite> boites, const stContenuPopup& contenu) {
    return CTassement(std::move(boites), contenu).Calcule();
}

}  // namespace vxjava

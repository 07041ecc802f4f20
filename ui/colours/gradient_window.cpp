/*
 * Shows a gradient in the controls of a dialog and reads it back when the user confirms. The
 * gradients of an optional list are offered as models in a looper, whose filling is shared with
 * the colour popup. The controls hold the work in progress, and m_Degrade changes only on OK.
 */
#include "ui/colours/gradient_window.h"

#include <algorithm>

#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/tables.h"
#include "ui/colours/colour_list.h"

namespace vxjava {
namespace {

constexpr CTStringView kNombreCouleurs = u"gnModeXCouleurs";
constexpr CTStringView kAngle = u"SAI_ANGLE";
constexpr CTStringView kImage1 = u"IMG_Image1";
constexpr CTStringView kImage2 = u"IMG_Image2";

// Row n holds the controls of tabEtapes[n], so the two must keep the same order and size.
constexpr struct {
    CTStringView sImage;
    CTStringView sDistance;
} kEtapes[] = {{u"IMG_Image3", u"SAI_DistanceCoul1A2"}, {u"IMG_Image4", u"SAI_DistanceCoul1A3"}};

void Affiche(const UstDEGRADE& degrade) {
    EcritValeurElementEntier(u"POT_Potentiomètre1", degrade.nCouleurs);
    EcritValeurElementEntier(kNombreCouleurs, degrade.nCouleurs);
    EcritCouleurFond(kImage1, degrade.nCouleur1);
    EcritCouleurFond(kImage2, degrade.nCouleur2);
    EcritValeurElementEntier(kAngle, degrade.nAngle);
    // With two colours neither step is written, and their controls keep what they had.
    for (std::size_t n = 0; n < std::size(kEtapes) && degrade.bUtiliseEtape(n); ++n) {
        EcritValeurElementEntier(kEtapes[n].sDistance, degrade.tabEtapes[n].nDistance);
        EcritCouleurFond(kEtapes[n].sImage, degrade.tabEtapes[n].nCouleur);
    }
}

UstDEGRADE DegradeSaisi() {
    UstDEGRADE degrade{nLitValeurElementEntier(kNombreCouleurs), nLitCouleurFond(kImage1), nLitCouleurFond(kImage2),
                       nLitValeurElementEntier(kAngle)};
    // Clamped before the loop, since bUtiliseEtape depends on the count: 0 becomes 2, and 7
    // becomes 4. Steps beyond the count keep their defaults, as in the normalised form.
    degrade.nCouleurs = std::clamp(degrade.nCouleurs, UstDEGRADE::kCouleursMin, UstDEGRADE::kCouleursMax);
    for (std::size_t n = 0; n < std::size(kEtapes) && degrade.bUtiliseEtape(n); ++n) {
        degrade.tabEtapes[n] = {nLitCouleurFond(kEtapes[n].sImage), nLitValeurElementEntier(kEtapes[n].sDistance)};
    }
    return degrade;
}

}  // namespace

// Gradients come after the colours in the list's numbering. The procedure receives that full
// index, not the rank among the gradients, along with both steps even when the gradient does not
// use them.
void RemplitZoneDegrades(const CListeCouleurs& liste) {
    for (int nIndice = liste.nNombreCouleurs(); nIndice < liste.nNombre(); ++nIndice) {
        const auto& [sNom, degrade] = *liste.pDegrade(nIndice);
        const auto& [etape3, etape4] = degrade.tabEtapes;
        ExecuteProcedure(u"AjouteDégradéPredefini",
                         {sNom, static_cast<int>(degrade.nCouleur1), static_cast<int>(degrade.nCouleur2),
                          degrade.nAngle, static_cast<int>(etape3.nCouleur), etape3.nDistance,
                          static_cast<int>(etape4.nCouleur), etape4.nDistance, nIndice});
    }
}

// pListe may be null, which offers no models. The pointer is kept, so the list must outlive the
// window.
CFFondDegrade::CFFondDegrade(const CListeCouleurs* pListe, const std::optional<UstDEGRADE>& degrade, HFenetre hParent)
    : CVXDialogPilot(u"FondDegrade", hParent), m_pListe(pListe), m_Degrade(degrade) {
    AjouteEvenements({
        {u"OnSelCouleur1", [this] { ChoisitCouleur(kImage1); }},
        {u"OnSelCouleur2", [this] { ChoisitCouleur(kImage2); }},
        {u"OnSelCouleur3", [this] { ChoisitCouleur(kEtapes[0].sImage); }},
        {u"OnSelCouleur4", [this] { ChoisitCouleur(kEtapes[1].sImage); }},
    });
}

void CFFondDegrade::OnInit() {
    if (m_pListe) AfficheModeles();
    if (m_Degrade) Affiche(*m_Degrade);
    CVXDialogPilot::OnInit();
}

void CFFondDegrade::AfficheModeles() const {
    RemplitZoneDegrades(*m_pListe);
    const int nPremier = m_pListe->nNombreCouleurs();
    // Without a gradient, or with one that is not in the list, the first model is selected.
    const int nIndice = m_Degrade ? m_pListe->Cherche(*m_Degrade).value_or(nPremier) : nPremier;
    // Rows count from 1: with 20 colours, index 22 is row 3. A list without gradients has nothing
    // at nPremier, and no row is selected.
    if (m_pListe->pDegrade(nIndice)) SelectionneLigneZone(kZoneDegrades, nIndice - nPremier + 1);
}

void CFFondDegrade::OnOK() {
    m_Degrade = DegradeSaisi();
    CVXDialogPilot::OnOK();
}

void CFFondDegrade::ChoisitCouleur(CTStringView sImage) const {
    const auto choix = ServicesDialogues().Couleurs().ChoisitCouleur(nLitCouleurFond(sImage), pGetHwnd());
    // Cancelling leaves the swatch as it was and does not run OnChangeCouleurs.
    if (!choix) return;
    EcritCouleurFond(sImage, choix->nCouleur);
    ExecuteTraitement(u"OnChangeCouleurs", ETraitement::Procedure);
}

}  // namespace vxjava

/*
 * Copies three density paths from the caller's table into the fields on opening, and back on OK.
 * The same list of fields drives both directions, so a density added there is both read and
 * written.
 */
#include "ui/android/options/density_window.h"

#include "export/run/errors.h"
#include "hostapi/windows/controls.h"

namespace vxjava {
namespace {

// In the order of EUsageImage.
const struct {
    CMessage titre;
    CMessage groupe;
} kLibelles[] = {
    {{22612, u"Description de l'icône"}, {22613, u"Icônes :"}},
    {{22614, u"Description des logos"}, {22615, u"Logos :"}},
    {{22625, u"Descriptions des images de lancement"}, {22626, u"Images de lancement :"}},
};

constexpr struct {
    CTStringView sChamp;
    int nDensite;
} kChamps[] = {{u"Saisie_IconeLDPI", 120}, {u"Saisie_IconeMDPI", 160}, {u"Saisie_IconeHDPI", 240}};

}  // namespace

// The table and the places are held by reference and must outlive the window.
CFenIconeAlternative::CFenIconeAlternative(CTabImageDensite& images, const CLieuxDecides& lieux, HFenetre hParent,
                                           EUsageImage eUsage, EOrientationImage eOrientation)
    : CVXDialogPilot(u"FenIconeAlternative", hParent),
      m_Images(images),
      m_Lieux(lieux),
      m_eUsage(eUsage),
      m_eOrientation(eOrientation) {}

void CFenIconeAlternative::OnInit() {
    for (const auto& [sChamp, nDensite] : kChamps) {
        // Only an exact match for the density and orientation fills a field; otherwise it is left
        // empty.
        EcritValeurElement(sChamp, m_Images.GetImageExacte(nDensite, m_eOrientation).value_or(u""));
    }
    // The enum's value is the index: Lancement, 2, takes the third pair of labels.
    const auto& [titre, groupe] = kLibelles[static_cast<size_t>(m_eUsage)];
    AfficheElement(u"GR_InfoTaille", m_eUsage == EUsageImage::Icone);
    EcritValeurElement(u"Lib_Groupe", groupe.sTexte());
    EcritValeurElement(u"RadTitre", titre.sTexte());
    CVXDialogPilot::OnInit();
}

void CFenIconeAlternative::OnOK() {
    for (const auto& [sChamp, nDensite] : kChamps)
        m_Images.SetImage(LitValeurElement(sChamp), nDensite, m_eOrientation);
    // All three paths are stored first, because the check reads the table and not the fields.
    if (CXError erreur; !m_Images.bVerifieFichiers(m_Lieux, erreur)) {
        return AfficheMessageErreur(GetTexteErreurs(erreur));
    }
    CVXDialogPilot::OnOK();
}

}  // namespace vxjava

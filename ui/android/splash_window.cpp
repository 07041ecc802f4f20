/*
 * Lets the user edit a splash record through tables whose rows tie a flag, a member of the record,
 * a field and its two events. The constructor turns each row into a pair of event handlers, and
 * the overloads of Affiche, OnSaisie and OnEditeur do the work for a text row or an image row.
 * OnInit fills the window from the record. OnOK reads the boxes and the colour combos back into
 * it, and only then has the images checked, because that check works on the record itself.
 */
#include "ui/android/splash_window.h"

#include <functional>

#include "android/resources/image_field.h"
#include "export/run/errors.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/android/options/density_window.h"
#include "ui/colours/combo_manager.h"
#include "ui/colours/popup.h"
#include "ui/languages/label_editor.h"

namespace vxjava {
namespace {

using enum CSplashScreen::EDrapeau;

constexpr CTStringView kCases = u"INT_Std_Options";
// The position here is the number of the option in kCases: option 0 stands for kTitre and option 3
// for kLogo. OnInit and OnOK both go by index, so the order must stay that of the boxes in the
// window.
constexpr std::array kDrapeauxDesCases{kTitre, kVersion, kMessage, kLogo, kAnimation, kImage};

struct stChampTexte {
    CSplashScreen::EDrapeau eDrapeau;
    CTStringPL CSplashScreen::*pTexte;
    CTStringView sChamp;
    CTStringView sEvenementSaisie;
    CTStringView sEvenementEditeur;
};

constexpr stChampTexte kChampsTexte[] = {
    {kTitre, &CSplashScreen::Titre, u"SAI_Std_NomApp", u"OnSortieNomApp", u"OnML_NomAppli"},
    {kVersion, &CSplashScreen::Version, u"SAI_Std_Version", u"OnSortieVersion", u"OnML_Version"},
    {kMessage, &CSplashScreen::Message, u"SAI_Std_Message", u"OnSortieMessage", u"OnML_Message"},
};

// One image field. The two kImage rows share a flag and a set of images and differ by orientation,
// so a portrait and a landscape image live side by side in one CTabImageDensite.
struct stChampImage {
    CSplashScreen::EDrapeau eDrapeau;
    CTabImageDensite CSplashScreen::*pImages;
    EOrientationImage eOrientation;
    CTStringView sChamp;
    CTStringView sEvenementSaisie;
    CTStringView sEvenementEditeur;
};

constexpr stChampImage kChampsImage[] = {
    {kLogo, &CSplashScreen::Logo, EOrientationImage::Quelconque, u"SAI_Std_Logo", u"OnLogoChange", u"OnLogoAlternatif"},
    {kImage, &CSplashScreen::Image, EOrientationImage::Portrait, u"SAI_Image_Portrait", u"OnSplashPortChange",
     u"OnSplashPortAlternatif"},
    {kImage, &CSplashScreen::Image, EOrientationImage::Paysage, u"SAI_Image_Paysage", u"OnSplashLandChange",
     u"OnSplashLandAlternatif"},
};

void Affiche(const CSplashScreen& splash, const stChampTexte& champ) {
    AfficheNomApplication(splash.*champ.pTexte, champ.sChamp);
}

void OnSaisie(CSplashScreen& splash, const stChampTexte& champ) {
    (splash.*champ.pTexte).ModifieTousTextes(LitValeurElement(champ.sChamp));
}

void OnEditeur(CSplashScreen& splash, const stChampTexte& champ) {
    CFenLibMultilangue fenetre(splash.*champ.pTexte, nHandleFenetreCourante());
    // After any result other than Valide the field keeps the text it shows.
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) Affiche(splash, champ);
}

void Affiche(const CSplashScreen& splash, const stChampImage& champ, bool bRafraichir = true) {
    AfficheDansChamp(splash.*champ.pImages, champ.sChamp,
                     {.bRafraichir = bRafraichir, .eOrientation = champ.eOrientation});
}

void OnSaisie(CSplashScreen& splash, const stChampImage& champ) {
    (splash.*champ.pImages).SetImageOrientation(LitValeurElement(champ.sChamp), champ.eOrientation);
    // The value has just been read from this very field, so no refresh is asked for.
    Affiche(splash, champ, false);
}

void OnEditeur(CSplashScreen& splash, const CLieuxDecides& lieux, const stChampImage& champ) {
    // The flag decides the usage: the kLogo row gives Logo, both kImage rows give Lancement.
    const EUsageImage eUsage = champ.eDrapeau == kLogo ? EUsageImage::Logo : EUsageImage::Lancement;
    CFenIconeAlternative fenetre(splash.*champ.pImages, lieux, nHandleFenetreCourante(), eUsage, champ.eOrientation);
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) Affiche(splash, champ);
}

// Changes one flag and leaves the other bits alone: lowering 4 in 13 gives 9, and raising 4 in 9
// gives 13 again.
void FixeDrapeau(CSplashScreen& splash, std::uint32_t nDrapeau, bool bLeve) {
    splash.nDrapeaux = bLeve ? splash.nDrapeaux | nDrapeau : splash.nDrapeaux & ~nDrapeau;
}

// The record keeps its colours in one array, while UstDEGRADE has two colours and a list of
// stages. Colours 0 and 1 fill the former, colours 2 and 3 the stages, so position n belongs to
// colour n + 2. CopieDegrade has to write the same layout back.
UstDEGRADE VersDegrade(const CSplashScreen::stDegrade& fond) {
    const auto nRVB = [&](std::size_t n) { return nCouleurVersRVB(fond.tabCouleurs[n]); };
    const auto nPosition = [&](std::size_t n) { return static_cast<int>(fond.tabPositions[n]); };
    return UstDEGRADE{static_cast<int>(fond.nCouleurs),
                      nRVB(0),
                      nRVB(1),
                      static_cast<int>(fond.nAngle),
                      {{{nRVB(2), nPosition(0)}, {nRVB(3), nPosition(1)}}}}
        .Normalise();
}

void CopieDegrade(const UstDEGRADE& degrade, CSplashScreen::stDegrade& fond) {
    fond.nCouleurs = static_cast<std::uint32_t>(degrade.nCouleurs);
    fond.nAngle = static_cast<std::uint32_t>(degrade.nAngle);
    fond.tabCouleurs[0] = degrade.nCouleur1;
    fond.tabCouleurs[1] = degrade.nCouleur2;
    // Stops at the first unused stage, so entries of the record beyond it keep their former
    // values. The size is tested first, which keeps n inside the array.
    for (std::size_t n = 0; n < degrade.tabEtapes.size() && degrade.bUtiliseEtape(n); ++n) {
        fond.tabCouleurs[UstDEGRADE::kCouleursMin + n] = degrade.tabEtapes[n].nCouleur;
        fond.tabPositions[n] = static_cast<std::uint32_t>(degrade.tabEtapes[n].nDistance);
    }
}

}  // namespace

CFenOptionsSplashScreen::CFenOptionsSplashScreen(CSplashScreen& splash, const CLieuxDecides& lieux, HFenetre hParent)
    : CVXDialogPilot(u"FENOptionsSplashScreen", hParent), m_Splash(splash), m_Lieux(lieux) {
    // The handlers hold a reference to the row, not a copy. This works because the rows are
    // constants at namespace scope and outlast the window; a row built locally would be gone when
    // an event arrives.
    const auto Ecoute = [this](const auto& champ, std::function<void()> Editeur) {
        AjouteEvenements({{champ.sEvenementSaisie, [this, &champ] { OnSaisie(m_Splash, champ); }},
                          {champ.sEvenementEditeur, std::move(Editeur)}});
    };
    for (const stChampTexte& champ : kChampsTexte) Ecoute(champ, [this, &champ] { OnEditeur(m_Splash, champ); });
    for (const stChampImage& champ : kChampsImage)
        Ecoute(champ, [this, &champ] { OnEditeur(m_Splash, m_Lieux, champ); });

    AjouteEvenements({
        {u"OnCouleurFond", [this] { CManagerComboCouleur::Instance().NotifieModification(m_CouleurFond); }},
        {u"OnCouleurLibelle", [this] { CManagerComboCouleur::Instance().NotifieModification(m_CouleurTexte); }},
        {u"PopCoulInitDialog", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::InitPopup); }},
        {u"PopCoulFerme", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::FermePopup); }},
        {u"PopCoulPlusCouleur", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::PlusCouleurs); }},
        {u"PopCoulPlusDegrade", [this] { TransmetAuPopup(pGetHwnd(), &CPopupCouleur::PlusDegrades); }},
    });
}

void CFenOptionsSplashScreen::OnInit() {
    CVXDialogPilot::OnInit();
    for (const stChampTexte& champ : kChampsTexte) {
        if (m_Splash.nDrapeaux & champ.eDrapeau) Affiche(m_Splash, champ);
    }
    for (const stChampImage& champ : kChampsImage) {
        // One raised kImage fills both the portrait and the landscape field.
        if (m_Splash.nDrapeaux & champ.eDrapeau) Affiche(m_Splash, champ);
    }

    std::array<bool, kDrapeauxDesCases.size()> tabCases{};
    for (std::size_t n = 0; n < tabCases.size(); ++n) tabCases[n] = m_Splash.nDrapeaux & kDrapeauxDesCases[n];
    EcritOptions(kCases, tabCases);
    AfficheCouleurs();
}

void CFenOptionsSplashScreen::AfficheCouleurs() {
    m_CouleurFond.Initialise(pGetHwnd());
    m_CouleurTexte.Initialise(pGetHwnd());
    m_CouleurTexte.SelectionneCouleur(nCouleurVersRVB(m_Splash.nCouleurTexte));
    // kDegrade has no box of its own: it follows from the choice in the background combo, and
    // decides here which of the two stored backgrounds is shown.
    if (m_Splash.nDrapeaux & kDegrade) {
        m_CouleurFond.SelectionneDegrade(VersDegrade(m_Splash.Degrade));
    } else {
        m_CouleurFond.SelectionneCouleur(nCouleurVersRVB(m_Splash.nCouleurFond));
    }
}

void CFenOptionsSplashScreen::OnOK() {
    std::array<bool, kDrapeauxDesCases.size()> tabCases{};
    LitOptions(kCases, tabCases);
    for (std::size_t n = 0; n < tabCases.size(); ++n) FixeDrapeau(m_Splash, kDrapeauxDesCases[n], tabCases[n]);
    EnregistreCouleurs();

    CXError erreur;
    // A refusal returns before the base OnOK, so the dialog is not accepted.
    if (!m_Splash.bVerifieImages(m_Lieux, erreur)) return AfficheMessageErreur(GetTexteErreurs(erreur));
    CVXDialogPilot::OnOK();
}

// A combo without a selection, as after a stored "transparent", changes nothing.
void CFenOptionsSplashScreen::EnregistreCouleurs() {
    if (const auto texte = m_CouleurTexte.GetCouleurs()) m_Splash.nCouleurTexte = texte->nCouleur1;

    // A gradient is looked for first, a single colour only without one. The branch taken also sets
    // kDegrade to match, while the other kind of background keeps its old values in the record.
    if (const std::optional<UstDEGRADE> degrade = m_CouleurFond.GetDegrade()) {
        FixeDrapeau(m_Splash, kDegrade, true);
        CopieDegrade(*degrade, m_Splash.Degrade);
    } else if (const auto fond = m_CouleurFond.GetCouleurs()) {
        FixeDrapeau(m_Splash, kDegrade, false);
        m_Splash.nCouleurFond = fond->nCouleur1;
    }
}

}  // namespace vxjava

#include "android/settings/splash_screen.h"

#include "android/messages.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

constexpr uint32_t kVersionEnregistrement = 1;
constexpr size_t kCouleursSansPosition = 2;

// The stored order of a gradient. `champ` writes or reads one number.
template <class Degrade, class Champ>
void ParcourtDegrade(Degrade& degrade, Champ champ) {
    champ(degrade.nCouleurs);
    champ(degrade.tabCouleurs[0]);
    champ(degrade.tabCouleurs[1]);
    champ(degrade.nAngle);
    for (size_t n = kCouleursSansPosition; n < degrade.nCouleurs && n < degrade.tabCouleurs.size(); ++n) {
        champ(degrade.tabCouleurs[n]);
        champ(degrade.tabPositions[n - kCouleursSansPosition]);
    }
}

}  // namespace

void CSplashScreen::InitialiseNouveauProjet(const CListeLangue& langues) {
    constexpr uint32_t kGrisFonce = 0x656565, kGrisClair = 0xB4B4B4, kBlanc = 0xFFFFFF;

    eType = EType::Standard;
    nDrapeaux |= kTitre | kVersion | kMessage | kAnimation | kDegrade;
    Titre = CTStringPL::Uniforme(langues, u"#APPNAME#");
    Version = CTStringPL::Uniforme(langues, msg::kVersionSplash());
    Message = CTStringPL::Uniforme(langues, msg::kChargementEnCours());
    nCouleurTexte = kGrisFonce;
    Degrade = {.nCouleurs = 3, .tabCouleurs = {kGrisClair, kGrisClair, kBlanc}, .tabPositions = {50}, .nAngle = 90};
}

void CSplashScreen::SynchroniseLangues(const CListeLangue& langues, uint32_t nLangueCourante) {
    for (CTStringPL* pTexte : {&Titre, &Version, &Message}) {
        pTexte->SynchroniseLangues(langues, pTexte->sTexteLangue(nLangueCourante));
    }
}

bool CSplashScreen::bVerifieImages(const CLieuxDecides& lieux, CXError& erreur) const {
    return (!bAffiche(kLogo) || Logo.bVerifieFichiers(lieux, erreur)) &&
           (!bAffiche(kImage) || Image.bVerifieFichiers(lieux, erreur));
}

void CSplashScreen::Ecrit(CVXBuffer& flux, const stRepertoires& repertoires) const {
    flux.EcritEntete(kVersionEnregistrement, kVersionEnregistrement);
    flux.EcritBloc([&] {
        flux.EcritU32(static_cast<uint32_t>(eType)).EcritU32(nDrapeaux);
        for (const CTStringPL* pTexte : {&Titre, &Version, &Message}) pTexte->bEcrit(flux);
        Logo.Ecrit(flux, repertoires);
        flux.EcritU32(nCouleurTexte);
        if (nDrapeaux & kDegrade) {
            ParcourtDegrade(Degrade, [&](uint32_t n) { flux.EcritU32(n); });
        } else {
            flux.EcritU32(nCouleurFond);
        }
        Image.Ecrit(flux, repertoires);
    });
}

void CSplashScreen::Lit(CVXBuffer& flux, const stRepertoires& repertoires) {
    flux.nLitEntete(kVersionEnregistrement);
    flux.LitBloc([&] {
        flux.LitU32(eType).LitU32(nDrapeaux);
        for (CTStringPL* pTexte : {&Titre, &Version, &Message}) pTexte->bLit(flux);
        Logo.Lit(flux, repertoires);
        flux.LitU32(nCouleurTexte);
        if (nDrapeaux & kDegrade) {
            ParcourtDegrade(Degrade, [&](uint32_t& n) { flux.LitU32(n); });
            Degrade.nCouleurs = std::min<uint32_t>(Degrade.nCouleurs, Degrade.tabCouleurs.size());
        } else {
            flux.LitU32(nCouleurFond);
        }
        Image.Lit(flux, repertoires);
    });
}

}  // namespace vxjava

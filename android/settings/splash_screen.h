// What the application shows while it starts. The initial values describe none.
#pragma once

#include "android/settings/density_images.h"
#include "support/locale/multilingual_text.h"

namespace vxjava {

struct CSplashScreen {
    enum class EType : uint32_t { Aucun = 0, Standard = 1 };

    enum EDrapeau : uint32_t {
        kTitre = 0x01,
        kVersion = 0x02,
        kMessage = 0x04,
        kLogo = 0x08,
        kAnimation = 0x10,
        kDegrade = 0x20,
        kImage = 0x40,
    };

    struct stDegrade {
        uint32_t nCouleurs = 0;  // 2 to 4
        std::array<uint32_t, 4> tabCouleurs{};
        std::array<uint32_t, 2> tabPositions{};  // of the third and fourth colours
        uint32_t nAngle = 0;

        bool operator==(const stDegrade&) const = default;
    };

    bool bActif() const { return eType != EType::Aucun; }
    bool bAffiche(EDrapeau eDrapeau) const { return bActif() && (nDrapeaux & eDrapeau); }

    // Switches it on, with the three texts over a grey gradient. The images stay as they are.
    void InitialiseNouveauProjet(const CListeLangue& langues);
    // A language that the texts lacked receives those of nLangueCourante.
    void SynchroniseLangues(const CListeLangue& langues, uint32_t nLangueCourante);
    // The images that are shown must exist.
    bool bVerifieImages(const CLieuxDecides& lieux, CXError& erreur) const;

    void Ecrit(CVXBuffer& flux, const stRepertoires& repertoires) const;
    void Lit(CVXBuffer& flux, const stRepertoires& repertoires);

    bool operator==(const CSplashScreen&) const = default;

    EType eType = EType::Aucun;
    uint32_t nDrapeaux = 0;
    CTStringPL Titre;
    CTStringPL Version;
    CTStringPL Message;
    CTabImageDensite Logo = CTabImageDensite::ParDensite();
    CTabImageDensite Image = CTabImageDensite::ParDensiteEtOrientation();
    uint32_t nCouleurTexte = 0x000000;
    uint32_t nCouleurFond = 0xFFFFFF;  // without kDegrade
    stDegrade Degrade;
};

}  // namespace vxjava

// The Android exporter as the Java generator sees it.
#pragma once

#include "android/exporter.h"
#include "android/resources/application_images.h"
#include "android/resources/splash_description.h"
#include "android/resources/widget.h"
#include "android/signing/certificate.h"
#include "javagen/exporter.h"

namespace vxjava {

// Answers the Java generator's questions about Android by forwarding them to the exporter at the
// time of each call. It keeps no copy, so a changed setting shows in the next answer. It holds a
// plain reference, so the exporter has to outlive it.
class CLienGenerateurAndroid final : public IExportAndroid {
public:
    explicit CLienGenerateurAndroid(CExportAndroid& exporteur) : m_Export(exporteur) {}

    CTString sGetNomPackage() override { return m_Export.Options().sGetNomPackage(); }
    bool bDemarrageAuBoot() override { return m_Export.Parametres().bDemarrageAuBoot; }
    int nGetNiveauAPIPlateforme() override { return m_Export.Sdk().nGetNiveauAPIPlateforme(); }
    int nGetVersionAPIMaps() override { return m_Export.Parametres().Maps.nVersionApi; }

    std::optional<CTString> CleGoogleMaps() override {
        // Without a map in the project the answer is none, and the key is not looked up at all.
        if (!m_Export.Besoins().bUtiliseCarte()) return std::nullopt;
        return CleGoogleMapsCertificat(m_Export);
    }
    std::optional<CTString> IdentifiantAdMob() override {
        // Same rule as for the map key: the stored identifier is passed on only when the project
        // shows advertising, even if the setting is filled in.
        if (!m_Export.Besoins().bUtilisePublicite()) return std::nullopt;
        return m_Export.Parametres().sIdentifiantAdMob;
    }
    std::optional<stEcranPlateforme> EcranPlateforme() override { return m_Export.EcranPlateforme(); }

    std::optional<CTString> NomDrawableIcone() override {
        return GetImageIcone(m_Export.FichiersGeneres(), m_Export.Parametres());
    }
    std::optional<stDescriptionSplash> SplashScreen() override {
        return DecritSplashScreen(m_Export.FichiersGeneres(), m_Export.Parametres());
    }
    CTString sGenereRessourcesWidget(const CGenereChampJava& fenetre, CTStringView sNom,
                                     CGestionIDRessource& identifiants) override {
        // The temporary lives for this one call: it saves into the exporter's generated files and
        // is handed the exporter's own error list.
        return CExportXMLWidget(fenetre, sNom, identifiants)
            .sEnregistre(m_Export.FichiersGeneres(), m_Export.Erreurs());
    }

private:
    CExportAndroid& m_Export;
};

}  // namespace vxjava

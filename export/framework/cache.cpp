#include "export/framework/cache.h"

#include <algorithm>

#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/progress.h"
#include "hostapi/application.h"
#include "hostapi/archive.h"
#include "hostapi/environment.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

// Below the user's own folder.
constexpr CTStringView kDossierCache = u"Cache";

}  // namespace

std::optional<CTString> VersionFramework(std::string_view sSortie) {
    const CTString sTexte = sDepuis1252(sSortie);
    for (CTStringView sLigne : DecoupeLignes(sTexte)) {
        // The launcher first announces any options that it finds in the environment.
        if (sLigne.empty() || bContient(sLigne, u"Picked up ")) continue;
        const bool bSure = std::ranges::all_of(sLigne, [](char16_t c) {
            return bEstChiffre(c) || bEstMinuscule(c) || bEstMajuscule(c) || c == u'.' || c == u'_' || c == u'-';
        });
        return bSure && nCompteOccurrences(sLigne, u".") > 1 ? std::optional(CTString(sLigne)) : std::nullopt;
    }
    return std::nullopt;
}

bool CCacheFramework::bOuvre(CTStringView sPlateforme, CTStringView sVersion) {
    const CTString sPersonnel = pGetEnvironnementIDE()->sGetRepertoire(kRepertoirePersonnel);
    const CTString sRacine = sJointChemin(sPersonnel, kDossierCache);
    const CTString sBase = sJointChemin(sRacine, Formate(u"FRMK_{0}_{1}", sPlateforme, sVersion));
    m_sPlateforme = sPlateforme;
    m_sVersion = sVersion;
    m_sRepertoire = sCheminSysteme(sBase + u'\\');

    return m_Erreurs.bTente([&](CXError& erreur) {
        if (!bCreeRepertoirePrive(sPersonnel, kDossierCache, erreur)) return false;
        const bool bPris = m_Verrou.bOuvre(stLieu::HorsProjet(sBase + u".lock"), EAcces::LectureEcriture,
                                           EDisposition::OuvreToujours) &&
                           m_Verrou.bVerrouille(EVerrou::Exclusif);
        erreur = m_Verrou.erreur();
        return bPris;
    });
}

bool CCacheFramework::bComplet() const {
    std::string sNotee;
    return bChargeFichierBinaire(stLieu::HorsProjet(sFichierVersion()), sNotee, EGenreFichier::Parametres) &&
           sNotee == sVers1252(m_sVersion);
}

bool CCacheFramework::bRemplit(IArchiveHote& archive, CPileJauges& jauges) {
    const bool bVide = m_Erreurs.bTente([&](CXError& erreur) {
        return (!bCheminExiste(stLieu::HorsProjet(m_sRepertoire)) ||
                bSupprimeRepertoire(stLieu::HorsProjet(m_sRepertoire), erreur)) &&
               bCreeRepertoire(stLieu::HorsProjet(m_sRepertoire), erreur);
    });
    if (!bVide) return false;

    for (size_t nEntree = 0; nEntree < archive.nGetNombreEntrees(); ++nEntree) {
        CTString sRaison;
        if (!jauges.bEtape(msg::kExtractionFramework(),
                           [&] { return archive.bExtrait(nEntree, m_sRepertoire, sRaison); })) {
            return m_Erreurs.bEchec(EErreur::EchecExtractionFramework, CTexteDuModule(m_sPlateforme),
                                    CTexteDuModule(sRaison));
        }
    }
    // Last, so that an interrupted extraction is never taken for a whole one.
    return m_Erreurs.bTente([&](CXError& erreur) {
        return bEcritFichier(stLieu::HorsProjet(sFichierVersion()), sVers1252(m_sVersion), erreur);
    });
}

}  // namespace vxjava

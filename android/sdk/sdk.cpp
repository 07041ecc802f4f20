#include "android/sdk/sdk.h"

#include "android/exporter.h"
#include "android/sdk/layout.h"
#include "export/jdk/adaptation.h"
#include "hostapi/target_platform.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/shown_value.h"

namespace vxjava {
namespace {

// Makes a command run from the SDK's folder, where its program lies unless it has a full path or a bare name.
CCommande DepuisLeSdk(CCommande commande, CTStringView sSdk) {
    if (!sDossierDe(commande.sProgramme).empty() && bEstCheminRelatif(commande.sProgramme)) {
        commande.sProgramme = sCheminComplet(sJointChemin(sSdk, commande.sProgramme));
    }
    commande.sProgramme = sProgrammeInstalle(commande.sProgramme);
    commande.sDossier = sCheminComplet(sSdk);
    // Most of these tools are Java programs, which in any other locale may not find an accented path.
    commande.tabEnvironnement.push_back({u"LC_ALL", u"C.UTF-8"});
    return commande;
}

}  // namespace

void CSdkAndroid::ChargeRepertoire() {
    const IDescriptionPlateforme* pPlateforme = m_Export.pGetPlateforme();
    m_sRepertoire = pPlateforme ? pPlateforme->sGetRepertoireSDK() : CTString();
}

void CSdkAndroid::MemoriseRepertoire() const {
    IDescriptionPlateforme* pPlateforme = m_Export.pGetPlateforme();
    if (pPlateforme && pPlateforme->nGetVersion() >= IDescriptionPlateforme::kVersionAvecRepertoireSDK &&
        bRepertoireExiste(stLieu::HorsProjet(m_sRepertoire))) {
        pPlateforme->FixeRepertoireSDK(m_sRepertoire);
    }
}

bool CSdkAndroid::bSetRepertoireSDK(CTStringView sRepertoire) {
    if (!bVerifieRepertoire(sRepertoire)) return false;
    m_sRepertoire = sRepertoire;
    AjouteAntislash(m_sRepertoire);
    return true;
}

bool CSdkAndroid::bVerifieRepertoire() const {
    return bVerifieRepertoire(m_sRepertoire);
}

bool CSdkAndroid::bVerifieRepertoire(CTStringView sRepertoire) const {
    if (sRepertoire.empty()) return m_Export.Erreurs().bEchec(EErreur::RepertoireSdkRequis);
    return bRepertoireExiste(stLieu::HorsProjet(sRepertoire)) ||
           m_Export.Erreurs().bEchec(EErreur::RepertoireSdkInexistant, CValeurAffichee::Texte(sRepertoire));
}

bool CSdkAndroid::bSetPlateforme(CTStringView sNom, CTStringView sNiveau) {
    if (sNom.empty()) return m_Export.Erreurs().bEchec(EErreur::PlateformeRequise);
    if (!ChercheRepertoirePlateforme(m_sRepertoire, sNom, sNiveau)) {
        return m_Export.Erreurs().bEchec(EErreur::RepertoireSdkInexistant, CValeurAffichee::Texte(sNom));
    }
    m_Export.Parametres().sPlateforme = sNom;
    m_Export.Parametres().sNiveauPlateforme = sNiveau;
    return true;
}

int CSdkAndroid::nGetNiveauAPIPlateforme() const {
    return nEntierEnTete(m_Export.Parametres().sNiveauPlateforme);
}

std::optional<CTString> CSdkAndroid::RepertoirePlateforme() const {
    const stParametresAndroid& android = m_Export.Parametres();
    return ChercheRepertoirePlateforme(m_sRepertoire, android.sPlateforme, android.sNiveauPlateforme);
}

std::optional<int> CSdkAndroid::GetIdTarget(CXError& erreur) {
    const CTString& sPlateforme = m_Export.Parametres().sPlateforme;
    const auto targets = ListeTargets();
    if (const auto* pTarget = targets ? targets->pGetPlateforme(sPlateforme, nGetNiveauAPIPlateforme()) : nullptr) {
        return pTarget->nId;
    }
    if (!targets) erreur = std::exchange(m_Export.Erreurs().Erreur(), {});
    if (erreur.bEstVide()) erreur.FixeErreur(EErreur::RepertoireSdkInexistant, CValeurAffichee::Texte(sPlateforme));
    return std::nullopt;
}

std::optional<CTabInformationsTargets> CSdkAndroid::ListeTargets(CTStringView sAutreRepertoire) {
    const CTStringView sRepertoire = sAutreRepertoire.empty() ? m_sRepertoire : sAutreRepertoire;
    if (!bRepertoireExiste(stLieu::HorsProjet(sRepertoire))) return std::nullopt;

    const CCommande commande = CommandeDe(sRepertoire, EOutilSdk::Android, u"list target");
    const stSortieOutil sortie = m_Export.Outils().LanceOutil(commande);
    if (sortie.bReussi()) return CTabInformationsTargets::Analyse(sDepuisUtf8Ou1252(sortie.sSortie));
    m_Export.Outils().SignaleErreurOutil(commande, {}, sortie);
    return std::nullopt;
}

CCommande CSdkAndroid::Commande(EOutilSdk eOutil, CTStringView sSuite) {
    return CommandeDe(m_sRepertoire, eOutil, sSuite);
}

CCommande CSdkAndroid::CommandeProgramme(CTStringView sCheminRelatif) const {
    return DepuisLeSdk(CCommande(sCheminComplet(sJointChemin(m_sRepertoire, sCheminRelatif))), m_sRepertoire);
}

CCommande CSdkAndroid::CommandeDe(CTStringView sRepertoire, EOutilSdk eOutil, CTStringView sSuite) {
    stVersionsSdk versions{LitRevisionPaquet(sJointChemin(sRepertoire, u"tools")), nGetNiveauAPIPlateforme()};
    std::vector<stSubstitution> tabValeurs{
        {u"$Java$", sProgrammeInstalle(m_Export.Jdk().pszGetCheminJava())},
        {u"$RepGen$", m_Export.sRepertoireProjetAndroid()},
        {u"$RepAndroid$", sCheminComplet(sRepertoire)},
    };
    // The mark of a folder that is missing stays, for the tool's failure to show.
    if (const auto sPlateforme = RepertoirePlateforme()) tabValeurs.push_back({u"$RepPlatform$", *sPlateforme});
    if (const auto buildTools = ChercheBuildTools(sRepertoire)) {
        versions.nBuildTools = buildTools->nRevision;
        tabValeurs.push_back({u"$RepBuildTools$", buildTools->sRepertoire});
    }

    CCommande commande;
    commande.AjouteModele(Concatene(m_Surcharge.sModele(eOutil, versions), u' ', sSuite), tabValeurs,
                          CCommande::ESeparateurs::Systeme);
    return DepuisLeSdk(std::move(commande), sRepertoire);
}

}  // namespace vxjava

#include "android/settings/options.h"

#include "android/exporter.h"
#include "android/settings/package_name.h"
#include "export/framework/database_access.h"
#include "export/signing/algorithms.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/project.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

constexpr CTStringView kReglageSDKAdMob = u"SDKAdMob";
constexpr int kNiveauCibleAdMob = 13;

}  // namespace

int nCalculeVersionSDKCible(int nNiveauPlateforme, int nNiveauMin, bool bAvecPublicite) {
    const int nCible = nNiveauPlateforme < nNiveauMin ? nNiveauPlateforme : 0;
    return bAvecPublicite ? std::max(nCible, kNiveauCibleAdMob) : nCible;
}

CTString COptionsAndroid::sGetNomPackage() const {
    const CTString& sChoisi = m_Export.Parametres().sPackage;
    if (bVerifieNomPackage(sChoisi)) return sChoisi;
    return sPackageParDefaut(m_Export.Identite().sSociete, m_Export.Etat().sProjet);
}

bool COptionsAndroid::bVerifiePackageChoisi(CXError& erreur) const {
    const CTString& sChoisi = m_Export.Parametres().sPackage;
    return sChoisi.empty() || bVerifieNomPackage(sChoisi, erreur);
}

bool COptionsAndroid::bSetNomPackage(CTStringView sPackage) {
    if (!m_Export.Erreurs().bTente([&](CXError& erreur) { return bVerifieNomPackage(sPackage, erreur); })) return false;
    m_Export.Parametres().sPackage = sPackage;
    return true;
}

bool COptionsAndroid::bSetNomApplication(const CTStringPL& noms) {
    const CTString sNom = sNomDe(noms.sTexteLangue(nLangueCouranteProjet()));
    if (!m_Export.bSetCheminSortie(NormaliseIdentifiant(sNom, kAvecSouligne | kAvecTiret | kAvecEspace))) return false;
    m_Export.Parametres().NomApplication = noms;
    return true;
}

bool COptionsAndroid::bSetIcones(const CTabImageDensite& icones) {
    if (!m_Export.Erreurs().bTente(
            [&](CXError& erreur) { return icones.bVerifieFichiers(m_Export.Fichiers().Lieux(), erreur); }))
        return false;
    m_Export.Parametres().Icones = icones;
    return true;
}

bool COptionsAndroid::bSetSplashScreen(const CSplashScreen& splash) {
    if (!m_Export.Erreurs().bTente(
            [&](CXError& erreur) { return splash.bVerifieImages(m_Export.Fichiers().Lieux(), erreur); }))
        return false;
    m_Export.Parametres().Splash = splash;
    return true;
}

int COptionsAndroid::nGetVersionSDKMin() const {
    return std::max(m_Export.Parametres().nVersionSDKMin, kNiveauAPIMinimal);
}

int COptionsAndroid::nGetVersionSDKMinDeclaree() const {
    const int nChoisi = nGetVersionSDKMin();
    return m_Export.Parametres().bSigneAvecCleUtilisateur() ? std::max(nChoisi, kNiveauMinSignataireJdk) : nChoisi;
}

int COptionsAndroid::nGetVersionSDKCible() const {
    return nCalculeVersionSDKCible(m_Export.Sdk().nGetNiveauAPIPlateforme(), nGetVersionSDKMinDeclaree(),
                                   m_Export.Besoins().bUtilisePublicite());
}

bool COptionsAndroid::bLibNXNativeParDefaut() const {
    return (m_Export.nAccesBaseDeDonnees() & (kAccesFichiersLocaux | kAccesSansMoteurNatif)) == kAccesFichiersLocaux;
}

bool COptionsAndroid::bInclutLibNXNative() const {
    switch (m_Export.Parametres().eLibNative) {
        case EChoixLibNative::Jamais: return false;
        case EChoixLibNative::Toujours: return true;
        default: return bLibNXNativeParDefaut();
    }
}

void COptionsAndroid::SetLibNXNative(bool bInclut) {
    using enum EChoixLibNative;
    m_Export.Parametres().eLibNative = bInclut == bLibNXNativeParDefaut() ? ParDefaut : bInclut ? Toujours : Jamais;
}

bool COptionsAndroid::bSetIdentifiantAdMob(CTStringView sIdentifiant) {
    if (sIdentifiant.empty()) return m_Export.Erreurs().bEchec(EErreur::IdentifiantAdMobRequis);
    m_Export.Parametres().sIdentifiantAdMob = sIdentifiant;
    return true;
}

bool COptionsAndroid::bSetCheminSDKAdMob(CTStringView sChemin) {
    if (!bVerifieSDKAdMob(sChemin)) return false;
    m_sCheminSDKAdMob = sChemin;
    return true;
}

bool COptionsAndroid::bVerifieSDKAdMob() const {
    return bVerifieSDKAdMob(m_sCheminSDKAdMob);
}

bool COptionsAndroid::bVerifieSDKAdMob(CTStringView sChemin) const {
    if (sChemin.empty()) return m_Export.Erreurs().bEchec(EErreur::CheminAdMobRequis);
    return bFichierExiste(stLieu::HorsProjet(sChemin)) ||
           m_Export.Erreurs().bEchec(EErreur::FichierAdMobInexistant, CValeurAffichee::Texte(sChemin));
}

void COptionsAndroid::ChargeCheminSDKAdMob() {
    m_sCheminSDKAdMob = pGetEnvironnementIDE()->LitParametreTexte(kReglageSDKAdMob).value_or(u"");
}

void COptionsAndroid::MemoriseCheminSDKAdMob() const {
    if (bCheminExiste(stLieu::HorsProjet(m_sCheminSDKAdMob)))
        pGetEnvironnementIDE()->EcritParametreTexte(kReglageSDKAdMob, m_sCheminSDKAdMob);
}

}  // namespace vxjava

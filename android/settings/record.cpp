#include "android/settings/record.h"

#include "android/exporter.h"
#include "export/records/record_fields.h"
#include "hostapi/project.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

// Each version, by what it brought.
enum EVersion : uint32_t {
    kTypeGeneration = 2,
    kProjetEclipse = 3,  // up to 17, the record is also that of the desktop export
    kSauvegardeProjet = 4,
    kJavaWebStart = 5,
    kNiveauJava = 6,
    kNumerosVersion = 7,
    kPackage = 8,
    kPlateforme = 9,
    kNomApplication = 10,
    kPermissionsAjoutees = 11,
    kPairesAbandonnees = 12,
    kNiveauPlateforme = 13,
    kPermissionsRetirees = 14,
    kNiveauMin = 15,
    kIconesParDensite = 16,
    kEmplacement = 17,
    kNouveauFormat = 18,
    kClesMaps = 19,
    kAdMob = 20,
    kFeatures = 21,
    kLibNative = 22,
    kDemarrageAuBoot = 23,
    kFichiersDansLeProjet = 24,
    kSplash = 25,
    kNomParLangue = 26,
    kWidgetSeul = 27,
    kEditionManifeste = 28,
    kVersionCourante = kEditionManifeste,
};

constexpr uint32_t kVersionFeature = 1;

class CEnregistrementAndroid {
public:
    // Reads into the exporter's settings, or writes those given.
    CEnregistrementAndroid(CExportAndroid& exporteur, CVXBuffer& flux) : m_Export(exporteur), m_Flux(flux) {}
    CEnregistrementAndroid(CExportAndroid& exporteur, CVXBuffer& flux, stReglagesAndroid& reglages)
        : m_Export(exporteur),
          m_Flux(flux),
          m_Sortie(reglages.sortie),
          m_Java(reglages.java),
          m_Android(reglages.android) {}

    void Ecrit();
    bool bLit(uint32_t nVersion);  // false when the record is not whole
    void InitialiseNouveauProjet();
    void SynchroniseLanguesProjet();

private:
    template <class Enumeration>
    void EcritCode(Enumeration eValeur) {
        m_Flux.EcritU32(static_cast<uint32_t>(eValeur));
    }
    void EcritFeatures(const std::vector<CInfoFeature>& tabFeatures);

    void LitFormatCourant(uint32_t nVersion);
    void LitAjouts(uint32_t nVersion);
    void LitAncienFormat(uint32_t nVersion);
    void LitAnciensAjouts(uint32_t nVersion);
    void LitAncienneListeFichiers(CTStringView sListe);
    void LitSortieEtIdentite();
    void LitChoixDeGeneration();
    void LitNomUnique() { m_Android.NomApplication = CTStringPL::Uniforme(m_Langues, m_Flux.sLitChaine()); }
    void LitFeatures(std::vector<CInfoFeature>& tabFeatures);
    CTString sLitChemin() { return m_Repertoires.RendAbsoluDepuisProjet(m_Flux.sLitChaine()); }
    void PasseTextes(int nTextes);

    CExportAndroid& m_Export;
    CVXBuffer& m_Flux;
    const stRepertoires& m_Repertoires = m_Export.Repertoires();
    stIdentite& m_Identite = m_Export.Identite();
    const stSortie& m_Sortie = m_Export.Sortie();
    stParametresJava& m_Java = m_Export.ParametresJava();
    stParametresAndroid& m_Android = m_Export.Parametres();
    const CListeLangue m_Langues = LanguesProjet();
};

void CEnregistrementAndroid::Ecrit() {
    EcritCode(m_Export.Etat().eType);
    EcritIdentite(m_Flux, m_Sortie, m_Identite);
    m_Flux.EcritChaine(m_Java.sCompilateur).EcritChaine(m_Java.sOptionsCompilation);
    EcritSignature(m_Flux, m_Java, m_Repertoires, m_Export.Erreurs());
    m_Flux.EcritU32(m_Android.tabArchives.size());
    for (const CTString& sArchive : m_Android.tabArchives)
        m_Flux.EcritChaine(m_Repertoires.RendRelatifAuProjet(sArchive));
    EcritNumerosVersion(m_Flux, m_Identite.version);

    m_Flux.EcritChaine(m_Android.sPackage).EcritChaine(m_Android.sPlateforme);
    EcritCode(m_Android.eAction);
    EcritCode(m_Android.eSignature);
    m_Flux.EcritU32(m_Android.nCodeVersion);
    EcritListeChaines(m_Flux, m_Android.tabPermissionsAjoutees);
    m_Flux.EcritChaine(m_Android.sNiveauPlateforme);
    EcritListeChaines(m_Flux, m_Android.tabPermissionsRetirees);
    m_Flux.EcritU32(m_Android.nVersionSDKMin);
    m_Android.Icones.Ecrit(m_Flux, m_Repertoires);
    EcritCode(m_Android.eEmplacement);

    m_Android.Maps.Ecrit(m_Flux);
    m_Flux.EcritChaine(m_Android.sIdentifiantAdMob);
    EcritFeatures(m_Android.tabFeaturesAjoutees);
    EcritFeatures(m_Android.tabFeaturesRetirees);
    EcritCode(m_Android.eLibNative);
    m_Flux.EcritU32(m_Android.bDemarrageAuBoot);
    m_Android.Splash.Ecrit(m_Flux, m_Repertoires);
    m_Android.NomApplication.bEcrit(m_Flux);
    m_Flux.EcritU32(m_Android.bWidgetSeul);
    m_Android.EditionManifeste.Ecrit(m_Flux);
}

void CEnregistrementAndroid::EcritFeatures(const std::vector<CInfoFeature>& tabFeatures) {
    m_Flux.EcritU32(tabFeatures.size());
    for (const CInfoFeature& feature : tabFeatures) {
        m_Flux.EcritBloc(
            [&] { m_Flux.EcritU32(kVersionFeature).EcritChaine(feature.sNom).EcritU32(feature.bRequise); });
    }
}

bool CEnregistrementAndroid::bLit(uint32_t nVersion) {
    // Older projects had no native library, and gain a splash screen.
    if (nVersion < kLibNative) m_Android.eLibNative = EChoixLibNative::Jamais;
    if (nVersion < kSplash) m_Android.Splash.InitialiseNouveauProjet(m_Langues);

    m_Flux.nLitLongueurBloc();  // checks that the block is whole; nothing follows it
    if (nVersion < kNouveauFormat) {
        LitAncienFormat(nVersion);
        LitAnciensAjouts(nVersion);
    } else {
        LitFormatCourant(nVersion);
        LitAjouts(nVersion);
    }
    return m_Flux.bValide() && (nVersion < kEditionManifeste || m_Android.EditionManifeste.bLit(m_Flux));
}

void CEnregistrementAndroid::LitFormatCourant(uint32_t nVersion) {
    m_Flux.LitU32(m_Export.Etat().eType);
    LitSortieEtIdentite();
    m_Flux.LitChaine(m_Identite.version.sForcee).LitU32(m_Identite.bDrapeauVersion);
    m_Identite.version.sTexte = m_Identite.version.sForcee;
    m_Flux.LitChaine(m_Java.sCompilateur).LitChaine(m_Java.sOptionsCompilation);
    LitSignature(m_Flux, m_Java, m_Repertoires);
    if (nVersion < kFichiersDansLeProjet) {
        m_Flux.LitListe(m_Android.AnciensFichiers.emplace(), [&] {
            return CFichierUtilisateur{sLitChemin(), m_Flux.sLitChaine()};
        });
    }
    m_Flux.LitListe(m_Android.tabArchives, [&] { return sLitChemin(); });
    LitNumerosVersion(m_Flux, m_Identite.version);

    m_Flux.LitChaine(m_Android.sPackage);
    LitChoixDeGeneration();
    if (nVersion < kNomParLangue) LitNomUnique();
    LitListeChaines(m_Flux, m_Android.tabPermissionsAjoutees);
    m_Flux.LitChaine(m_Android.sNiveauPlateforme);
    LitListeChaines(m_Flux, m_Android.tabPermissionsRetirees);
    m_Flux.LitU32(m_Android.nVersionSDKMin);
    m_Android.Icones.Lit(m_Flux, m_Repertoires);
    m_Flux.LitU32(m_Android.eEmplacement);
}

void CEnregistrementAndroid::LitAjouts(uint32_t nVersion) {
    if (nVersion >= kClesMaps) m_Android.Maps.Lit(m_Flux);
    if (nVersion >= kAdMob) m_Flux.LitChaine(m_Android.sIdentifiantAdMob);
    if (nVersion >= kFeatures) {
        LitFeatures(m_Android.tabFeaturesAjoutees);
        LitFeatures(m_Android.tabFeaturesRetirees);
    }
    if (nVersion >= kLibNative) m_Flux.LitU32(m_Android.eLibNative);
    if (nVersion >= kDemarrageAuBoot) m_Flux.LitU32(m_Android.bDemarrageAuBoot);
    if (nVersion >= kSplash) m_Android.Splash.Lit(m_Flux, m_Repertoires);
    if (nVersion >= kNomParLangue) m_Android.NomApplication.bLit(m_Flux);
    if (nVersion >= kWidgetSeul) m_Flux.LitU32(m_Android.bWidgetSeul);
}

// The run was reset just before, so a text that these records leave empty keeps its default.
void CEnregistrementAndroid::LitAncienFormat(uint32_t nVersion) {
    constexpr int kTextesDesOutilsDuBureau = 6;

    LitSortieEtIdentite();
    m_Identite.SetTexteVersion(m_Flux.sLitChaine());
    m_Flux.LitU32(m_Identite.bDrapeauVersion);
    if (nVersion < kIconesParDensite) m_Android.Icones.SetImageOrientation(sLitChemin(), EOrientationImage::Quelconque);
    PasseTextes(1);
    m_Flux.LitChaine(m_Java.sCompilateur).LitChaine(m_Java.sOptionsCompilation);
    PasseTextes(kTextesDesOutilsDuBureau);
    LitSignature(m_Flux, m_Java, m_Repertoires);
    m_Flux.nLitU32();
    LitAncienneListeFichiers(m_Flux.sLitChaine());
}

void CEnregistrementAndroid::LitAnciensAjouts(uint32_t nVersion) {
    if (nVersion >= kTypeGeneration) m_Flux.LitU32(m_Export.Etat().eType);
    if (nVersion >= kProjetEclipse) m_Flux.nLitU32();
    if (nVersion >= kSauvegardeProjet) m_Flux.LitU32(m_Export.Etat().bSauvegardeProjet);
    if (nVersion >= kJavaWebStart) PasseTextes(2);
    if (nVersion >= kNiveauJava) PasseTextes(1);
    if (nVersion >= kNumerosVersion) LitNumerosVersion(m_Flux, m_Identite.version);
    if (nVersion >= kPackage) m_Flux.LitChaine(m_Android.sPackage).sLitChaine();
    if (nVersion >= kPlateforme) LitChoixDeGeneration();
    if (nVersion >= kNomApplication) LitNomUnique();
    if (nVersion >= kPermissionsAjoutees) LitListeChaines(m_Flux, m_Android.tabPermissionsAjoutees);
    if (nVersion >= kPairesAbandonnees && nVersion < kNiveauMin) SauteListeChaineEntier(m_Flux);
    if (nVersion >= kNiveauPlateforme) m_Flux.LitChaine(m_Android.sNiveauPlateforme);
    if (nVersion >= kPermissionsRetirees) LitListeChaines(m_Flux, m_Android.tabPermissionsRetirees);
    if (nVersion >= kNiveauMin) m_Flux.LitU32(m_Android.nVersionSDKMin);
    if (nVersion >= kIconesParDensite) m_Android.Icones.Lit(m_Flux, m_Repertoires);
    if (nVersion >= kEmplacement) m_Flux.LitU32(m_Android.eEmplacement);

    // A platform cannot be found without its level.
    if (nVersion < kNiveauPlateforme) m_Android.sPlateforme.clear();
}

// One file a line: its path, a tab, and "1" for an archive or else its resource type. An empty line ends the list.
void CEnregistrementAndroid::LitAncienneListeFichiers(CTStringView sListe) {
    m_Android.AnciensFichiers.emplace();
    for (const CTStringView sLigne : Decoupe(sListe, kFinLigne)) {
        if (sLigne.empty()) return;
        const CTString sChemin = m_Repertoires.RendAbsoluDepuisProjet(Decoupe(sLigne, u"\t").front());
        if (const CTStringView sType = ExtraitChaine(sLigne, 1, u"\t").value_or(u""); sType == u"1") {
            m_Android.tabArchives.push_back(sChemin);
        } else {
            m_Android.AnciensFichiers->push_back({sChemin, CTString(sType)});
        }
    }
}

void CEnregistrementAndroid::LitSortieEtIdentite() {
    if (const CTString sSortie = m_Flux.sLitChaine(); !sSortie.empty()) m_Export.StockeCheminSortie(sSortie);
    m_Flux.LitChaine(m_Identite.sSociete).LitChaine(m_Identite.sDescription).LitChaine(m_Identite.sCopyright);
}

void CEnregistrementAndroid::LitChoixDeGeneration() {
    m_Flux.LitChaine(m_Android.sPlateforme);
    m_Flux.LitU32(m_Android.eAction).LitU32(m_Android.eSignature).LitU32(m_Android.nCodeVersion);
}

void CEnregistrementAndroid::LitFeatures(std::vector<CInfoFeature>& tabFeatures) {
    m_Flux.LitListe(tabFeatures, [&] {
        CInfoFeature feature;
        m_Flux.LitBloc([&] {
            m_Flux.nLitU32();
            m_Flux.LitChaine(feature.sNom).LitU32(feature.bRequise);
        });
        return feature;
    });
}

void CEnregistrementAndroid::PasseTextes(int nTextes) {
    while (nTextes-- > 0) m_Flux.sLitChaine();
}

void CEnregistrementAndroid::InitialiseNouveauProjet() {
    m_Identite.InitInfosSociete(m_Export.Reglages().sSociete);
    m_Android.NomApplication = CTStringPL::Uniforme(m_Langues, m_Export.Sortie().sNom);
    m_Android.Splash.InitialiseNouveauProjet(m_Langues);
}

void CEnregistrementAndroid::SynchroniseLanguesProjet() {
    if (m_Langues.empty()) return;
    const uint32_t nCourante = nLangueCouranteProjet();
    m_Android.Splash.SynchroniseLangues(m_Langues, nCourante);
    m_Android.NomApplication.SynchroniseLangues(m_Langues, m_Android.NomApplication.sTexteLangue(nCourante));
}

}  // namespace

void EcritParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux, stReglagesAndroid reglages) {
    flux.AjusteTaille(0);
    flux.EcritEntete(kVersionCourante, kNouveauFormat);
    flux.EcritBloc([&] { CEnregistrementAndroid(exporteur, flux, reglages).Ecrit(); });
}

void EcritParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux) {
    EcritParametresAndroid(exporteur, flux, exporteur.ReglagesAEcrire());
}

bool bLitParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux) {
    CEnregistrementAndroid enregistrement(exporteur, flux);
    if (flux.nRembobine() == 0) {
        enregistrement.InitialiseNouveauProjet();
        return true;
    }

    uint32_t nVersion = 0;
    if (flux.nLitEntete(kVersionCourante, &nVersion) != ELectureEntete::Ok || !enregistrement.bLit(nVersion))
        return false;
    enregistrement.SynchroniseLanguesProjet();
    return true;
}

}  // namespace vxjava

#include "android/exporter.h"

#include <algorithm>

#include "android/build/chain.h"
#include "android/build/prerequisites.h"
#include "android/build/project.h"
#include "android/generator_link.h"
#include "android/messages.h"
#include "android/resources/application_images.h"
#include "android/resources/entry_writer.h"
#include "android/resources/user_files.h"
#include "android/sdk/components.h"
#include "android/settings/record.h"
#include "android/settings/translation.h"
#include "export/messages.h"
#include "export/signing/key_store.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/generation_parameters.h"
#include "hostapi/project.h"
#include "hostapi/system.h"
#include "hostapi/windows/questions.h"
#include "javagen/files/android_resources.h"
#include "platform/code_pages.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/locale/date.h"
#include "support/values/any.h"

namespace vxjava {
namespace {

const stPlateforme kAndroid{
    .sNom = u"Android",
    .sExtension = u".apk",
    .eErreurCreation = EErreur::EchecCreationAndroid,
    .nomResultat = msg::kLApplication,
    .titreProgression = msg::kGenerationArchiveAndroid,
    .sFenetreCreation = u"ResultatCreationAndroid",
    .titreCreation = msg::kResultatCreationAndroid,
    .sFenetreInstallation = u"ResultatInstallationAndroid",
    .titreInstallation = msg::kResultatInstallationAndroid,
};

// Android cannot open a compressed resource of 1 MiB or more. aapt leaves media files uncompressed by itself, and is
// told to do the same for ".FNC".
CTString sNomSansCompression(CTStringView sChemin) {
    constexpr uint64_t kTailleMaxCompressee = 1 << 20;
    constexpr CTStringView kDejaCompresses =
        u".jpg;.jpeg;.png;.gif;.wav;.mp2;.mp3;.ogg;.aac;.mpg;.mpeg;.mid;.midi;.smf;.jet;.rtttl;.imy;.xmf;.mp4;.m4a;"
        u".m4v;.3gp;.3gpp;.3g2;.3gpp2;.amr;.awb;.wma;.wmv;";
    const bool bMedia = bContient(kDejaCompresses, sMinuscules(sExtensionDe(sChemin)) + u';');
    return Concatene(sChemin, !bMedia && nTailleFichier(sChemin) >= kTailleMaxCompressee ? u".FNC" : u"");
}

}  // namespace

CExportAndroid::CExportAndroid(IDialoguesAndroid& dialogues)
    : CExportJavaBase(kAndroid, dialogues),
      m_DialoguesAndroid(dialogues),
      m_pLien(std::make_unique<CLienGenerateurAndroid>(*this)) {
    FichiersGeneres().FixeRenommage(sNomSansCompression);
}

CExportAndroid::~CExportAndroid() = default;

bool CExportAndroid::bInitialise(IHoteCode& hoteCode) {
    m_Options.ChargeCheminSDKAdMob();
    return CExportJavaBase::bInitialise(hoteCode);
}

bool CExportAndroid::bInitGeneration(ETypeGeneration eType) {
    m_Parametres = {};
    m_Besoins.Oublie();
    if (!CExportJavaBase::bInitGeneration(eType == ETypeGeneration::ParDefaut ? ETypeGeneration::Android : eType)) {
        return false;
    }
    // A run that reads no settings, such as the generation of the sources alone, still takes the names that the IDE
    // imposes on the application; the settings reader applies the rest of what it imposes.
    if (const IContexteGeneration* pContexte = pGetApplicationHote()->pGetContexteGeneration()) {
        const stParametresGeneration& imposes = pContexte->Parametres();
        if (imposes.sSociete) Identite().sSociete = *imposes.sSociete;
        if (imposes.sNomPackage) m_Parametres.sPackage = *imposes.sNomPackage;
    }
    m_Sdk.ChargeRepertoire();
    Repertoires().sRessources = sJointChemin(sRepertoireProjetAndroid(), u"res");
    Repertoires().sLibrairies = sJointChemin(sRepertoireProjetAndroid(), u"libs");
    Repertoires().sArchive = sJointChemin(sRepertoireProjetAndroid(), u"bin");
    return true;
}

IDescriptionPlateforme* CExportAndroid::pGetPlateforme() const {
    IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bEstOuvert() ? pProjet->pGetPlateforme() : nullptr;
}

std::optional<stEcranPlateforme> CExportAndroid::EcranPlateforme() const {
    const IDescriptionPlateforme* pPlateforme = pGetPlateforme();
    return pPlateforme ? std::optional(pPlateforme->Ecran()) : std::nullopt;
}

CTString CExportAndroid::sRepertoireProjetAndroid() {
    return sJointChemin(Repertoires().sGeneration, u"Generation");
}

IExportAndroid* CExportAndroid::pExportAndroid() {
    return m_pLien.get();
}

// The signer's options spell out the package's name.
void CExportAndroid::ApresChangementSortie() {
    ParametresJava().sOptionsSignature.clear();
}

// The package is signed, then aligned, into copies beside it whose names add to its own.
std::size_t CExportAndroid::nOctetsNomLePlusLong(CTStringView sFichier) {
    return nOctetsUtf8(sFichier) + std::max(kSuffixeAlignement.size(), kSuffixeSignatureEnCours.size());
}

// An application store wants a key that is still valid after 2033. Close to that date, the key tool's own default does
// as well.
std::optional<int> CExportAndroid::nGetValiditeCleJours() {
    constexpr int kValiditeParDefaut = 90;
    UstDate aujourdhui, echeance;
    LitDateDuJour(aujourdhui);
    InitialiseDate2034(echeance, aujourdhui.nMois, aujourdhui.nJour);
    int nJours = 0;
    return bEcartJours(echeance, aujourdhui, nJours) && nJours > kValiditeParDefaut ? std::optional(nJours)
                                                                                    : std::nullopt;
}

// Settings.

bool CExportAndroid::bChargeParametres(CVXBuffer& parametres) {
    if (!bLitParametresAndroid(*this, parametres)) return false;
    AppliqueContexteGeneration();
    return true;
}

bool CExportAndroid::bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) {
    if (!pGetProjetCourant()) return false;
    EcritAvecValeursStockees([&] {
        EcritParametresAndroid(*this, parametres);
        AnnonceSauvegarde(avis);
    });
    ConfirmeSiChoisi();
    m_Sdk.MemoriseRepertoire();
    m_Options.MemoriseCheminSDKAdMob();
    return true;
}

std::function<void()> CExportAndroid::RetientReglages() {
    return
        [this, reprend = CExportJavaBase::RetientReglages(), android = m_Parametres, eSignature = m_eSignatureEcartee] {
            reprend();
            m_Parametres = android;
            m_eSignatureEcartee = eSignature;
        };
}

// The user's libraries, images and files ship in the package.
void CExportAndroid::ParcourtValeursRestreintes(CValeursDuRecord& valeurs) {
    CExportJavaBase::ParcourtValeursRestreintes(valeurs);
    const stRepertoires& repertoires = Repertoires();
    const auto sAffiche = [&](const CTString& sChemin) { return repertoires.RendRelatifAuProjet(sChemin); };
    const auto bAdmis = [&](const CTString& sChemin) { return repertoires.bDansLeProjet(sChemin); };
    valeurs.Fichiers<CTString>(msg::kValeurArchiveAIntegrer, m_Parametres.tabArchives, sAffiche, bAdmis);
    // An image set aside leaves its place empty: the application's plain icon, or no picture on the splash screen.
    const auto Images = [&](const CMessage& nom, CTabImageDensite& images) {
        for (CImageDensite& image : images.tabImages) {
            valeurs.Texte(nom, image.sChemin, sAffiche(image.sChemin), image.sChemin.empty() || bAdmis(image.sChemin));
        }
    };
    Images(msg::kValeurIcone, m_Parametres.Icones);
    Images(msg::kValeurImageSplash, m_Parametres.Splash.Logo);
    Images(msg::kValeurImageSplash, m_Parametres.Splash.Image);

    // The project's own list of files is the IDE's, which tells itself what it lets a received project pack; an
    // older record kept a list of its own.
    if (!m_Parametres.AnciensFichiers) return;
    valeurs.Fichiers<CFichierUtilisateur>(
        msg::kValeurFichierUtilisateur, *m_Parametres.AnciensFichiers,
        [&](const CFichierUtilisateur& fichier) { return sAffiche(fichier.sSource); },
        [&](const CFichierUtilisateur& fichier) { return bAdmis(fichier.sSource); });
}

// This user's debug key signs in place of a key store set aside: the project's own store would want the passwords
// that were typed with the other one, on another machine.
void CExportAndroid::EcarteFichierCles() {
    CExportJavaBase::EcarteFichierCles();
    m_eSignatureEcartee = m_Parametres.eSignature;
    if (m_Parametres.bSigneAvecCleUtilisateur()) m_Parametres.eSignature = EModeSignature::CleDeDebogage;
}

void CExportAndroid::RestaureFichierCles(const CTString& sStocke) {
    if (const auto eStockee = std::exchange(m_eSignatureEcartee, std::nullopt);
        eStockee && ParametresJava().sFichierCles.empty() && m_Parametres.eSignature == EModeSignature::CleDeDebogage) {
        m_Parametres.eSignature = *eStockee;
    }
    CExportJavaBase::RestaureFichierCles(sStocke);
}

void CExportAndroid::AppliqueParametresGeneration(IContexteGeneration& contexte) {
    CExportJavaBase::AppliqueParametresGeneration(contexte);
    const stParametresGeneration& imposes = contexte.Parametres();
    if (imposes.sNomPackage) m_Parametres.sPackage = *imposes.sNomPackage;
    if (const auto& cle = imposes.signature) {
        m_bFichierClesImpose = !cle->bCleDeDebogage;
        m_Parametres.eSignature = cle->bCleDeDebogage ? EModeSignature::CleDeDebogage : EModeSignature::CleUtilisateur;
        if (!cle->bCleDeDebogage && !Signature().bVerifieSignature(cle->sFichierCles, cle->sMotDePasseFichierCles,
                                                                   cle->sNomCle, cle->sMotDePasseCle)) {
            contexte.SignaleErreur(Erreurs().Erreur());
        }
    }
}

void CExportAndroid::AjouteDependances(CTStringArray& tabFichiers) {
    const auto Ajoute = [&](CTStringView sChemin) {
        if (!sChemin.empty()) Repertoires().AjouteCheminComplet(sChemin, tabFichiers);
    };
    const auto AjouteImages = [&](const CTabImageDensite& table) {
        for (const CImageDensite& image : table.tabImages) Ajoute(image.sChemin);
    };
    const CSplashScreen& splash = m_Parametres.Splash;
    AjouteImages(m_Parametres.Icones);
    if (splash.bAffiche(CSplashScreen::kLogo)) AjouteImages(splash.Logo);
    if (splash.bAffiche(CSplashScreen::kImage)) AjouteImages(splash.Image);
    Ajoute(ParametresJava().sFichierCles);
}

bool CExportAndroid::bLitPropriete(EProprieteExport ePropriete, CAny& valeur) {
    if (ePropriete != kProprieteIcones) return CExportJavaBase::bLitPropriete(ePropriete, valeur);
    valeur.AffecteChaine(m_Parametres.Icones.sFormateTexte());
    return true;
}

bool CExportAndroid::bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) {
    if (ePropriete != kProprieteIcones) return CExportJavaBase::bEcritPropriete(ePropriete, valeur);
    m_Parametres.Icones.AnalyseTexte(valeur.sTexte());
    return true;
}

void CExportAndroid::ExtraitMessages(IServiceTraduction& service, HSessionTraduction hSession) {
    ExtraitMessagesAndroid(*this, service, hSession);
}

void CExportAndroid::ReintegreMessages(IServiceTraduction& service, HSessionTraduction hSession) {
    ReintegreMessagesAndroid(*this, service, hSession);
}

CTString CExportAndroid::sGetIcone() {
    constexpr int kDensitesParPreference[] = {160, 240, 120};
    const CTabImageDensite& icones = m_Parametres.Icones;
    if (icones.bImageUnique()) return icones.sGetImage();
    for (const int nDensite : kDensitesParPreference) {
        CTString sIcone = icones.GetImageExacte(nDensite, EOrientationImage::Quelconque).value_or(u"");
        if (!sIcone.empty()) return sIcone;
    }
    return {};
}

// The files that ship.

void CExportAndroid::PrepareFichiersAnalyse() {
    FichiersGeneres().VideFichiersGeneres();
    // Not the ".VXD": aapt ignores extensions, and would take it and the ".XDD" for the same resource.
    AjouteFichiersAnalyse(false, m_Options.bInclutLibNXNative());
    AjouteImagesApplication(FichiersGeneres(), m_Parametres);
    AjouteFichiersUtilisateur(FichiersGeneres(), m_Parametres, Erreurs());
}

bool CExportAndroid::bEcritFichierGenere(const CDependanceBase& entree) {
    return CEcrivainRessources(Repertoires().sRessources, Fichiers(), Erreurs()).bEcritDependance(entree);
}

int CExportAndroid::nGetTypeRessource(CTStringView sChemin) {
    constexpr CTStringView kImages = u".BMP.JPG.JPEG.GIF.PNG.PCD.PCX.PSD.TGA.TIFF.TIF.EMF.WMF.ICO.ICW.CUR.PDF.SVG.SWF.";
    // No extension at all passes too.
    return bContient(kImages, sMajuscules(sExtensionDe(sChemin)) + u'.') ? kRessourceImage : kRessourceBrute;
}

CTString CExportAndroid::pszGetSousRepertoireRessource(int nTypeRessource) {
    return CTString(sGetRepertoireRessource(nTypeRessource));
}

// The pipeline, and what surrounds it.

// A key that the IDE imposed and that was refused has left its error: the build must not fall back on another key.
bool CExportAndroid::bVerifieParametres(CXError& erreur) {
    erreur = std::exchange(Erreurs().Erreur(), {});
    return erreur.bEstVide() && CExportJavaBase::bVerifieParametres(erreur) && bVerifieAvantGeneration(*this, erreur);
}

bool CExportAndroid::bGenereSansCompilation() {
    Etat().bCompile = false;
    return bGenereEtCompile(HFenetre::Aucune);
}

bool CExportAndroid::bPrepareProjetCible(HFenetre hParent) {
    return bCreeProjetAndroid(*this, hParent);
}

bool CExportAndroid::GenereArchive() {
    return bConstruitPackage(*this);
}

stIssueAssistant CExportAndroid::LanceAssistant(HFenetre hParent) {
    return m_DialoguesAndroid.LanceAssistantAndroid(*this, hParent, {});
}

EStatutGeneration CExportAndroid::FinGeneration(const stIssueAssistant& issue) {
    enum EReponse { kOuvrirLeRepertoire = 1, kNombreReponses = 2 };

    if (!issue.sErreurs.empty()) return EStatutGeneration::Echec;
    if (!(Etat().nDrapeaux & kGenerationDeTest) && m_Parametres.eAction == EActionApresGeneration::GenererSeulement) {
        const int nReponse = pGetApplicationHote()->Questions().nDemande(
            EIcone::Information, kNombreReponses, msg::kQuestionFinGenerationAndroid(sFichierDe(Sortie().sChemin)));
        if (nReponse == kOuvrirLeRepertoire) bOuvreRepertoireGeneration();
    }
    return EStatutGeneration::Termine;
}

void CExportAndroid::AfficheErreurs() {
    enum EReponse { kSuivreLeLien = 2, kNombreReponses = 2 };
    constexpr int kIconeErreur = 0x10;

    const std::optional<CTStringView> sPage = PageInstallation(Erreurs().Erreur());
    if (!sPage) return CExportJavaBase::AfficheErreurs();
    const CTString sQuestion = msg::kQuestionSuivreLeLien(GetTexteErreurs(Erreurs().Erreur()));
    if (nDialogue(kNombreReponses, kIconeErreur, sQuestion) == kSuivreLeLien) {
        pGetApplicationHote()->Systeme().bOuvreDocument(*sPage);
    }
}

}  // namespace vxjava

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
#include "export/signing/signed_archive.h"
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
CTString sNomSansCompression(const CTableFichiersGeneres& table, CTStringView sChemin) {
    constexpr uint64_t kTailleMaxCompressee = 1 << 20;
    constexpr CTStringView kDejaCompresses =
        u".jpg;.jpeg;.png;.gif;.wav;.mp2;.mp3;.ogg;.aac;.mpg;.mpeg;.mid;.midi;.smf;.jet;.rtttl;.imy;.xmf;.mp4;.m4a;"
        u".m4v;.3gp;.3gpp;.3g2;.3gpp2;.amr;.awb;.wma;.wmv;";
    const bool bMedia = bContient(kDejaCompresses, sMinuscules(sExtensionDe(sChemin)) + u';');
    return Concatene(sChemin, !bMedia && nTailleFichier(table.Lieu(sChemin)) >= kTailleMaxCompressee ? u".FNC" : u"");
}

}  // namespace

CExportAndroid::CExportAndroid(IDialoguesAndroid& dialogues)
    : CExportJavaCible(kAndroid, dialogues),
      m_DialoguesAndroid(dialogues),
      m_pLien(std::make_unique<CLienGenerateurAndroid>(*this)) {
    FichiersGeneres().FixeRenommage(
        [&table = FichiersGeneres()](CTStringView sChemin) { return sNomSansCompression(table, sChemin); });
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

std::optional<int> CExportAndroid::nGetNiveauAndroidMin() {
    return Options().nGetVersionSDKMinDeclaree();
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
    return bLitParametresAndroid(*this, parametres);
}

bool CExportAndroid::bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) {
    if (!pGetProjetCourant()) return false;
    const stReglagesAndroid reglages = ReglagesAEcrire();
    EcritParametresAndroid(*this, parametres, reglages);
    AnnonceSauvegarde(avis, reglages.sortie);
    ConfirmeChoix();
    m_Sdk.MemoriseRepertoire();
    m_Options.MemoriseCheminSDKAdMob();
    return true;
}

// An image is known by its path, and one set aside leaves its place empty.
static void PourChaqueValeur(const CTabImageDensite& images, const FnValeur& Valeur) {
    for (const CImageDensite& image : images.tabImages) Valeur(image.sChemin);
}
static void EcarteValeurs(CTabImageDensite& images, const FnEcartee& bEcartee) {
    for (CImageDensite& image : images.tabImages) {
        if (bEcartee(image.sChemin)) image.sChemin.clear();
    }
}
// The list of files that an older record kept, when it has one.
static void PourChaqueValeur(const std::optional<std::vector<CFichierUtilisateur>>& tabFichiers,
                             const FnValeur& Valeur) {
    if (!tabFichiers) return;
    for (const CFichierUtilisateur& fichier : *tabFichiers) Valeur(fichier.sSource);
}
static void EcarteValeurs(std::optional<std::vector<CFichierUtilisateur>>& tabFichiers, const FnEcartee& bEcartee) {
    if (tabFichiers)
        std::erase_if(*tabFichiers, [&](const CFichierUtilisateur& fichier) { return bEcartee(fichier.sSource); });
}

namespace {

using Liaisons = CLiaisons<CExportAndroid, stReglagesAndroid>;
using A = stReglagesAndroid;
using P = stParametresAndroid;

// This user's debug key signs in place of a key store set aside: the project's own store would want the passwords
// that were typed with the other one, on another machine. The key store's path is a row of the Java settings; the
// way of signing only follows it.
constexpr Liaisons::Ligne kSignature{
    &politique::kFichierCles,
    {},
    [](const stReglagesAndroid&, const FnValeur&) {},
    [](CExportAndroid&, stReglagesAndroid& reglages, const FnEcartee&) {
        if (reglages.java.sFichierCles.empty() && reglages.android.bSigneAvecCleUtilisateur()) {
            reglages.android.eSignature = EModeSignature::CleDeDebogage;
        }
    },
    [](stReglagesAndroid& aEcrire, const stReglagesAndroid& stockes) {
        aEcrire.android.eSignature = stockes.android.eSignature;
    },
};

// The user's libraries, images and files ship in the package. The project's own list of files is the IDE's, which
// tells itself what it lets a received project pack; an older record kept a list of its own. An image set aside
// leaves its place empty: the application's plain icon, or no picture on the splash screen.
constexpr auto kLignesAndroid = Liaisons::Joint(
    Liaisons::Java(), std::array{
                          Liaisons::Champ<&A::android, &P::tabArchives>(politique::kArchives),
                          Liaisons::Champ<&A::android, &P::Icones>(politique::kIcone, kProprieteIcones),
                          Liaisons::Champ<&A::android, &P::Splash, &CSplashScreen::Logo>(politique::kSplash),
                          Liaisons::Champ<&A::android, &P::Splash, &CSplashScreen::Image>(politique::kSplash),
                          Liaisons::Champ<&A::android, &P::AnciensFichiers>(politique::kFichiersUtilisateur),
                          kSignature,
                      });

}  // namespace

std::span<const Liaisons::Ligne> CExportAndroid::Lignes() {
    return kLignesAndroid;
}

stReglagesAndroid CExportAndroid::ReglagesDuRun() const {
    return {ReglagesJavaDuRun(), m_Parametres};
}

void CExportAndroid::RemplaceReglagesDuRun(const stReglagesAndroid& reglages) {
    RemplaceReglagesJavaDuRun(reglages);
    m_Parametres = reglages.android;
}

std::vector<CTString> CExportAndroid::FichiersDeLIDE() const {
    std::vector<CTString> tabFichiers;
    if (m_Parametres.AnciensFichiers) return tabFichiers;
    for (const CFichierUtilisateur& fichier : ListeFichiersUtilisateur(m_Parametres))
        tabFichiers.push_back(fichier.sSource);
    return tabFichiers;
}

// The imposed key store is checked with the key tool, once the record's values are decided.
void CExportAndroid::AppliqueParametresGeneration(IContexteGeneration& contexte, const CDecisionRecue& decision) {
    CExportJavaBase::AppliqueParametresGeneration(contexte, decision);
    const stParametresGeneration& imposes = contexte.Parametres();
    if (imposes.sNomPackage) m_Parametres.sPackage = *imposes.sNomPackage;
    if (const auto& cle = imposes.signature) {
        m_bFichierClesImpose = !cle->bCleDeDebogage;
        if (m_bFichierClesImpose) {
            ImposeLieu(politique::kFichierCles, Repertoires().RendAbsoluDepuisProjet(cle->sFichierCles));
        }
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
    if (ePropriete != kProprieteIcones) return CExportJavaCible::bLitPropriete(ePropriete, valeur);
    valeur.AffecteChaine(m_Parametres.Icones.sFormateTexte());
    return true;
}

bool CExportAndroid::bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) {
    if (ePropriete != kProprieteIcones) return CExportJavaCible::bEcritPropriete(ePropriete, valeur);
    m_Parametres.Icones.AnalyseTexte(valeur.sTexte());
    NoteChoixDeLaPropriete(ePropriete);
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
            EIcone::Information, kNombreReponses,
            msg::kQuestionFinGenerationAndroid(CValeurAffichee::Texte(sFichierDe(Sortie().sChemin))));
        if (nReponse == kOuvrirLeRepertoire) bOuvreRepertoireGeneration();
    }
    return EStatutGeneration::Termine;
}

void CExportAndroid::AfficheErreurs() {
    enum EReponse { kSuivreLeLien = 2, kNombreReponses = 2 };
    constexpr int kIconeErreur = 0x10;

    const std::optional<CTStringView> sPage = PageInstallation(Erreurs().Erreur());
    if (!sPage) return CExportJavaBase::AfficheErreurs();
    const CTString sQuestion = msg::kQuestionSuivreLeLien(CTexteDuModule(GetTexteErreurs(Erreurs().Erreur())));
    if (nDialogue(kNombreReponses, kIconeErreur, sQuestion) == kSuivreLeLien) {
        pGetApplicationHote()->Systeme().bOuvreDocument(*sPage);
    }
}

}  // namespace vxjava

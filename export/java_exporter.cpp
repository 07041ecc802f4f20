#include "export/java_exporter.h"

#include "export/framework/database_access.h"
#include "export/generated/generator_link.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/generation_parameters.h"
#include "hostapi/project.h"
#include "hostapi/windows/questions.h"
#include "javagen/java_generator.h"
#include "support/files/element_file.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/value_rules.h"

namespace vxjava {
namespace {

constexpr std::uint32_t kDrapeauxAnalyse = 2;
constexpr std::uint32_t kDrapeauxElement = 3;

// The rows that are a text of the Java settings.
constexpr std::pair<const stLignePolitique*, CTString stParametresJava::*> kTextesJava[] = {
    {&politique::kCompilateur, &stParametresJava::sCompilateur},
    {&politique::kOptionsCompilation, &stParametresJava::sOptionsCompilation},
    {&politique::kExtracteur, &stParametresJava::sOutilExtraction},
    {&politique::kOptionsExtraction, &stParametresJava::sOptionsExtraction},
    {&politique::kOutilCle, &stParametresJava::sOutilCle},
    {&politique::kCommandeCle, &stParametresJava::sCommandeCle},
    {&politique::kFichierCles, &stParametresJava::sFichierCles},
    {&politique::kSignataire, &stParametresJava::sOutilSignature},
    {&politique::kOptionsSignature, &stParametresJava::sOptionsSignature},
};

}  // namespace

CTString sFichierAnalyse(CTStringView sFin) {
    const CTString sAnalyse = pGetProjetCourant()->sGetCheminAnalyse();
    if (sAnalyse.empty()) return {};
    const CTString sDebut = sDossierDe(sAnalyse) + sNomDe(sAnalyse);
    // The IDE's own file system does not tell ".XDD" from ".xdd".
    const CTString sEnMinuscules = sDebut + sMinuscules(sFin);
    return bFichierExiste(stLieu::HorsProjet(sEnMinuscules)) ? sEnMinuscules : Concatene(sDebut, sFin);
}

CExportJavaBase::CExportJavaBase(const stPlateforme& plateforme, IDialoguesExport& dialogues)
    : CExportGen(plateforme, dialogues), m_Jdk(m_ParametresJava, Reglages(), Erreurs(), plateforme.sNom) {}

CExportJavaBase::~CExportJavaBase() = default;

bool CExportJavaBase::bInitialise(IHoteCode& hoteCode) {
    if (m_pGenerateur) return true;
    Reglages() = LitReglagesIDE();
    m_pLien = std::make_unique<CLienGenerateur>(*this);
    m_pGenerateur =
        std::make_unique<CGenereCodeSourceJava>(*m_pLien, hoteCode, pExportAndroid() ? kCiblesAndroid : kCibleBureau);
    return m_pGenerateur->bOuvreDescriptionFramework(m_Framework.Emplacement().sRepDescription);
}

CGenereCodeSourceGen* CExportJavaBase::pGetGenerateurGenerique() {
    return m_pGenerateur.get();
}

bool CExportJavaBase::bInitGeneration(ETypeGeneration eType) {
    m_ParametresJava = {};
    m_bSortieImposee = false;
    m_bFichierClesImpose = false;
    m_Jdk.OublieJdkTrouves();
    if (!CExportGen::bInitGeneration(eType)) return false;
    m_nAccesBaseDeDonnees = CalculeAccesBaseDeDonnees(pGetProjetCourant()->Donnees());
    return true;
}

// Without the framework's description the sources would lack their imports.
bool CExportJavaBase::bPrepareGeneration() {
    const CTString sDescription = m_Framework.Emplacement().sRepDescription;
    if (!m_pGenerateur->bOuvreDescriptionFramework(sDescription)) {
        return Erreurs().bEchec(msg::kDescriptionFrameworkIllisible, CValeurAffichee::Texte(sDescription));
    }
    return CExportGen::bPrepareGeneration();
}

// A tool of a JDK found and default options are their rows' defaults, and so is what the IDE imposed for this run.
std::vector<stValeurRestreinte> CExportJavaBase::ValeursRestreintes() {
    using namespace politique;
    const stParametresJava& java = m_ParametresJava;
    std::vector<stValeurRestreinte> tabValeurs;
    const auto Lieu = [&](const stLignePolitique& ligne, const CTString& sChemin, bool bParDefaut) {
        tabValeurs.push_back({&ligne, sChemin, Repertoires().RendRelatifAuProjet(sChemin), bParDefaut});
    };
    const auto Outil = [&](const stLignePolitique& ligne, CChoixOutil choix, const CTString& sChoix) {
        tabValeurs.push_back({&ligne, sChoix, sChoix, choix.bParDefaut()});
    };
    const auto Options = [&](const stLignePolitique& ligne, const CTString& sOptions,
                             const std::vector<CTString>& tabDefauts) {
        const bool bParDefaut = sOptions.empty() || std::ranges::find(tabDefauts, sOptions) != tabDefauts.end();
        // Options are known by their text, with no secret in it.
        const CTString sAffichees = sOptionsSansSecrets(sOptions);
        tabValeurs.push_back({&ligne, sAffichees, sAffichees, bParDefaut});
    };

    Lieu(kSortie, Sortie().sChemin, m_bSortieImposee);
    Outil(kCompilateur, m_Jdk.Compilateur(), java.sCompilateur);
    Options(kOptionsCompilation, java.sOptionsCompilation, m_Jdk.OptionsDesNiveaux());
    Outil(kExtracteur, m_Jdk.OutilExtraction(), java.sOutilExtraction);
    Options(kOptionsExtraction, java.sOptionsExtraction, {CTString(COutilsJdk::kOptionsExtractionParDefaut)});
    Outil(kOutilCle, m_Jdk.OutilCle(), java.sOutilCle);
    Options(kCommandeCle, java.sCommandeCle,
            {m_Signature.ConstruitCommandeGenKey(true), m_Signature.ConstruitCommandeGenKey(false)});
    Lieu(kFichierCles, java.sFichierCles, m_bFichierClesImpose);
    Outil(kSignataire, m_Jdk.OutilSignature(), java.sOutilSignature);
    Options(kOptionsSignature, java.sOptionsSignature, {m_Signature.pszGetOptionsSignatureParDefaut()});
    return tabValeurs;
}

// The proposed output takes the place of one set aside, the JDK's tools and their default options those of tools, and
// the project's own key store that of another.
void CExportJavaBase::Ecarte(const stLignePolitique& ligne, const std::function<bool(CTStringView)>& bEcartee) {
    using namespace politique;
    if (&ligne == &kSortie) {
        if (bEcartee(Sortie().sChemin)) RemplaceSortie(SortieParDefaut());
        return;
    }
    for (const auto& [pLigne, pChamp] : kTextesJava) {
        CTString& sTexte = m_ParametresJava.*pChamp;
        const bool bOptions = pLigne->eSorte == ESorteRestreinte::Options;
        if (pLigne == &ligne && bEcartee(bOptions ? sOptionsSansSecrets(sTexte) : sTexte)) sTexte.clear();
    }
}

void CExportJavaBase::RetientStockes() {
    m_Stockes = {Sortie(), m_ParametresJava};
}

stReglagesJava CExportJavaBase::ReglagesJavaAEcrire() const {
    using namespace politique;
    stReglagesJava reglages{Sortie(), m_ParametresJava};
    if (bEcritStockee(kSortie)) reglages.sortie = m_Stockes.sortie;
    stParametresJava& java = reglages.java;
    const stParametresJava& stockes = m_Stockes.java;
    for (const auto& [pLigne, pChamp] : kTextesJava) {
        if (bEcritStockee(*pLigne)) java.*pChamp = stockes.*pChamp;
    }
    return reglages;
}

// A parameter that the IDE imposed and that was refused has left its error: the run must not go on with another.
bool CExportJavaBase::bVerifieParametres(CXError& erreur) {
    if (!Erreurs().Erreur().bEstVide()) {
        erreur = std::exchange(Erreurs().Erreur(), {});
        return false;
    }
    const CTString sVersion = Identite().GetTexteVersion();
    if (!bValeurAdmise(erreur, msg::kValeurVersion, sVersion, RegleTexteSansControle(sVersion))) return false;
    if (!m_Jdk.Compilateur().Trouves().empty()) return true;
    erreur.FixeErreur(EErreur::AucunCompilateurJava);
    return false;
}

bool CExportJavaBase::bEstSigneParLaSociete() {
    return Etat().eType == ETypeGeneration::Applet || Etat().eType == ETypeGeneration::JavaWebStart;
}

bool CExportJavaBase::bSetSociete(CTStringView sSociete) {
    if (!bEstSigneParLaSociete()) return CExportGen::bSetSociete(sSociete);
    if (sSociete.empty()) return Erreurs().bEchec(EErreur::SocieteRequise);

    const CTString sAncienne = std::exchange(Identite().sSociete, CTString(sSociete));
    if (sAncienne.empty() || sAncienne == sSociete || nQuestionNomSociete() != kNouveauFichierSignature) return true;
    // A separator in the company's name must not lead to another folder.
    const CTString sNomFichier = sRemplace(sRemplace(sSociete, u"/", u"_"), u"\\", u"_");
    return m_Signature.bSetFichierCles(sNomFichier + u".jks", false);
}

void CExportJavaBase::AppliqueContexte(const CDecisionRecue& decision) {
    if (IContexteGeneration* pContexte = pGetApplicationHote()->pGetContexteGeneration()) {
        AppliqueParametresGeneration(*pContexte, decision);
    }
}

void CExportJavaBase::AppliqueParametresGeneration(IContexteGeneration& contexte, const CDecisionRecue& decision) {
    const stParametresGeneration& imposes = contexte.Parametres();
    stIdentite& identite = Identite();
    if (imposes.sCopyright) identite.sCopyright = *imposes.sCopyright;
    if (imposes.version) identite.version = *imposes.version;
    if (imposes.sSociete) identite.sSociete = *imposes.sSociete;
    if (imposes.sDescription) identite.sDescription = *imposes.sDescription;
    if (imposes.nDrapeauVersion) identite.bDrapeauVersion = *imposes.nDrapeauVersion == 1;
    if (const auto& sNom = imposes.sNomSortie) {
        // A received output that the run may not use lends it no folder.
        const CTString sActuel = decision.bAdmise(politique::kSortie) ? Sortie().sChemin : SortieParDefaut().sChemin;
        const CTString sChemin =
            sDossierDe(*sNom).empty() ? sDossierDe(sActuel) + *sNom + sExtensionDe(sActuel) : CTString(*sNom);
        // Checked as a name typed in the wizard is; a refused one leaves its error, which ends the run.
        if (bVerifieNomSortie(sChemin)) {
            // This user's own command.
            m_bSortieImposee = true;
            StockeCheminSortie(sChemin);
            ImposeValeur(politique::kSortie);
        } else {
            contexte.SignaleErreur(Erreurs().Erreur());
        }
    }
}

RefPropriete CExportJavaBase::Propriete(EProprieteExport ePropriete) {
    using enum EProprieteExport;
    switch (ePropriete) {
        case TypeGeneration: return &Etat().eType;
        case NiveauJava: return &m_ParametresJava.sNiveauJava;
        case Compilateur: return &m_ParametresJava.sCompilateur;
        case OptionsCompilation: return &m_ParametresJava.sOptionsCompilation;
        case OutilExtraction: return &m_ParametresJava.sOutilExtraction;
        case OptionsExtraction: return &m_ParametresJava.sOptionsExtraction;
        case OutilCle: return &m_ParametresJava.sOutilCle;
        case CommandeCle: return &m_ParametresJava.sCommandeCle;
        case FichierCles: return &m_ParametresJava.sFichierCles;
        case MotDePasseFichierCles: return &m_ParametresJava.sMotDePasseFichierCles;
        case NomCle: return &m_ParametresJava.sNomCle;
        case MotDePasseCle: return &m_ParametresJava.sMotDePasseCle;
        case OutilSignature: return &m_ParametresJava.sOutilSignature;
        case OptionsSignature: return &m_ParametresJava.sOptionsSignature;
        default: return CExportGen::Propriete(ePropriete);
    }
}

bool CExportJavaBase::bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) {
    using enum EProprieteExport;
    using namespace politique;
    constexpr std::pair<EProprieteExport, const stLignePolitique*> kLignes[] = {
        {Compilateur, &kCompilateur},
        {OptionsCompilation, &kOptionsCompilation},
        {OutilExtraction, &kExtracteur},
        {OptionsExtraction, &kOptionsExtraction},
        {OutilCle, &kOutilCle},
        {CommandeCle, &kCommandeCle},
        {FichierCles, &kFichierCles},
        {OutilSignature, &kSignataire},
        {OptionsSignature, &kOptionsSignature},
        {OutilArchive, &kArchiveur},
        {OptionsArchive, &kOptionsArchive},
        {RepertoireDeploiement, &kDeploiement},
        {NomSortie, &kSortie},
    };
    if (!CExportGen::bEcritPropriete(ePropriete, valeur)) return false;
    if (const auto pLigne =
            std::ranges::find(kLignes, ePropriete, &std::pair<EProprieteExport, const stLignePolitique*>::first);
        pLigne != std::end(kLignes)) {
        NoteChoix(*pLigne->second);
    }
    return true;
}

void CExportJavaBase::AjouteFichiersAnalyse(bool bDescription, bool bPartieExecutable) {
    const CTString sDescription = sFichierAnalyse(u".VXD");
    if (sDescription.empty()) return;

    const stPlacement placement{0, kDrapeauxAnalyse, pszGetSousRepertoireRessource(0)};
    if (bDescription) FichiersGeneres().bAjouteDependanceFichier(sDescription, placement);
    FichiersGeneres().bAjouteDependanceFichier(sFichierAnalyse(u".XDD"), placement);

    CEltProjetFile analyse;
    std::string octets;
    if (bPartieExecutable && analyse.bOuvreEnLecture(sDescription) && analyse.bLitPartie1(octets)) {
        FichiersGeneres().bAjouteDependanceMemoire(std::move(octets), sFichierAnalyse(u"_exec.vxdexec"), placement);
    }
}

void CExportJavaBase::AjouteFichiersElement(const CTStringArray& tabFichiers) {
    for (const CTString& sFichier : tabFichiers) {
        const int nType = nGetTypeRessource(sFichier);
        FichiersGeneres().bAjouteDependanceFichier(sFichier,
                                                   {nType, kDrapeauxElement, pszGetSousRepertoireRessource(nType)});
    }
}

bool CExportJavaBase::bConstruitEtCopieArchive() {
    if (const CTString sAnalyse = sFichierAnalyse(u".XDD");
        !sAnalyse.empty() && !bFichierExiste(stLieu::HorsProjet(sAnalyse))) {
        return Erreurs().bEchec(EErreur::AnalyseTropAncienne, CTexteDuModule(Plateforme().sNom));
    }
    const CTString sDossierSortie = Sortie().GetRepertoireSortie(Repertoires().sAccueil);
    if (!Fichiers().bCreeRepertoireProjet() || !GenereArchive() || !Fichiers().bCreeDossier(sDossierSortie))
        return false;
    // A run that was killed while it copied left its copy under a temporary name.
    SupprimeProvisoiresAbandonnes(Fichiers().Lieu(sDossierSortie));
    const CTString sProjet = pszGetRepertoireProjet();
    SupprimeProvisoiresAbandonnes(Fichiers().Lieu(sProjet));
    return Fichiers().bCopieFichierSiDifferent(sJointChemin(Repertoires().sArchive, sNomArchive()), Sortie().sChemin) &&
           bTermineArchive();
}

}  // namespace vxjava

/*
 * Decides which JDK programs and options an export uses, from the stored settings and the JDKs
 * found. COutilsJdk hands out CChoixOutil views that pair one setting with a role, which says what
 * tool to look for and which errors to report. An empty setting means the default, and the setters
 * store nothing when given the default's own text. The views share one search result, made on
 * first need and kept until it is forgotten, and report refusals to the same error list.
 */
#include "export/jdk/tools.h"

#include <algorithm>

#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/ide_settings.h"
#include "hostapi/application.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {

// A job that a tool is chosen for, and what to say when it cannot be done.
struct stRoleOutil {
    EOutilJdk eOutil;
    // For a chosen path that does not exist; eRequis is for no choice and no such tool found.
    EErreur eIntrouvable;
    EErreur eRequis;
    // A reference: the message must outlive the role, as the constants of export/messages.h do.
    const CMessage& aide;
};

namespace {

using enum EErreur;
const stRoleOutil kCompilation{EOutilJdk::Compilateur, CompilateurIntrouvable, CompilateurRequis,
                               msg::kAideCompilateur};
const stRoleOutil kArchivage{EOutilJdk::Archive, ArchiveurIntrouvable, ArchiveurRequis, msg::kAideOutilArchive};
// Same program and same list of found tools as kArchivage; only the setting and the messages
// differ.
const stRoleOutil kExtraction{EOutilJdk::Archive, ExtracteurIntrouvable, ExtracteurRequis, msg::kAideOutilExtraction};
const stRoleOutil kCle{EOutilJdk::Cle, OutilCleIntrouvable, OutilCleRequis, msg::kAideOutilCle};
const stRoleOutil kSignature{EOutilJdk::Signature, OutilSignatureIntrouvable, OutilSignatureRequis,
                             msg::kAideOutilSignature};

bool bOutilExiste(CTStringView sChemin) {
    return bCheminExiste(stLieu::HorsProjet(sProgrammeInstalle(sChemin)));
}

// For level 1.5 and sources without a mark, this gives seven arguments: -encoding UTF-16LE -nowarn
// -source 1.5 -target 1.5.
std::vector<CTString> OptionsParDefaut(CTStringView sEncodage, CTStringView sNiveau) {
    const CTString sLeNiveau(sNiveau);
    return {u"-encoding", CTString(sEncodage), u"-nowarn", u"-source", sLeNiveau, u"-target", sLeNiveau};
}

}  // namespace

const CTStringArray& CChoixOutil::Trouves() const {
    // The map's [] creates an empty list for a tool that was not found, so there is something to
    // refer to. The reference holds until the search result is dropped.
    return m_Jdk.Trouves().Outils[m_Role.eOutil];
}

CTString CChoixOutil::sListe() const {
    return sJoint(Trouves(), kFinLigne);
}

CTString CChoixOutil::sParDefaut() const {
    return Trouves().empty() ? CTString() : Trouves().front();
}

CTString CChoixOutil::sChemin() const {
    return m_sChoix.empty() ? sParDefaut() : m_sChoix;
}

CTString CChoixOutil::sProgramme() const {
    return sChoixOuDefaut(sChemin(), sNomOutil(m_Role.eOutil));
}

bool CChoixOutil::bSet(CTStringView sChemin) {
    // Refused before anything is stored, so the previous choice stays.
    if (!sChemin.empty() && !bOutilExiste(sChemin))
        return m_Jdk.m_Erreurs.bEchec(m_Role.eIntrouvable, CValeurAffichee::Texte(sChemin));
    Choisit(m_sChoix, sChemin, sParDefaut());
    // Matters when the choice is now empty: there may be no default to go back to.
    return bVerifie();
}

bool CChoixOutil::bParDefaut() const {
    if (m_sChoix.empty()) return true;
    const CTString sInstalle = sProgrammeInstalle(m_sChoix);
    // The tool's bare name is what runs anyway when no JDK is found: the one on the system's search path.
    if (sInstalle == sProgrammeInstalle(sNomOutil(m_Role.eOutil))) return true;
    return std::ranges::any_of(Trouves(), [&](const CTString& sTrouve) { return bMemeFichier(sTrouve, sInstalle); });
}

bool CChoixOutil::bVerifie() const {
    if (!m_sChoix.empty())
        return bOutilExiste(m_sChoix) || m_Jdk.m_Erreurs.bEchec(m_Role.eIntrouvable, CValeurAffichee::Texte(m_sChoix));
    // Presence in the list is enough here: the search kept only files that existed.
    if (!Trouves().empty()) return true;

    CXError erreur;
    erreur.FixeErreur(m_Role.eRequis);
    erreur.AjouteTexte({});
    // The platform's name fills %1 of the help.
    erreur.AjouteMessage(m_Role.aide, CTexteDuModule(m_Jdk.m_sPlateforme));
    m_Jdk.m_Erreurs.AjouteErreur(erreur);
    return false;
}

CChoixOutil COutilsJdk::Compilateur() {
    return {*this, kCompilation, m_Parametres.sCompilateur};
}

CChoixOutil COutilsJdk::OutilExtraction() {
    return {*this, kExtraction, m_Parametres.sOutilExtraction};
}

CChoixOutil COutilsJdk::OutilCle() {
    return {*this, kCle, m_Parametres.sOutilCle};
}

CChoixOutil COutilsJdk::OutilSignature() {
    return {*this, kSignature, m_Parametres.sOutilSignature};
}

CChoixOutil COutilsJdk::OutilArchive(CTString& sChoix) {
    return {*this, kArchivage, sChoix};
}

stJdkTrouves& COutilsJdk::Trouves() {
    if (!m_Trouves) m_Trouves = RechercheJDK(pGetApplicationHote()->Systeme());
    return *m_Trouves;
}

CTString COutilsJdk::pszGetCheminJava() {
    CTString sCompilateur = m_Parametres.sCompilateur;
    // A stored compiler that is gone gives way to the current JDK's, then to the first one found;
    // java is then taken from the same folder.
    if (sCompilateur.empty() || !bOutilExiste(sCompilateur)) {
        sCompilateur = sChoixOuDefaut(Trouves().sCompilateurCourant, Compilateur().sParDefaut());
    }
    return sProgrammeInstalle(Concatene(sDossierDe(sCompilateur), sNomOutil(EOutilJdk::Java)));
}

bool COutilsJdk::bOutilsNonRenseignes() const {
    return m_Parametres.sCompilateur.empty() && m_Parametres.sOptionsCompilation.empty() &&
           m_Parametres.sNiveauJava.empty();
}

CTString COutilsJdk::pszGetNiveauJava() const {
    return sChoixOuDefaut(m_Parametres.sNiveauJava, kNiveauJavaParDefaut);
}

void COutilsJdk::SetNiveauJava(CTStringView sNiveau) {
    // Options made for the old level may carry its -source and -target, so they go. The comparison
    // comes first because the next line overwrites the stored level.
    if (sNiveau != m_Parametres.sNiveauJava) m_Parametres.sOptionsCompilation.clear();
    Choisit(m_Parametres.sNiveauJava, sNiveau, kNiveauJavaParDefaut);
}

CTStringView COutilsJdk::sEncodageSources() const {
    return m_Reglages.bSourcesAvecBom ? u"x-UTF-16LE-BOM" : u"UTF-16LE";
}

CTString COutilsJdk::ConstruitOptionsCompilation(CTStringView sNiveau) const {
    CTString sOptions;
    for (const CTString& sOption : OptionsParDefaut(sEncodageSources(), sNiveau)) {
        if (!sOptions.empty()) sOptions += u' ';
        // Quoted one by one, so that splitting the line again gives back the same arguments.
        sOptions += sCiteArgument(sOption);
    }
    return sOptions;
}

CCommande& COutilsJdk::AjouteOptionsCompilation(CCommande& commande) const {
    if (!m_Parametres.sOptionsCompilation.empty()) return commande.AjouteModele(m_Parametres.sOptionsCompilation);
    for (const CTString& sOption : OptionsParDefaut(sEncodageSources(), kNiveauJavaParDefaut)) commande.Ajoute(sOption);
    return commande;
}

CTString COutilsJdk::pszGetOptionsCompilationParDefaut() const {
    return ConstruitOptionsCompilation(kNiveauJavaParDefaut);
}

std::vector<CTString> COutilsJdk::OptionsDesNiveaux() const {
    std::vector<CTString> tabOptions;
    for (const CTStringView sNiveau : kNiveauxJava) tabOptions.push_back(ConstruitOptionsCompilation(sNiveau));
    return tabOptions;
}

CTString COutilsJdk::pszGetOptionsCompilation() const {
    return sChoixOuDefaut(m_Parametres.sOptionsCompilation, pszGetOptionsCompilationParDefaut());
}

void COutilsJdk::SetOptionsCompilation(CTStringView sOptions) {
    // The default depends on the source encoding: storing nothing lets it follow a later change of
    // that setting.
    Choisit(m_Parametres.sOptionsCompilation, sOptions, pszGetOptionsCompilationParDefaut());
}

CTString COutilsJdk::pszGetOptionsExtraction() const {
    return sChoixOuDefaut(m_Parametres.sOptionsExtraction, kOptionsExtractionParDefaut);
}

void COutilsJdk::SetOptionsExtraction(CTStringView sOptions) {
    // The comparison is exact, blanks included: "xf" without the blanks around it is stored as a
    // choice.
    Choisit(m_Parametres.sOptionsExtraction, sOptions, kOptionsExtractionParDefaut);
}

}  // namespace vxjava

/*
 * Computes the values the desktop export works with from what the user chose, or from defaults
 * when nothing was chosen. An empty field in m_Parametres stands for no choice, and the getters
 * rebuild the default at each call from the project name, the archive name and the identity held
 * by the exporter. Those defaults therefore follow a change of project or output, whereas a stored
 * choice stays as it was typed. The JNLP address differs: its default is stored once it has been
 * asked for.
 */
#include "export/desktop/options.h"

#include "export/desktop/texts/manifest.h"
#include "export/java_exporter.h"
#include "export/jdk/adaptation.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/system/host_name.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

constexpr CTStringView kMarqueArchive = u"{archive}";
// In jar's syntax the letters f and m stand in the same order as the two names after them, archive
// then manifest; swapping one pair alone would make jar take one file for the other.
constexpr CTStringView kModeleOptionsArchive = uR"( cfm "{archive}" manifest.mf *)";

}  // namespace

CChoixOutil COptionsBureau::OutilArchive() {
    return m_Export.Jdk().OutilArchive(m_Parametres.sOutilArchive);
}

CTString COptionsBureau::pszGetOptionsArchiveParDefaut() const {
    // For Shop.jar, if sArgumentFichier leaves the name as it is, this gives cfm "Shop.jar"
    // manifest.mf * with the leading space of the template.
    return sRemplace(kModeleOptionsArchive, kMarqueArchive, sArgumentFichier(m_Export.sNomArchive()));
}

CTString COptionsBureau::pszGetOptionsArchive() const {
    return sChoixOuDefaut(m_Parametres.sOptionsArchive, pszGetOptionsArchiveParDefaut());
}

void COptionsBureau::SetOptionsArchive(CTStringView sOptions) {
    Choisit(m_Parametres.sOptionsArchive, sOptions, pszGetOptionsArchiveParDefaut());
}

CCommande COptionsBureau::CommandeArchive() {
    CCommande commande(OutilArchive().sProgramme());
    // Starts from the template and not from the filled-in default, and passes the name separately.
    // The {archive} mark thus also works in options the user typed.
    return commande.AjouteModele(sChoixOuDefaut(m_Parametres.sOptionsArchive, kModeleOptionsArchive),
                                 {{CTString(kMarqueArchive), sArgumentFichier(m_Export.sNomArchive())}});
}

CTString COptionsBureau::sClasseProjet() const {
    return CFormatNameGen::FormateNomClasse(m_Export.Etat().sProjet, EGenreElement::Projet, EPlateformeNoms::Bureau);
}

CTString COptionsBureau::sClasseApplet() const {
    return CFormatNameGen::FormateNomClasse(m_Export.Etat().sProjet, EGenreElement::Applet, EPlateformeNoms::Bureau);
}

CTString COptionsBureau::ConstruitManifeste() const {
    const bool bApplet = m_Export.Etat().eType == ETypeGeneration::Applet;
    const bool bSources = m_Export.Etat().eType == ETypeGeneration::Sources;
    const stIdentite& identite = m_Export.Identite();
    // An applet alone fills sClasseApplet. An application and a Java Web Start package start on
    // the project's class.
    return sTexteManifeste({
        .sTitre = m_Export.Etat().sProjet,
        .sDescription = identite.sDescription,
        .sVersion = identite.GetTexteVersion(),
        .sVendeur = m_Export.Signature().GetNomDistinctifParDefaut(),
        .sCopyright = identite.GetCopyright(),
        // Neither can start by itself: opening such an archive shows its version.
        .sClassePrincipale = bApplet || bSources ? u"VXVersion" : sClasseProjet(),
        .sClasseApplet = bApplet ? sClasseApplet() : u"",
        .tabClassPath = ClassPath(),
    });
}

CTString COptionsBureau::GetManifeste() const {
    // A manifest chosen by the user is fixed text: later changes of version or of separate
    // archives no longer reach it.
    return sChoixOuDefaut(m_Parametres.sManifeste, ConstruitManifeste());
}

void COptionsBureau::SetManifeste(CTStringView sManifeste) {
    Choisit(m_Parametres.sManifeste, sManifeste, ConstruitManifeste());
}

CTString COptionsBureau::GetAdresseJNLPParDefaut() const {
    CXError erreur;
    const CTString sMachine = CNetFile().sGetNomHote(erreur);
    if (!sMachine.empty()) return Formate(u"http://{0}//{1}.jnlp", sMachine, sNomDe(m_Export.Sortie().sChemin));
    // Without a host name the run gets a warning and the address stays empty, so the next request
    // tries again.
    m_Export.Erreurs().AjouteAvertissement(erreur);
    return {};
}

const CTString& COptionsBureau::pszGetAdresseJNLP() {
    if (m_Parametres.sAdresseJNLP.empty()) m_Parametres.sAdresseJNLP = GetAdresseJNLPParDefaut();
    // The reference is to the stored field, so a later SetAdresseJNLP changes what the caller sees
    // through it.
    return m_Parametres.sAdresseJNLP;
}

CTString COptionsBureau::pszGetRepertoireDeploiementParDefaut() {
    const auto sRacine = pGetApplicationHote()->Systeme().LitRegistre(ERacineRegistre::Machine,
                                                                      u"SOFTWARE\\Microsoft\\InetStp", u"PathWWWRoot");
    // Empty when the registry has no such value or the folder is gone; the first test also guards
    // the reading of sRacine.
    return sRacine && bRepertoireExiste(stLieu::HorsProjet(*sRacine)) ? *sRacine : CTString();
}

CTString COptionsBureau::pszGetRepertoireDeploiement() const {
    // Proposes the web server's root only while nobody has decided. A folder, or an empty one
    // marked as fixed, is returned unchanged.
    const bool bJamaisChoisi = !m_Parametres.bRepertoireDeploiementFixe && m_Parametres.sRepertoireDeploiement.empty();
    return bJamaisChoisi ? pszGetRepertoireDeploiementParDefaut() : m_Parametres.sRepertoireDeploiement;
}

bool COptionsBureau::bSetRepertoireDeploiement(CTStringView sRepertoire) {
    // A relative folder starts from the project, as the export takes it, never from where the IDE runs.
    const bool bAccepte =
        sRepertoire.empty() ||
        bRepertoireExiste(stLieu::HorsProjet(m_Export.Repertoires().RendAbsoluDepuisProjet(sRepertoire))) ||
        m_Export.Erreurs().bEchec(EErreur::RepertoireDeploiementInexistant, CValeurAffichee::Texte(sRepertoire));
    // The folder is kept as typed, still relative if it was, though the check ran on its absolute
    // form. An empty one is accepted and means no deployment.
    m_Parametres.sRepertoireDeploiement = bAccepte ? sRepertoire : u"";
    m_Parametres.bRepertoireDeploiementFixe = true;
    return bAccepte;
}

void COptionsBureau::ReinitialiseJarUtilisateur(std::vector<CJarUtilisateur> tabJars) {
    m_Parametres.tabJarUtilisateur = std::move(tabJars);
    // The extraction options belonged to the former list of archives, so they go back to their
    // default with it.
    m_Export.ParametresJava().sOptionsExtraction.clear();
}

CTStringArray COptionsBureau::ClassPath() const {
    CTStringArray tabNoms;
    for (const CJarUtilisateur& jar : m_Parametres.tabJarUtilisateur) {
        // Names without folders, since Class-Path entries are resolved from where the main archive
        // lies. Archives packed into it are left out.
        if (jar.bSepare) tabNoms.push_back(sFichierDe(jar.sChemin));
    }
    return tabNoms;
}

}  // namespace vxjava

/*
 * Writes what goes beside the delivered archive and starts the result on request. The type of
 * generation decides the path: a launch script, an applet page, or a JNLP file with its page. A
 * second stage then adds the page's images or the Eclipse project. The output folder and the
 * archive's file name, both fixed at construction, are shared by these stages, and the script and
 * the direct launch take their class path from the same function.
 */
#include "export/desktop/delivery.h"

#include "export/desktop/desktop_exporter.h"
#include "export/desktop/texts/pages.h"
#include "export/generated/source_writer.h"
#include "export/jdk/adaptation.h"
#include "hostapi/application.h"
#include "hostapi/elements/element_service.h"
#include "hostapi/library.h"
#include "hostapi/project.h"
#include "hostapi/system.h"
#include "javagen/java_generator.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

// The folder and archive name are copies taken now, whereas sACote reads the output's name at each
// call. An output changed after construction would mix the two, so it must be settled first.
CLivraisonBureau::CLivraisonBureau(CExportJavaDesktop& exporteur)
    : m_Export(exporteur),
      m_sRepertoire(exporteur.Sortie().GetRepertoireSortie(exporteur.Repertoires().sAccueil)),
      m_sArchive(sFichierDe(exporteur.Sortie().sChemin)) {}

CTString CLivraisonBureau::sACote(CTStringView sExtension) const {
    // With an output named Demo, ".bat" gives Demo.bat in the output folder.
    return sJointChemin(m_sRepertoire, Concatene(m_Export.Sortie().sNom, sExtension));
}

bool CLivraisonBureau::bEcrit() {
    COptionsBureau& bureau = m_Export.Bureau();
    const CTString& sProjet = m_Export.Etat().sProjet;
    switch (m_Export.Etat().eType) {
        case ETypeGeneration::Applet: {
            // The page takes the applet's width and height from the generator's project state, so
            // the generator must exist by now.
            const stEtatProjetJava& fenetre = m_Export.pGetGenerateur()->ProjetJava();
            // Returns nothing, so a window without an image does not stop the page from being
            // written.
            EcritImageFenetre();
            return bEcritPage(
                sPageApplet(sProjet, {bureau.sClasseApplet(), m_sArchive, fenetre.nLargeur, fenetre.nHauteur}));
        }
        case ETypeGeneration::JavaWebStart:
            // The page is written only once the JNLP file is.
            return GenereFichierJNLP() &&
                   bEcritPage(sPageWebStart(sProjet, bureau.pszGetAdresseJNLP(), m_Export.Sortie().sNom));
        case ETypeGeneration::Sources:
            // The compile script is optional: its failure leaves the result to the launch script
            // alone.
            m_Export.Erreurs().Facultatif([&] { GenereCompileBatSources(); });
            return GenereFichierLancement();
        default: return GenereFichierLancement();
    }
}

bool CLivraisonBureau::bTermine() {
    switch (m_Export.Etat().eType) {
        case ETypeGeneration::Applet:
        case ETypeGeneration::JavaWebStart: ExtraitImagesPage(); return true;
        // With no Eclipse project asked for, there is nothing to do and that is a success.
        case ETypeGeneration::Sources: return !m_Export.Bureau().Parametres().bProjetEclipse || GenereProjetEclipse();
        default: return true;
    }
}

stLancementJava CLivraisonBureau::Lancement() const {
    stLancementJava lancement{m_Export.Jdk().pszGetCheminJava(), m_Export.Bureau().ClassPath(),
                              m_Export.Bureau().sClasseProjet()};
    // Java searches the class path in order, so the archive goes first and its classes win over
    // namesakes in the libraries. With a.jar as the only library and Demo.jar as the archive, a
    // Sources export gets Demo.jar, a.jar, .\bin.
    lancement.tabClassPath.insert(lancement.tabClassPath.begin(), m_sArchive);
    if (m_Export.Etat().eType == ETypeGeneration::Sources) {
        lancement.tabClassPath.emplace_back(u".\\bin");
        // A Sources export starts the class named after the project in the developer's format,
        // replacing the project class set above.
        lancement.sClassePrincipale = CFormatNameGen::FormateNomClasseDeveloppeur(m_Export.Etat().sProjet);
    }
    return lancement;
}

bool CLivraisonBureau::GenereFichierLancement() {
    return m_Export.Fichiers().bEcritFichier(
        sACote(u".bat"), sScriptLancement(Lancement(), m_Export.Etat().sProjet, m_Export.Plateforme().sNom,
                                          pGetApplicationHote()->sGetNomProduit()));
}

bool CLivraisonBureau::GenereCompileBatSources() {
    COutilsJdk& jdk = m_Export.Jdk();
    return m_Export.Fichiers().bEcritFichier(
        sJointChemin(m_sRepertoire, u"Compile.bat"),
        sScriptCompilationSources(jdk.Compilateur().sProgramme(), jdk.sEncodageSources(), m_sArchive));
}

bool CLivraisonBureau::GenereProjetEclipse() {
    return bEcritFichierProjet(m_Export, u".project",
                               sProjetEclipse(m_Export.Etat().sProjet, pGetProjetCourant()->sGetFichier())) &&
           bEcritFichierProjet(m_Export, u".classpath", sClassPathEclipse(m_sArchive));
}

bool CLivraisonBureau::bEcritPage(std::string_view page) {
    return m_Export.Fichiers().bEcritFichier(sACote(u".html"), page);
}

// The page still works without its images.
void CLivraisonBureau::ExtraitImagesPage() {
    // A library that does not open leaves the page without images, and an image that fails does
    // not stop the next. Neither is passed back to the caller.
    if (CAccesVXL bibliotheque; bibliotheque.bOuvre(sCheminBibliothequeFenetres())) {
        for (const stImagePage& image : kImagesPage) {
            const CTString sImage = sJointChemin(m_sRepertoire, image.sFichier);
            bibliotheque.bExtraitElement(image.sElement, m_Export.Fichiers().Lieu(sImage));
        }
    }
}

bool CLivraisonBureau::GenereFichierJNLP() {
    COptionsBureau& bureau = m_Export.Bureau();
    COperationsFichiers& fichiers = m_Export.Fichiers();
    const CTString sNom = sNomDe(m_sArchive);
    const CTString sFichier = sJointChemin(m_sRepertoire, sNom + u".jnlp");
    const stDescriptionJNLP description{
        .sAdresse = bureau.pszGetAdresseJNLP(),
        .sNom = sNom,
        .sArchive = m_sArchive,
        .sVendeur = m_Export.Signature().GetNomDistinctifParDefaut(),
        .sDescription = m_Export.Identite().sDescription,
        .sClassePrincipale = bureau.sClasseProjet(),
    };
    // The file must be on disk before the deployment, which copies it from here. A failure to
    // write it is a failure of the export, unlike one in the deployment.
    if (!fichiers.bEcritFichier(sFichier, sFichierJNLP(description))) return false;
    // What fails in the deployment is said, and the export goes on.
    m_Export.Erreurs().Facultatif([&] { Deploie(sFichier); });
    return true;
}

bool CLivraisonBureau::Deploie(CTStringView sFichier) {
    COperationsFichiers& fichiers = m_Export.Fichiers();
    const CTString sDeploiement =
        m_Export.Repertoires().RendAbsoluDepuisProjet(m_Export.Bureau().Parametres().sRepertoireDeploiement);
    // No deployment folder means that none was asked for, which is a success. One that is given
    // but does not exist is reported, not created.
    if (sDeploiement.empty()) return true;
    if (!bRepertoireExiste(stLieu::HorsProjet(sDeploiement))) {
        return m_Export.Erreurs().bEchec(EErreur::RepertoireDeploiementInexistant,
                                         CValeurAffichee::Texte(sDeploiement));
    }
    // Each copy is tried, and each failure listed.
    const bool bFichier = fichiers.bCopieFichierSiDifferent(sFichier, sJointChemin(sDeploiement, sFichierDe(sFichier)));
    // The archive comes from the compile folder under its build name and takes the name of the
    // output on arrival; the two may differ.
    const bool bArchive =
        fichiers.bCopieDepuisCompilation(m_Export.sNomArchive(), sJointChemin(sDeploiement, m_sArchive));
    return bFichier && bArchive;
}

void CLivraisonBureau::EcritImageFenetre() {
    const IProjetHote& projet = *pGetProjetCourant();
    const CTString sNom = projet.sGetPremiereFenetre();
    IServiceElementsHote* pService = pGetApplicationHote()->pGetServiceElements();
    // A project without a first window, or a host without the element service, simply gets no
    // image.
    if (sNom.empty() || !pService) return;
    if (const auto pFenetre = pService->pOuvreElement(sNom, projet.Elements().sGetFichierElement(sNom))) {
        // The image goes to the project's folder, not the output folder, under the output's name:
        // Demo gives Demo.BMP.
        pFenetre->bEnregistreImage(sJointChemin(pszGetRepertoireProjet(), m_Export.Sortie().sNom + u".BMP"));
    }
}

bool CLivraisonBureau::bLanceResultat() {
    CCommande commande;
    if (m_Export.Etat().eType == ETypeGeneration::Application) {
        const stLancementJava lancement = Lancement();
        // The class path is one argument with its entries joined by semicolons, as Windows
        // expects.
        commande = CCommande(lancement.sJava, {u"-classpath", sClassPathSysteme(sJoint(lancement.tabClassPath, u";")),
                                               lancement.sClassePrincipale});
    } else {
        ISystemeHote& systeme = pGetApplicationHote()->Systeme();
        const auto sNavigateur = systeme.LitRegistre(ERacineRegistre::Classes, u"htmlfile\\shell\\open\\command", {});
        // With no browser command registered for HTML files, the system picks what opens the page.
        if (!sNavigateur || sNavigateur->empty()) return systeme.bOuvreDocument(sACote(u".html"));
        commande.AjouteModele(*sNavigateur).AjouteChemin(sACote(u".html"));
    }
    // The archive and .\bin are relative entries of the class path, so Java finds them only when
    // started in the output folder.
    commande.sDossier = m_sRepertoire;
    return bLanceSansAttendre(std::move(commande));
}

}  // namespace vxjava

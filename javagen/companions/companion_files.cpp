/*
 * Picks the companion classes from the kind of export and writes them one after the other through
 * the same generator. A sources-only export is tested first, then an applet, and whatever remains
 * goes to the splash screen code, which copes with having nothing to write. VXVersion is built
 * here: a message is filled in, turned into a Java literal and shown by a small main. Results are
 * joined with &&, so a class after a failure is not attempted.
 */
#include "javagen/companions/companion_files.h"

#include "hostapi/project.h"
#include "javagen/companions/applet_class.h"
#include "javagen/companions/messages.h"
#include "javagen/companions/splash_class.h"
#include "javagen/companions/user_project_class.h"
#include "support/identity.h"
#include "support/locale/date.h"
#include "translator/drivers/source_file.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

// The main class of an archive that is not an application: it says what the archive is.
bool bGenereClasseVersion(CGenereCodeSourceJava& gen, const CMessage& message, CTStringView sDetail1,
                          CTStringView sDetail2) {
    IExportJava& exporteur = gen.ExportJava();
    const stEditeurApplication editeur = exporteur.Editeur();
    CXTime maintenant;
    maintenant.InitialiseMaintenant();
    // The order of the arguments is the numbering in the messages: the date is %1 and the two
    // details are %8 and %9. Both version messages share this order, so moving an argument means
    // renumbering both.
    const CTString sMessage =
        message(CTexteDuModule(maintenant.FormateDateHeure()), CTexteDuModule(kFichierModule),
                CTexteDuModule(kVersionModule), CValeurPourLeCode(editeur.sSociete),
                CValeurPourLeCode(editeur.sDescription), CValeurPourLeCode(exporteur.GetTexteVersion()),
                CValeurPourLeCode(editeur.sCopyright), CValeurPourLeCode(sDetail1), CValeurPourLeCode(sDetail2));

    CFichierSource(gen).DebuteSansImports(u"Projet", exporteur.Projet().sGetNom());
    CTexteCode& java = gen.Texte();
    java.Ligne(u"import javax.swing.JOptionPane;");
    java.LignesVides(2);
    java.Ligne(u"public class VXVersion");
    java.OuvreBloc();
    // The message contains line breaks, which a Java string literal cannot hold as they are, hence
    // the conversion.
    java.Ligne(u"private final static String m_strMessage = {0};", ChaineLitteraleJava(sMessage));
    java.Bloc(u"public static void main(String[] args)",
              {u"JOptionPane.showMessageDialog(null, m_strMessage);", u"System.exit(0);"});
    java.FermeBloc();
    return exporteur.bEcritSourceGenere(u"VXVersion", java.sTexte());
}

}  // namespace

bool bGenereFichiersCompagnons(CGenereCodeSourceJava& gen) {
    IExportJava& exporteur = gen.ExportJava();
    if (exporteur.bEstExportSources()) {
        // Built once, so that the adapter and the developer's class are written from the same list
        // of windows.
        const CClassesProjetUtilisateur classes(gen);
        return bGenereClasseVersion(gen, msg::kVersionSources, gen.pszNomCible(), exporteur.sNomProduit()) &&
               classes.bGenereClasseAdapterProjet() && classes.bGenereClasseProjetUtilisateur();
    }
    if (exporteur.bEstExportApplet()) {
        // With an output name of Demo, %8 reads Demo.html; %9 is the applet class.
        return bGenereClasseVersion(gen, msg::kVersionApplet, exporteur.sGetNomSortie() + u".html",
                                    gen.ProjetJava().sNomClasseApplet) &&
               CClasseApplet(gen).bGenere();
    }
    return bGenereClasseSplashScreen(gen);
}

}  // namespace vxjava

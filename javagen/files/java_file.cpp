#include "javagen/files/java_file.h"

#include <algorithm>

namespace vxjava {
namespace {

constexpr CTStringView kMarqueurImports = u"/*Imports trouvés dans le code ZK*/";
constexpr CTStringView kMarqueurFinImports = u"/*Fin Imports trouvés dans le code ZK*/";

// In units: the room given to the text of a file before it is written, which most files fit in.
constexpr std::size_t kLongueurReservee = std::size_t{64} * 1024;

}  // namespace

void CFichierJava::DebuteFichier(EGenreElement eGenre) {
    CDependencyBuilder& dependances = m_Gen.Dependances();
    dependances.bVideClassesFichier();

    if (IExportAndroid* pAndroid = m_Gen.pGetExportAndroid()) {
        const CTString sPackage = pAndroid->sGetNomPackage();
        Java().Ligne(u"package {0}.vxgen;", sPackage);
        Java().LignesVides(2);
        dependances.AjouteImport(sPackage + u".*");
    }
    Java().Ligne(kMarqueurImports);
    Java().Ligne(kMarqueurFinImports);
    Java().LignesVides(3);

    if (m_Gen.Export().bEstExportSources()) {
        CTexteCode& classeUtilisateur = m_Gen.Element().TexteEntete;
        classeUtilisateur.Ajoute(u"import fr.brimlow.vxjava.ext.ui.*;");
        classeUtilisateur.Ligne(u"import fr.brimlow.vxjava.framework.ihm.VXFenetreUtilisateur;");
        classeUtilisateur.LignesVides(2);
    }

    // The value classes are never noted one by one: they are all in the package of the strings.
    if (const std::optional<CTString> sValeurs = dependances.GetImportPackage(u"VXChaineU")) {
        dependances.AjouteImport(*sValeurs);
    }
    NoteClasseDeBase(eGenre);
}

void CFichierJava::NoteClasseDeBase(EGenreElement eGenre) {
    switch (eGenre) {
        case EGenreElement::Projet: return Utilise({u"VXProjet"});
        case EGenreElement::Fenetre:
            return Utilise({bCiblesCommunes(m_Gen.nCibles(), kCibleWidget) ? u"VXFenetreWidget" : u"VXFenetre"});
        case EGenreElement::FenetreInterne: return Utilise({u"VXFenetreInterne"});
        case EGenreElement::Collection: return Utilise({m_Gen.bEstAndroid() ? u"VXCollProcAndroid" : u"VXCollProc"});
        case EGenreElement::Requete: return Utilise({u"VXDescRequeteVXR", u"VXInvalidSQLException"});
        default: return;
    }
}

void CFichierJava::NoteClasseUtilisee(EClasseUtilisee eClasse) {
    using enum EClasseUtilisee;
    switch (eClasse) {
        case ErreurManager: return Utilise({u"VXErreurManager"});
        case ErreurNonFatale: return Utilise({u"VXErreurNonFatale"});
        case Connexion:
        case Requete:
        case Fichier:
        case Rubrique: return Utilise({u"VXAPINX"});
        case Indirection: return Utilise({u"VXIndirection"});
        case ParcoursFichier: return Utilise({u"IVXParcours", u"VXParcoursFichier"});
        case ParcoursTableau: return Utilise({u"IVXParcours", u"VXParcoursFactory"});
        case ParcoursOccurrence: return Utilise({u"IVXParcours", u"VXParcoursOccurrence"});
        case ParcoursSelection: return Utilise({u"IVXParcours", u"VXParcoursChampSelection"});
        case ParcoursChamp: return Utilise({u"IVXParcours", u"VXParcoursChamp"});
        case ParcoursSousChaine: return Utilise({u"IVXParcours", u"VXParcoursSousChaine"});
        case Exception: return Utilise({u"VXException"});
        case Contexte: return Utilise({u"VXContexte"});
        case ActionPredefinie: return Utilise({u"VXActionPredefinie"});
        case AppelContexte: return Utilise({u"VXAppelContexte"});
        case Assertion: return Utilise({u"VXAssert"});
        case WebService: m_Gen.Dependances().AjouteLibrairieWebService(); return Utilise({u"VXWSManager"});
    }
}

bool CFichierJava::bPrendLigneNative(CTStringView sLigne) {
    const CTStringView sCode = sRogneDebut(sLigne, u" \t");
    if (!bCommenceParSansCasse(sCode, u"import ")) return false;
    m_Gen.TexteFichier().bInsereLigneApresMarqueur(kMarqueurImports, sCode);
    return true;
}

void CFichierJava::ResoutImports() {
    CTexteCode imports = m_Gen.NouveauTexte();
    if (m_Gen.Dependances().bResoutDependances(imports)) {
        Java().bInsereBlocAuMarqueur(kMarqueurImports, imports, /*bAvant=*/true);
    }
}

bool CFichierJava::bSauveFichier(CTStringView sNomClasse) {
    return m_Gen.ExportJava().bEcritSourceGenere(sNomClasse, Java().sTexte());
}

void CFichierJava::SauveFichierSansAttendre(CTStringView sNomClasse, std::function<void()> SiPerdu) {
    m_nLongueurMax = std::max(m_nLongueurMax, Java().nLongueur());
    // The writer takes the text's memory as it stands, and gives back that of an earlier one for a later file.
    m_sTampon = m_Gen.ExportJava().EcritSourceGenereSansAttendre(sNomClasse, Java().sCedeTexte(std::move(m_sTampon)),
                                                                 std::move(SiPerdu));
    // It has none while it is behind, or that of a shorter file: the text is given room at once for the longest file
    // so far, within reason, instead of copying itself as it grows.
    m_sTampon.reserve(std::min(m_nLongueurMax, kLongueurReservee));
}

}  // namespace vxjava

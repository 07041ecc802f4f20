/*
 * Holds the entry points of a generation and the start and end of a run. Each entry point hands
 * the work to a driver built over this generator, and the driver writes through its shared state.
 * A single class or collection is wrapped in a run of its own, while in a project run the same
 * call joins the state already there. InitialiseGeneration must come before any writing and
 * TermineGeneration after it, since errors may still be waiting at the end.
 */
#include "translator/generator.h"

#include "hostapi/code/code_host.h"
#include "hostapi/code/expression_analyser.h"
#include "translator/drivers/class_driver.h"
#include "translator/drivers/project_driver.h"
#include "translator/hooks.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

constexpr int kLongueurMaxChemin = 255;

// An element that is exported on its own is a whole run.
template <typename Fonction>
bool bGenereElement(CGenereCodeSourceGen& gen, EModeGeneration eMode, Fonction bGenere) {
    // Inside a project run, starting again here would throw away what the earlier elements
    // gathered, such as the calls in Initialisations and Terminaisons.
    if (eMode != EModeGeneration::ElementSeul) return bGenere();
    gen.InitialiseGeneration(true);
    const bool bResultat = bGenere();
    gen.TermineGeneration();
    return bResultat;
}

}  // namespace

CGenereCodeSourceGen::CGenereCodeSourceGen(IExportGenerateur& exporteur, std::uint32_t nModeBase, IHoteCode& hote)
    : m_Export(exporteur), m_Hote(hote), m_nModeBase(nModeBase), m_Langage(hote.ServiceErreurs()) {}

CGenereCodeSourceGen::~CGenereCodeSourceGen() = default;

bool CGenereCodeSourceGen::bGenereProjet(bool bChaine, HFenetre hParent, CTStringView sPremiereFenetre) {
    const EModeGeneration eMode = bChaine ? EModeGeneration::Complet : EModeGeneration::CodeSeul;
    return CGenereProjet(*this, eMode, hParent).bGenere(sPremiereFenetre);
}

bool CGenereCodeSourceGen::bGenereClasse(CTStringView sNom, EModeGeneration eMode) {
    return bGenereElement(*this, eMode, [&] { return CGenereClasses(*this).bGenereClasse(sNom, eMode); });
}

bool CGenereCodeSourceGen::bGenereCollection(CTStringView sNom, EModeGeneration eMode) {
    return bGenereElement(*this, eMode, [&] { return CGenereClasses(*this).bGenereCollection(sNom, eMode); });
}

void CGenereCodeSourceGen::InitialiseGeneration(bool bComplet) {
    if (bComplet) {
        // The options are read before anything else because NouveauTexte, used just below, takes
        // its indentation from them.
        m_stOptions = m_Export.stOptions();
        const CTString sNomClasse = Noms().FormateNomClasse(m_Export.Projet().sGetNom(), EGenreElement::Projet);
        // The name length is what the source folder leaves of the path: a folder of 55 characters
        // leaves 255 - 55 = 200.
        m_stProjet = {.sNomClasse = sNomClasse,
                      .sAcces = sNomClasse + u".ms_Project",
                      .nLongueurMaxNom = kLongueurMaxChemin - static_cast<int>(m_Export.sDossierSources().size()),
                      .Initialisations = NouveauTexte(),
                      .Terminaisons = NouveauTexte()};
        m_stElement = {.TexteEntete = NouveauTexte()};
        m_NiveauxNoms.Reinitialise();
        m_Objets.LibereObjetsParNom();
    }
    // The file's text keeps its memory, which the writer of the files gives back from one to the next.
    m_TexteFichier = CTexteCode(m_stOptions.bIndentation);
    // The stack is emptied for every element, whereas the objects kept by name are released only
    // when a run starts or ends.
    m_Objets.DepileTout();
    CibleProjet().InitialiseGeneration(bComplet);
}

void CGenereCodeSourceGen::TermineGeneration(bool bActualiseVoletErreurs) {
    // Waiting errors go out first, so that the refresh of the error pane below takes them in.
    m_Erreurs.LivreErreursRestantes();
    m_Objets.LibereObjetsParNom();
    if (bActualiseVoletErreurs) m_Hote.ActualiseVoletErreurs();
}

bool CGenereCodeSourceGen::bChainesAnsi() const {
    return m_Hote.Analyseur().bChainesAnsi();
}

}  // namespace vxjava

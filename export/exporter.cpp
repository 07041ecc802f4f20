// The state of a run, and the entry points that generate.
#include "export/exporter.h"

#include <mutex>

#include "export/messages.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "hostapi/project.h"
#include "hostapi/system.h"
#include "support/files/path.h"
#include "support/text/cut_value.h"
#include "translator/generator.h"

namespace vxjava {
namespace {

constexpr int kVersionInterface = 12;

// One generation at a time in the whole module, wizard included. A nested one on the same thread goes through.
[[nodiscard]] std::unique_lock<std::recursive_mutex> VerrouilleGeneration() {
    // Static, so shared by all exporters. It must be recursive: eGenere holds it while
    // bDebuteGeneration takes it again, and a plain mutex would deadlock there.
    static std::recursive_mutex verrou;
    return std::unique_lock(verrou);
}

}  // namespace

// Holds the run that it began until the IDE lets it go.
class CExportGen::CInfoGeneration final : public IInfoGeneration {
public:
    explicit CInfoGeneration(std::shared_ptr<CExportGen> pExport)
        : m_pExport(std::move(pExport)), m_FinDeRun(*m_pExport) {}
    CTString sGetIcone() const override { return m_pExport->sGetIcone(); }

private:
    // Must stay declared before m_FinDeRun. Members are destroyed in reverse order, so the run
    // ends while the exporter is still alive. The constructor also needs this order, as it reads
    // m_pExport once the parameter has been moved from.
    std::shared_ptr<CExportGen> m_pExport;
    const CFinDeRun m_FinDeRun;
};

CExportGen::CExportGen(const stPlateforme& plateforme, IDialoguesExport& dialogues)
    : m_Plateforme(plateforme), m_Dialogues(dialogues) {}

int CExportGen::nGetVersionInterface() const {
    return kVersionInterface;
}

bool CExportGen::bSetTargetType(ETypeGeneration eType) {
    TraceEntree(u"Définition du type de génération", Formate(u"bSetTargetType({0})", eType));
    m_Etat.eType = eType;
    return true;
}

// Puts the exporter back to the state of a fresh run: errors, folders, identity and output all
// start again from the current project. A project that is present but not open passes, with an
// empty name and no proposed output; having no project at all is an error.
bool CExportGen::bInitGeneration(ETypeGeneration eType) {
    if (!pGetGenerateurGenerique()) return false;
    bSetTargetType(eType);
    m_Erreurs.Reinitialise();
    // Comes after the errors are reset, which would otherwise wipe this warning. It is given again
    // for each run as long as the refused value is held.
    if (m_Reglages.sDelaiOutilsRefuse) {
        m_Erreurs.Avertit(msg::kDelaiOutilsRefuse, CValeurAffichee::Texte(*m_Reglages.sDelaiOutilsRefuse),
                          stReglagesIDE::kDelaiOutilsParDefaut.count());
    }

    const IProjetHote* pProjet = pGetProjetCourant();
    if (!pProjet) return m_Erreurs.bEchec(msg::kAucunProjetOuvert);
    const bool bOuvert = pProjet->bEstOuvert();
    m_Etat.sProjet = bOuvert ? pProjet->sGetNom() : CTString();
    m_Etat.bSauvegardeProjet = false;
    m_Repertoires = stRepertoires::Calcule(bOuvert ? pProjet->sGetRepertoireBase() : CTString(), m_Plateforme.sNom);
    // Nothing below a project is reached but through its folder opened here: one that cannot be opened stops the run
    // before anything is written.
    m_Lieux.Oublie();
    m_Racine.Ferme();
    if (!m_Repertoires.sAccueil.empty()) {
        // Zero means that the folder was opened; any other value is a system code, kept in the
        // error beside the message.
        if (const int nCode = m_Racine.nOuvre(m_Repertoires.sAccueil)) {
            CXError erreur;
            erreur.FixeErreur(msg::kProjetInaccessible, CValeurAffichee::Texte(m_Repertoires.sAccueil));
            erreur.FixeErreurSysteme(nCode);
            m_Erreurs.AjouteErreur(erreur);
            return false;
        }
    }
    m_FichiersGeneres.VideFichiersGeneres();
    m_Identite = {};
    m_Sortie = {};
    m_Recus.Oublie();
    if (bOuvert) {
        StockeCheminSortie(sSortieProposee());
        if (const CTString sVersion = pProjet->sGetVersion(); !sVersion.empty()) m_Identite.SetTexteVersion(sVersion);
    }
    // Copied only once the proposed path and the project's version are in place, so the default
    // output carries both.
    m_SortieParDefaut = m_Sortie;
    return true;
}

bool CExportGen::bPrepareGeneration() {
    // Two processes that export one project would each wipe and fill the other's work folders.
    if (!m_Repertoires.sAccueil.empty() &&
        !m_VerrouProjet.bPrend(m_Fichiers.Lieu(m_Repertoires.sGeneration + u".lock"),
                               pGetApplicationHote()->Systeme().sGetRepertoireProfil(), m_Erreurs)) {
        return false;
    }
    // Cleared before the run begins, so that a mark left by an earlier run cannot make bTermineRun
    // publish or keep this one.
    m_bRunAGenere = false;
    return m_Run.bCommence(m_Repertoires, m_Racine, m_Sortie.sChemin, m_Erreurs);
}

// Ends the run in one of three ways. If it generated something, success publishes it and failure
// leaves it in place; if it generated nothing, it is abandoned. The mark is cleared as it is read,
// so a second call can only abandon. The result is true only if the run succeeded and the
// publication did too.
bool CExportGen::bTermineRun(bool bReussi) {
    bool bPubliee = true;
    if (m_Run.bEnCours() && std::exchange(m_bRunAGenere, false)) {
        if (bReussi) {
            // A compiling run has its result out already: what is left is only kept sources.
            bPubliee = m_Run.bTermine(m_Repertoires, m_Racine, m_Sortie.sChemin, m_Erreurs, m_Etat.bCompile);
        } else {
            m_Run.Laisse(m_Repertoires, m_Erreurs);
        }
    } else {
        m_Run.Abandonne(m_Repertoires);
    }
    // Released only once the folders are settled, so that another process cannot start on them
    // while they are being published.
    m_VerrouProjet.Libere();
    return bReussi && bPubliee;
}

// A dot in the project's name does not start an extension.
CTString CExportGen::sSortieProposee() const {
    const CTString sProposee = pGetProjetCourant()->sGetNomSortie();
    // With the extension .jar, a project Mon.App that proposes Mon.App gets Mon.App.jar. Any
    // proposal that differs from the project's name is taken unchanged.
    return sProposee == m_Etat.sProjet ? Concatene(sProposee, m_Plateforme.sExtension) : sProposee;
}

// A record is read, then decided, and only then used: what the IDE imposes comes after the decision.
bool CExportGen::bOuvreParametres(CVXBuffer* pParametres) {
    // bEchec records its message and returns false, so an unreadable record makes the whole
    // condition fail with its reason noted. Without a record, nothing is read and no restricted
    // value is decided.
    if (bInitGeneration(m_Etat.eType) &&
        (!pParametres || bChargeParametres(*pParametres) || m_Erreurs.bEchec(msg::kParametresIllisibles))) {
        if (pParametres) {
            RetientStockes();
            AppliqueContexte(DecideValeursRestreintes());
        }
        return true;
    }
    AfficheErreurs();
    return false;
}

bool CExportGen::bDebuteGeneration(CVXBuffer* pParametres) {
    const auto verrou = VerrouilleGeneration();
    // No display here, because bOuvreParametres has already shown its own errors; those of
    // bPrepareGeneration are still to be shown.
    if (!bOuvreParametres(pParametres)) return false;
    if (bPrepareGeneration()) return true;
    AfficheErreurs();
    return false;
}

std::shared_ptr<IInfoGeneration> CExportGen::pCommenceGeneration(CVXBuffer* pParametres) {
    return SansException(std::shared_ptr<IInfoGeneration>(), [&]() -> std::shared_ptr<IInfoGeneration> {
        // Made first, so that the run ends on every path: at once when it cannot begin.
        auto pInfo = std::make_shared<CInfoGeneration>(shared_from_this());
        // Returning null destroys pInfo, whose member ends the run. On success the caller's
        // pointer keeps both the run and the exporter alive. The generation lock is not held in
        // between: bDebuteGeneration releases it on return.
        if (!bDebuteGeneration(pParametres)) return nullptr;
        return pInfo;
    });
}

EStatutGeneration CExportGen::eGenere(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) {
    return SansException(EStatutGeneration::Echec, [&] {
        TraceEntree(u"Génération et création de l'archive", u"eGenere");
        // Declared before finDeRun, so it is destroyed after it: on the early returns the run ends
        // with the lock still held.
        auto verrou = VerrouilleGeneration();
        const CFinDeRun finDeRun(*this);
        if (!bDebuteGeneration(pParametres)) return EStatutGeneration::Echec;
        m_Etat.nDrapeaux = nDrapeaux;
        if (nDrapeaux & kGenerationAutomatique) {
            const EStatutGeneration eStatut = eGenereAutomatique(pParametres, hParent);
            // A generation that succeeded but could not be published is reported as a failure.
            return bTermineRun(eStatut == EStatutGeneration::Termine) ? eStatut : EStatutGeneration::Echec;
        }

        const stIssueAssistant issue = LanceAssistant(hParent);
        // What follows can wait on the user in message windows; with the lock released,
        // generations on other threads do not wait with them.
        verrou.unlock();
        return eApresAssistant(pParametres, issue);
    });
}

EStatutGeneration CExportGen::eGenereAutomatique(CVXBuffer* pParametres, HFenetre hParent) {
    // The settings are checked first, and nothing is generated if they are refused. On either
    // failure the caller's record is left as it was.
    if (!m_Erreurs.bTente([&](CXError& erreur) { return bVerifieParametres(erreur); }) ||
        !bGenereAvecCompilation(hParent)) {
        return EStatutGeneration::Echec;
    }
    if (pParametres && pGetApplicationHote()->pGetContexteGeneration()) bSauveParametres(*pParametres, {});
    return EStatutGeneration::Termine;
}

EStatutGeneration CExportGen::eApresAssistant(CVXBuffer* pParametres, stIssueAssistant issue) {
    // Leaves before the record is saved, so a cancelled wizard changes none of the caller's
    // settings. The run itself is ended by the guard in eGenere.
    if (issue.bAnnule) return EStatutGeneration::Abandonne;
    if (pParametres) bSauveParametres(*pParametres, {});
    // IssuePubliee ends the run first, so the questions of FinGeneration, such as whether to run
    // the result, concern files already in their final place. The project is saved last, and only
    // after a complete success.
    const EStatutGeneration eStatut = FinGeneration(IssuePubliee(std::move(issue)));
    if (eStatut == EStatutGeneration::Termine && m_Etat.bSauvegardeProjet) pGetProjetCourant()->Sauvegarde();
    return eStatut;
}

stIssueAssistant CExportGen::IssuePubliee(stIssueAssistant issue) {
    // Taken before the run ends, to tell whether publishing adds warnings. If the text goes from A
    // to A and B, the journal becomes the whole new text; if it is unchanged, the wizard's own
    // journal stays. On failure, the recorded errors replace the wizard's text only when there are
    // some.
    const CTString sAvertissements = GetTexteErreurs(m_Erreurs.Avertissements());
    if (!bTermineRun(issue.sErreurs.empty())) {
        if (CTString sErreurs = GetTexteErreurs(m_Erreurs.Erreur()); !sErreurs.empty()) {
            issue.sErreurs = std::move(sErreurs);
        }
    } else if (CTString sApres = GetTexteErreurs(m_Erreurs.Avertissements()); sApres != sAvertissements) {
        issue.sJournal = std::move(sApres);
    }
    return issue;
}

// The order of the tests matters. Errors are shown even to the robot, which then leaves before any
// journal or question could block it. A journal that cannot be shown and written turns the run
// into a failure.
EStatutGeneration CExportGen::FinGeneration(const stIssueAssistant& issue) {
    // Answers are numbered from 1. The third has no name because it does nothing, like any value
    // other than the first two.
    enum EReponse { kExecuter = 1, kOuvrirLeRepertoire = 2, kNombreReponses = 3 };

    if (!issue.sErreurs.empty()) {
        AfficheResultatCreation(issue.sErreurs);
        return EStatutGeneration::Echec;
    }
    if (issue.bRobot) return EStatutGeneration::Termine;
    if (!issue.sJournal.empty() && !AfficheResultatCreation(issue.sJournal)) return EStatutGeneration::Echec;

    IServiceQuestions& questions = pGetApplicationHote()->Questions();
    if (!bProposeExecution()) {
        questions.AfficheMessage(EIcone::Information, msg::kTexteFinGeneration(CValeurAffichee::Texte(m_Sortie.sChemin),
                                                                               CTexteDuModule(m_Plateforme.sNom)));
        return EStatutGeneration::Termine;
    }
    const int nReponse =
        questions.nDemande(EIcone::Information, kNombreReponses,
                           msg::kQuestionFinGeneration(CValeurAffichee::Texte(sFichierDe(m_Sortie.sChemin))));
    // The outcome of starting the result or opening the folder is not looked at: the generation is
    // complete whatever happens here.
    if (nReponse == kExecuter) bLanceResultat();
    if (nReponse == kOuvrirLeRepertoire) bOuvreRepertoireGeneration();
    return EStatutGeneration::Termine;
}

// Common frame of the source-only exports: lock, initialise, prepare, generate, then publish or
// keep. The caller supplies just the generation step, which receives the source generator. An
// exception gives false.
template <class Generation>
bool CExportGen::bExporteSources(Generation bGenere) {
    return SansException(false, [&] {
        const auto verrou = VerrouilleGeneration();
        const CFinDeRun finDeRun(*this);
        if (!bInitGeneration(ETypeGeneration::ParDefaut) || !bPrepareGeneration()) return false;
        // The depth is noted so that gauges left open by a generation that stopped midway are
        // closed, without touching those opened by the caller.
        const size_t nJauges = m_Jauges.nProfondeur();
        const bool bReussi = bGenereSources(bGenere);
        m_Jauges.FermeJusqua(nJauges, bReussi);
        return bTermineRun(bReussi);
    });
}

bool CExportGen::bExporteProjet() {
    TraceEntree(u"Génération du projet complet (sans compilation)", u"bExporteProjet");
    // Set before the run starts because bTermineRun hands it to the publication, where it tells
    // kept sources from a result that is already out.
    m_Etat.bCompile = false;
    return bExporteSources([&](CGenereCodeSourceGen&) { return bGenereEtCompile(HFenetre::Aucune); });
}

bool CExportGen::bExporteCodeProjet() {
    TraceEntree(u"Génération du code du projet uniquement", u"bExporteCodeProjet");
    return bExporteSources([](CGenereCodeSourceGen& generateur) { return generateur.bGenereProjet(false); });
}

bool CExportGen::bExporteClasse(CTStringView sNom) {
    TraceEntree(u"Génération du code de la classe", Formate(u"bExporteClasse({0})", sNom));
    return bExporteSources([&](CGenereCodeSourceGen& generateur) { return generateur.bGenereClasse(sNom); });
}

bool CExportGen::bExporteCollection(CTStringView sNom) {
    TraceEntree(u"Génération du code de la collection", Formate(u"bExporteCollection({0})", sNom));
    return bExporteSources([&](CGenereCodeSourceGen& generateur) { return generateur.bGenereCollection(sNom); });
}

bool CExportGen::bExporteFenetre(CTStringView sNom) {
    TraceEntree(u"Génération du code de la fenêtre", Formate(u"bExporteFenetre({0})", sNom));
    return bExporteSources([&](CGenereCodeSourceGen& generateur) { return generateur.bGenereFenetre(sNom); });
}

void CExportGen::AfficheErreurs() {
    AfficheMessageErreur(GetTexteErreurs(m_Erreurs.Erreur()));
}

bool CExportGen::AfficheResultatCreation(CTStringView sJournal) {
    return AfficheResultat(m_Plateforme.sFenetreCreation, m_Plateforme.titreCreation, sJournal);
}

bool CExportGen::AfficheResultatInstallation(CTStringView sJournal) {
    return AfficheResultat(m_Plateforme.sFenetreInstallation, m_Plateforme.titreInstallation, sJournal);
}

bool CExportGen::AfficheResultat(CTStringView sFenetre, const CMessage& titre, CTStringView sJournal) {
    // Shown while the run is still on, of files that keep their names once it has ended; its log is written where
    // the run works, and published with the rest. After a run that failed, it joins what that run left.
    CTString sTexte(sJournal);
    const bool bEnRun = m_Repertoires.bEnCoursDeRun();
    if (bEnRun) {
        // The log may quote the work folder in either form, as the module writes it or as the
        // system does, so both are replaced by the published one.
        sTexte = sRemplace(sTexte, m_Repertoires.sGeneration, m_Repertoires.sPublie);
        sTexte = sRemplace(sTexte, sCheminSysteme(m_Repertoires.sGeneration), sCheminSysteme(m_Repertoires.sPublie));
    }
    const CTString& sLaisse = m_Run.sDossierLaisse();
    // The project's root is passed on only for a folder in its final place. During a run, or when
    // a failed run left its files elsewhere, the window receives a null root.
    const bool bPublie = !bEnRun && sLaisse.empty();
    CXError erreur;
    m_Dialogues.AfficheResultat({CTString(sFenetre), m_Etat.sProjet, titre(), sTexte,
                                 sLaisse.empty() ? m_Repertoires.sGeneration : sLaisse, bPublie ? &m_Racine : nullptr,
                                 &erreur});
    // The window reports through this local error, which stays empty if the log was written.
    // Otherwise it joins the run's errors, and false lets FinGeneration report a failure.
    if (erreur.bEstVide()) return true;
    m_Erreurs.AjouteErreur(erreur);
    return false;
}

bool CExportGen::bOuvreRepertoireGeneration() const {
    IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bOuvreRepertoireGeneration();
}

}  // namespace vxjava

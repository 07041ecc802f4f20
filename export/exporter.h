// What every exporter has in common: the IDE's entry points, the pipeline, and the state of a run.
//
// It is a facade. Each concern is a small class of its own, reached through the accessors below, and a
// platform fills in the protected hooks. Every entry point begins by resetting the run and, when it is
// given settings, by reading them. None lets an exception out.
#pragma once

#include "export/dialogs.h"
#include "export/generated/table.h"
#include "export/properties.h"
#include "export/run/errors.h"
#include "export/run/file_operations.h"
#include "export/run/folders.h"
#include "export/run/ide_settings.h"
#include "export/run/identity.h"
#include "export/run/output.h"
#include "export/run/progress.h"
#include "export/run/project_lock.h"
#include "export/run/received_settings.h"
#include "export/run/run.h"
#include "export/tools/runner.h"
#include "hostapi/exporter.h"
#include "support/files/project_root.h"

namespace vxjava {

class CEcrivainArrierePlan;
class CGenereCodeSourceGen;

// What tells one platform from another in names and messages.
struct stPlateforme {
    CTStringView sNom;  // also names its folders
    CTStringView sExtension;
    EErreur eErreurCreation;  // heads the report of a failed tool; takes the output path
    const CMessage& nomResultat;
    const CMessage& titreProgression;
    CTStringView sFenetreCreation;
    const CMessage& titreCreation;
    CTStringView sFenetreInstallation;
    const CMessage& titreInstallation;
};

struct stEtatExport {
    CTString sProjet;
    ETypeGeneration eType = ETypeGeneration::ParDefaut;
    std::uint32_t nDrapeaux = 0;     // of the last eGenere or test run
    bool bCompile = false;           // else the pipeline stops once the sources are generated
    bool bSourcePerdue = false;      // one could not be written: generation goes on, but nothing is built
    bool bSauvegardeProjet = false;  // the IDE backs the project up after an export from the wizard
};

class CExportGen : public IGenereLangage,
                   public std::enable_shared_from_this<CExportGen>,
                   protected IReglagesRestreints {
public:
    const stPlateforme& Plateforme() const { return m_Plateforme; }
    IDialoguesExport& Dialogues() const { return m_Dialogues; }
    stEtatExport& Etat() { return m_Etat; }
    stReglagesIDE& Reglages() { return m_Reglages; }
    stIdentite& Identite() { return m_Identite; }
    stRepertoires& Repertoires() { return m_Repertoires; }
    const stSortie& Sortie() const { return m_Sortie; }
    // The output that the project proposes, which takes the place of a received one that the run sets aside.
    const stSortie& SortieParDefaut() const { return m_SortieParDefaut; }
    CErreursExport& Erreurs() { return m_Erreurs; }
    CPileJauges& Jauges() { return m_Jauges; }
    COperationsFichiers& Fichiers() { return m_Fichiers; }
    // The project's folder, opened once a run; it reaches nothing while no project is open.
    const CRacineProjet& Racine() const { return m_Racine; }
    CTableFichiersGeneres& FichiersGeneres() { return m_FichiersGeneres; }
    CLanceurOutils& Outils() { return m_Outils; }
    // While a generation writes its sources in the background; null otherwise.
    CEcrivainArrierePlan* pEcrivainSources() const { return m_pEcrivainSources; }
    void FixeEcrivainSources(CEcrivainArrierePlan* pEcrivain) { m_pEcrivainSources = pEcrivain; }

    // Checks a path, completes it and makes it the output.
    bool bSetCheminSortie(CTStringView sChemin);
    virtual void StockeCheminSortie(CTStringView sChemin);  // without the check
    virtual bool bSetSociete(CTStringView sSociete);
    CTString sNomArchive() const { return m_Sortie.sNom + CTString(m_Plateforme.sExtension); }

    // The pipeline: generation, then with Etat().bCompile the build. sElement is where a test run starts.
    bool bGenereEtCompile(HFenetre hParent, CTStringView sElement = {});
    bool bGenereAvecCompilation(HFenetre hParent, CTStringView sElement = {});

    virtual void AfficheErreurs();
    // False, with why in the errors, when the log that the window writes in unattended mode could not be written.
    bool AfficheResultatCreation(CTStringView sJournal);
    bool AfficheResultatInstallation(CTStringView sJournal);
    bool bOuvreRepertoireGeneration() const;

    // IGenereLangage.
    int nGetVersionInterface() const override;
    const CXError* pGetErreur() const override { return &m_Erreurs.Erreur(); }
    const CXError* pGetAvertissements() const override { return &m_Erreurs.Avertissements(); }
    EStatutGeneration eGenere(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) override;
    std::shared_ptr<IInfoGeneration> pCommenceGeneration(CVXBuffer* pParametres) override;
    bool bExporteProjet() override;
    bool bExporteCodeProjet() override;
    bool bExporteClasse(CTStringView sNom) override;
    bool bExporteCollection(CTStringView sNom) override;
    bool bExporteFenetre(CTStringView sNom) override;
    CTString pszGetCheminSortie() const override { return m_Sortie.sChemin; }
    bool bFixeCheminSortie(CTStringView sChemin) override;
    CTString pszGetVersionForcee() const override { return m_Identite.version.sForcee; }
    bool bSetTargetType(ETypeGeneration eType) override;
    bool bImporteVX9(CVXBuffer&, const stParametresVX9&) override { return false; }
    bool bGetDependance(CVXBuffer& parametres, CTStringArray& tabFichiers) override;
    bool bExtraireMessage(CVXBuffer* pParametres, HSessionTraduction hSession) override;
    bool bReintegreMessage(CVXBuffer* pParametres, HSessionTraduction hSession, IRecepteurSortie* pRecepteur) override;
    bool vbGetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, CAny& valeur) override;
    bool vbSetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, const CAny& valeur,
                        IRecepteurSortie* pRecepteur) override;
    bool bConfirmeParametres(CVXBuffer* pParametres, CTStringArray& tabConfirmees) override;

    // Before the wizard shows its first page, of a received record: one question lists what it could not use. The
    // answer that uses them confirms them for this user; any other leaves them aside for the run, and the pages then
    // show what takes their place.
    void DemandeValeursRecues();
    // The wizard's Finish: this user confirms the restricted values that it shows, and the run uses them all.
    void ConfirmeValeursAffichees();
    // The user set a control of a wizard or of one of its windows: each row that the control edits (the policy's
    // table names them) is the user's own choice, which the record keeps over what was stored.
    void NoteChoixDuControle(CTStringView sControle);

protected:
    // Who hears of the output path and version when the settings are written.
    struct stAvisSauvegarde {
        bool bAuProjet = true;
        IRecepteurSortie* pRecepteur = nullptr;
    };

    CExportGen(const stPlateforme& plateforme, IDialoguesExport& dialogues);

    // Runs the body of an entry point. What it throws becomes the run's error, and the answer is then `echec`.
    template <class Reponse, class Corps>
    Reponse SansException(Reponse echec, Corps corps) {
        const size_t nJauges = m_Jauges.nProfondeur();
        try {
            return corps();
        } catch (...) {
            m_Jauges.FermeJusqua(nJauges, false);
            m_Erreurs.AjouteExceptionEnCours();
            return echec;
        }
    }

    // Resets the run and reads the settings; shows the error when either fails. Leaves the disk alone.
    bool bOuvreParametres(CVXBuffer* pParametres);
    // The same for a run that generates: the project is locked against other processes, and the run gets work
    // folders of its own, until it ends (CFinDeRun).
    bool bDebuteGeneration(CVXBuffer* pParametres);
    // Ends the run that bDebuteGeneration began: what it generated takes the generation folder's place when bReussi,
    // else stays in the run's folder, which the errors name, and the previous folder stays; when it generated
    // nothing, its folder goes. Then the lock goes. Answers bReussi, or false when what the run made could not be
    // published; nothing when no run is on.
    bool bTermineRun(bool bReussi);
    // Ends the run at the end of a scope, on every path; a run that ends there has not succeeded.
    class CFinDeRun {
    public:
        explicit CFinDeRun(CExportGen& exporteur) : m_Export(exporteur) {}
        ~CFinDeRun() { m_Export.bTermineRun(false); }
        CFinDeRun(const CFinDeRun&) = delete;
        CFinDeRun& operator=(const CFinDeRun&) = delete;

    private:
        CExportGen& m_Export;
    };

    // Setting up. A platform's own bInitGeneration calls this one first.
    virtual CGenereCodeSourceGen* pGetGenerateurGenerique() = 0;
    virtual bool bInitGeneration(ETypeGeneration eType);
    virtual bool bPrepareGeneration();         // the rest of it, for a run that generates
    virtual CTString sSortieProposee() const;  // by the project, before any settings are read
    // Checks a name typed in the wizard or imposed by the IDE; a platform adds its own rules to these.
    virtual bool bVerifieNomSortie(CTStringView sChemin) { return bVerifieLongueurSortie(sChemin); }
    // The result is refused at once when its name, or that of a file that the export makes from it, would pass what a
    // file system takes.
    bool bVerifieLongueurSortie(CTStringView sChemin);
    // The bytes of the longest name among the result's and those of the files that the export writes beside it or
    // makes from it, when the result is named sFichier.
    virtual std::size_t nOctetsNomLePlusLong(CTStringView sFichier);
    virtual void ApresChangementSortie() {}

    // Settings.
    virtual bool bChargeParametres(CVXBuffer& parametres) = 0;
    virtual bool bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) = 0;
    // For bSauveParametres, with the output as the record holds it.
    void AnnonceSauvegarde(const stAvisSauvegarde& avis, const stSortie& sortie);
    virtual void AjouteDependances(CTStringArray& tabFichiers) = 0;
    virtual RefPropriete Propriete(EProprieteExport ePropriete);
    virtual bool bLitPropriete(EProprieteExport ePropriete, CAny& valeur);
    virtual bool bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur);
    // IReglagesRestreints, every value of the run's settings that names a program, gives a tool its options or names
    // a place, and what takes its place when the run sets it aside, is a target's: its table binds each row to the
    // field that holds it (export/bound_settings.h).
    // The files that the IDE lets the run pack, as the IDE decided them: each is a place of the run from the moment
    // the run decides its own values.
    virtual std::vector<CTString> FichiersDeLIDE() const { return {}; }
    // Once a record is read, before anything of it is used: the policy decides each restricted value of the run's
    // settings for this project and this user, and only then does the IDE impose what it imposes.
    const CDecisionRecue& DecideValeursRestreintes();
    // Each platform keeps its own part of the stored settings, as the record was read.
    virtual void RetientStockes() {}
    // What the IDE imposes for this run, over what the record holds.
    virtual void AppliqueContexte(const CDecisionRecue& /*decision*/) {}
    // The user, or the IDE through a property, set the row's value: the record keeps what was set.
    void NoteChoix(const stLignePolitique& ligne) { m_Recus.NoteChoix(ligne); }
    // The IDE imposed the row's value: the record's is neither asked about nor set aside.
    void ImposeValeur(const stLignePolitique& ligne) { m_Recus.Impose(ligne); }
    // A place that the IDE imposes is decided as it is imposed: the run then reaches it as it was then.
    void ImposeLieu(const stLignePolitique& ligne, CTStringView sChemin) {
        m_Recus.ImposeLieu(ligne, sChemin, m_Lieux);
    }
    // Whether the record holds the row as it is stored: the run set it aside, and the user did not set it.
    bool bEcritStockee(const stLignePolitique& ligne) const { return m_Recus.bEcritStockee(ligne); }
    // After bSauveParametres has written the record: what the user set is this user's choice from now on.
    void ConfirmeChoix();
    void RemplaceSortie(const stSortie& sortie) { m_Sortie = sortie; }
    virtual void ExtraitMessages(IServiceTraduction& service, HSessionTraduction hSession);
    virtual void ReintegreMessages(IServiceTraduction& service, HSessionTraduction hSession);

    // The steps of the pipeline after generation, in order.
    virtual bool bPrepareProjetCible(HFenetre hParent) = 0;
    virtual bool bEcritFichierGenere(const CDependanceBase& entree);
    virtual bool bConstruitEtCopieArchive() = 0;
    virtual bool bAvecEtapeFinale() { return false; }
    virtual bool bFinaliseExport() { return true; }

    // Around the pipeline.
    virtual bool bVerifieParametres(CXError& erreur) = 0;  // before an automatic export
    virtual stIssueAssistant LanceAssistant(HFenetre hParent) = 0;
    // Ends the run of a wizard's export: what it made takes its place, and the outcome then tells why it could not,
    // or where a run that failed left what it made.
    stIssueAssistant IssuePubliee(stIssueAssistant issue);
    virtual EStatutGeneration FinGeneration(const stIssueAssistant& issue);
    virtual bool bProposeExecution() { return false; }
    virtual bool bLanceResultat() { return false; }
    virtual CTString sGetIcone() { return {}; }

private:
    class CInfoGeneration;

    EStatutGeneration eGenereAutomatique(CVXBuffer* pParametres, HFenetre hParent);
    EStatutGeneration eApresAssistant(CVXBuffer* pParametres, stIssueAssistant issue);
    template <class Generation>
    bool bExporteSources(Generation bGenere);
    template <class Echange>
    bool bEchangeMessages(CVXBuffer* pParametres, Echange echange);
    bool bGenereSources(const std::function<bool(CGenereCodeSourceGen&)>& bGenere);
    bool bEnchaineEtapes(HFenetre hParent, CTStringView sElement);
    bool bEcritFichiersGeneres();
    bool AfficheResultat(CTStringView sFenetre, const CMessage& titre, CTStringView sJournal);
    void EcarteValeursRecues();

    const stPlateforme& m_Plateforme;
    IDialoguesExport& m_Dialogues;
    stEtatExport m_Etat;
    stReglagesIDE m_Reglages;
    stIdentite m_Identite;
    stRepertoires m_Repertoires;
    CRacineProjet m_Racine;  // everything below the project is reached through it
    stSortie m_Sortie;
    CErreursExport m_Erreurs;
    CPileJauges m_Jauges;
    CLieuxDecides m_Lieux{m_Racine};  // what the run's decisions made of the places that its settings name
    COperationsFichiers m_Fichiers{m_Repertoires, m_Lieux, m_Reglages, m_Erreurs};
    CTableFichiersGeneres m_FichiersGeneres{&m_Lieux};
    CLanceurOutils m_Outils{*this};
    CEcrivainArrierePlan* m_pEcrivainSources = nullptr;
    CVerrouProjet m_VerrouProjet;  // from the first change to the work folders to the end of the run
    CRunGeneration m_Run;
    bool m_bRunAGenere = false;  // the run's pipeline has begun, and so has something to publish
    stSortie m_SortieParDefaut;
    CReglagesRecus m_Recus{*this};
};

}  // namespace vxjava

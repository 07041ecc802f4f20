// The exporter of the desktop platform: an application, an applet, a Java Web Start package, or the
// sources of a Java project to carry on by hand. All four build an archive.
#pragma once

#include "export/desktop/options.h"
#include "export/java_exporter.h"

namespace vxjava {

// The desktop's settings that the policy decides, as one value.
struct stReglagesBureau : stReglagesJava {
    stParametresBureau bureau;
};

class CExportJavaDesktop final : public CExportJavaBase {
public:
    explicit CExportJavaDesktop(IDialoguesExport& dialogues);

    COptionsBureau& Bureau() { return m_Bureau; }

    void StockeCheminSortie(CTStringView sChemin) override;
    bool bImporteVX9(CVXBuffer& parametres, const stParametresVX9& anciens) override;
    void PrepareFichiersAnalyse() override;
    // What the record holds once written: the run's settings, but for the rows set aside and not set by the user.
    stReglagesBureau ReglagesAEcrire();

private:
    bool bInitGeneration(ETypeGeneration eType) override;
    CTString sSortieProposee() const override;
    bool bVerifieNomSortie(CTStringView sChemin) override;
    std::size_t nOctetsNomLePlusLong(CTStringView sFichier) override;

    bool bChargeParametres(CVXBuffer& parametres) override;
    bool bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) override;
    void ReprendParametres(const stParametresVX9& anciens);
    void AjouteDependances(CTStringArray& tabFichiers) override;
    RefPropriete Propriete(EProprieteExport ePropriete) override;

    bool bPrepareProjetCible(HFenetre hParent) override;
    bool GenereArchive() override;
    bool bTermineArchive() override;
    std::vector<stValeurRestreinte> ValeursRestreintes() override;
    void Ecarte(const stLignePolitique& ligne, const std::function<bool(CTStringView)>& bEcartee) override;
    void RetientStockes() override;
    int nPlanFichierCles() const override { return 8; }
    bool bAvecEtapeFinale() override { return nAccesBaseDeDonnees() != 0; }
    bool bFinaliseExport() override;

    stIssueAssistant LanceAssistant(HFenetre hParent) override;
    bool bProposeExecution() override { return Etat().eType != ETypeGeneration::Sources; }
    bool bLanceResultat() override;

    COptionsBureau m_Bureau{*this};
    stParametresBureau m_BureauStocke;
};

}  // namespace vxjava

// The exporter of the desktop platform: an application, an applet, a Java Web Start package, or the
// sources of a Java project to carry on by hand. All four build an archive.
#pragma once

#include "export/bound_settings.h"
#include "export/desktop/options.h"

namespace vxjava {

// The desktop's settings that the policy decides, as one value.
struct stReglagesBureau : stReglagesJava {
    stParametresBureau bureau;
};

class CExportJavaDesktop final : public CExportJavaCible<CExportJavaDesktop, stReglagesBureau> {
public:
    explicit CExportJavaDesktop(IDialoguesExport& dialogues);

    COptionsBureau& Bureau() { return m_Bureau; }

    void StockeCheminSortie(CTStringView sChemin) override;
    bool bImporteVX9(CVXBuffer& parametres, const stParametresVX9& anciens) override;
    void PrepareFichiersAnalyse() override;
    // Each row of the policy that the desktop's settings hold, bound to its field.
    static std::span<const Liaisons::Ligne> Lignes();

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
    stReglagesBureau ReglagesDuRun() const override;
    void RemplaceReglagesDuRun(const stReglagesBureau& reglages) override;
    int nPlanFichierCles() const override { return 8; }
    bool bAvecEtapeFinale() override { return nAccesBaseDeDonnees() != 0; }
    bool bFinaliseExport() override;

    stIssueAssistant LanceAssistant(HFenetre hParent) override;
    bool bProposeExecution() override { return Etat().eType != ETypeGeneration::Sources; }
    bool bLanceResultat() override;

    COptionsBureau m_Bureau{*this};
};

}  // namespace vxjava

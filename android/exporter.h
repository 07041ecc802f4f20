// The exporter of the Android platform: from the generated sources to a signed, aligned package.
//
// It is a facade. The settings are plain data, and each other concern is a small class reached from here.
#pragma once

#include <optional>

#include "android/dialogs.h"
#include "android/requirements.h"
#include "android/sdk/sdk.h"
#include "android/settings/options.h"
#include "android/settings/settings.h"
#include "export/bound_settings.h"
#include "hostapi/target_platform.h"

namespace vxjava {

enum class EModeGo;

// The Android settings that the policy decides, as one value.
struct stReglagesAndroid : stReglagesJava {
    stParametresAndroid android;
};

// The icon table, as text.
inline constexpr auto kProprieteIcones = EProprieteExport{65};

class CExportAndroid final : public CExportJavaCible<CExportAndroid, stReglagesAndroid> {
public:
    explicit CExportAndroid(IDialoguesAndroid& dialogues);
    ~CExportAndroid() override;

    IDialoguesAndroid& DialoguesAndroid() const { return m_DialoguesAndroid; }
    stParametresAndroid& Parametres() { return m_Parametres; }
    COptionsAndroid& Options() { return m_Options; }
    CSdkAndroid& Sdk() { return m_Sdk; }
    CBesoinsProjet& Besoins() { return m_Besoins; }
    IDescriptionPlateforme* pGetPlateforme() const;  // null when the IDE has none
    std::optional<stEcranPlateforme> EcranPlateforme() const;

    // The Android project that the SDK's tools work on, inside the generation folder.
    CTString sRepertoireProjetAndroid();

    // Brings up to date what the manifest learns from the generator.
    bool bGenereSansCompilation();

    bool bInitialise(IHoteCode& hoteCode) override;
    void AfficheErreurs() override;
    std::optional<int> nGetValiditeCleJours() override;
    int nPlanFichierCles() const override { return 6; }

    IExportAndroid* pExportAndroid() override;
    void PrepareFichiersAnalyse() override;
    int nGetTypeRessource(CTStringView sChemin) override;
    CTString pszGetSousRepertoireRessource(int nTypeRessource) override;

    // In devices/entry_points.cpp.
    EStatutGo eGoSimulateur(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) override;
    EStatutGo eGoMobile(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) override;
    EStatutGo eGoElement(CVXBuffer* pParametres, CTStringView sElement, int nTypeElement, HFenetre hParent,
                         std::uint32_t nDrapeaux) override;
    EStatutGo eInstalleEtLance(CVXBuffer* pParametres, HFenetre hParent) override;
    bool bDecritPeripherique(IDescriptionPeripherique& description, HFenetre hParent, CXError* pErreur) override;
    bool bArchiveExiste(CVXBuffer* pParametres) override;
    bool bIconeDefinie(CVXBuffer* pParametres) override;

    // Each row of the policy that the Android settings hold, bound to its field.
    static std::span<const Liaisons::Ligne> Lignes();

private:
    EStatutGo eGo(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent, EModeGo eMode,
                  CTStringView sElement);
    EStatutGo eProposeAssistant(CVXBuffer* pParametres, HFenetre hParent, CTStringView sElement);

    bool bInitGeneration(ETypeGeneration eType) override;
    void ApresChangementSortie() override;
    std::size_t nOctetsNomLePlusLong(CTStringView sFichier) override;

    bool bChargeParametres(CVXBuffer& parametres) override;
    bool bSauveParametres(CVXBuffer& parametres, const stAvisSauvegarde& avis) override;
    stReglagesAndroid ReglagesDuRun() const override;
    void RemplaceReglagesDuRun(const stReglagesAndroid& reglages) override;
    std::vector<CTString> FichiersDeLIDE() const override;
    void AppliqueParametresGeneration(IContexteGeneration& contexte, const CDecisionRecue& decision) override;
    void AjouteDependances(CTStringArray& tabFichiers) override;
    bool bLitPropriete(EProprieteExport ePropriete, CAny& valeur) override;
    bool bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) override;
    void ExtraitMessages(IServiceTraduction& service, HSessionTraduction hSession) override;
    void ReintegreMessages(IServiceTraduction& service, HSessionTraduction hSession) override;

    bool bVerifieParametres(CXError& erreur) override;
    bool bPrepareProjetCible(HFenetre hParent) override;
    bool bEcritFichierGenere(const CDependanceBase& entree) override;
    bool GenereArchive() override;

    stIssueAssistant LanceAssistant(HFenetre hParent) override;
    EStatutGeneration FinGeneration(const stIssueAssistant& issue) override;
    CTString sGetIcone() override;

    IDialoguesAndroid& m_DialoguesAndroid;
    stParametresAndroid m_Parametres;
    COptionsAndroid m_Options{*this};
    CSdkAndroid m_Sdk{*this};
    CBesoinsProjet m_Besoins{*this};
    std::unique_ptr<IExportAndroid> m_pLien;
};

}  // namespace vxjava

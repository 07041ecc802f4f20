// The stand-in IDE's side of the module's dialogs: the window runtime, and the message boxes, choosers and
// internal windows that the IDE shows itself. All of them take the user's part from one script.
#pragma once

#include "devhost/runtime/binding.h"
#include "devhost/runtime/colour_service.h"
#include "devhost/runtime/translation_tool.h"
#include "hostapi/feedback.h"
#include "hostapi/windows/services.h"

namespace devhost {

class Console;

class DialogServices final : public vxjava::IServicesDialogues,
                             public vxjava::IServiceQuestions,
                             private vxjava::ICatalogueImages,
                             private vxjava::IServiceImpression {
public:
    // `labelling`: the project labels its sources at each export.
    DialogServices(Console& console, bool labelling);

    runtime::WindowRuntime& runtime() { return runtime_; }
    runtime::Script& script() { return runtime_.script(); }

    bool automatic = false;
    bool has_printer = true;

    void AfficheMessage(vxjava::EIcone, vxjava::CTStringView text) override;
    bool bDemandeOuiNon(vxjava::EIcone, vxjava::CTStringView question) override;
    int nDemande(vxjava::EIcone, int buttons, vxjava::CTStringView text) override;

    vxjava::CTString sGetCheminMoteur() const override;
    bool bEstModeAutomatique() const override { return automatic; }
    void Avise(vxjava::EAvisFenetre, vxjava::HFenetre) override {}

    int nGetDensiteEcran() const override { return 0; }  // there is no screen
    bool bEstFenetre(vxjava::HFenetre window) override;
    vxjava::stTaille TailleClient(vxjava::HFenetre window) override;
    void FixeContour(vxjava::HFenetre, std::span<const vxjava::stFormeContour>) override {}

    std::optional<vxjava::CTString> ChoisitFichier(vxjava::HFenetre, vxjava::CTStringView initial,
                                                   vxjava::CTStringView filter) override;
    std::optional<vxjava::CTString> ChoisitImage(vxjava::CTStringView initial) override;
    ICatalogueImages* pGetCatalogueImages() override { return this; }
    std::optional<int> ChoisitDansMenu(vxjava::HFenetre, std::span<const vxjava::stOptionMenu> items) override;

    runtime::ColourService& Couleurs() override { return colours_; }
    runtime::TranslationTool* pGetOutilTraduction() override { return &translation_tool_; }

    bool bAfficheAide(vxjava::CTStringView topic) override;
    void AfficheAideNumero(int topic) override;
    IServiceImpression* pGetServiceImpression() override { return has_printer ? this : nullptr; }

    std::unique_ptr<vxjava::IFenetreVersion> pCreeFenetreVersion() override;
    std::unique_ptr<vxjava::IFenetreEtiquetage> pCreeFenetreEtiquetage() override;

private:
    int nGetVersionCatalogue() const override { return ICatalogueImages::kVersionConnue; }
    std::vector<stImage> Choisit(const stDemande& request) override;

    int nGetVersionImpression() const override { return IServiceImpression::kVersionConnue; }
    bool bDebuteImpression(vxjava::CTStringView, vxjava::CTStringView) override { return true; }
    void Imprime(vxjava::CTStringView text) override;
    void TermineImpression() override {}

    std::optional<vxjava::CTString> AskForPath(const std::string& question);

    bool labelling_;
    runtime::WindowRuntime runtime_;
    runtime::Binding binding_;
    runtime::ColourService colours_{script()};
    runtime::TranslationTool translation_tool_{script()};
};

}  // namespace devhost

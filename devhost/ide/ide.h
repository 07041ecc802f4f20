// The stand-in IDE: one open project and the services that the module asks for.
#pragma once

#include "devhost/browser/code_browser.h"
#include "devhost/exports/services.h"
#include "devhost/exports/system.h"
#include "devhost/ide/code_editor.h"
#include "devhost/ide/console.h"
#include "devhost/ide/environment.h"
#include "devhost/ide/filter_registry.h"
#include "devhost/ide/image_service.h"
#include "devhost/project/file_store.h"
#include "devhost/project/project.h"
#include "devhost/project/received_values.h"
#include "devhost/queries/query.h"
#include "devhost/runtime/dialog_services.h"
#include "devhost/windows/window_store.h"
#include "hostapi/application.h"

namespace devhost {

namespace zelkan {
class CodeHost;
struct ElementSource;
}  // namespace zelkan

struct IdeOptions {
    CTString project_folder;
    vxjava::EModeHote mode = vxjava::EModeHote::Bureau;
    Settings settings;
    CTString user_folder = UserFolder();
    bool verbose = false;
};

class Ide final : public vxjava::IApplicationHote {
public:
    // Opens the project; throws a Failure when it is missing or malformed, or when its code does not compile.
    Ide(const IdeOptions& options, std::ostream& log);
    ~Ide() override;

    Console& console() { return console_; }
    Project& project() { return project_; }
    // What the project names that needs this user's confirmation, and what this run set aside of it.
    ReceivedValues& received() { return received_; }

    // What the IDE is.
    CTString sGetNomProduit() const override { return u"Ostrane"; }
    int nGetVersionMajeure() const override { return 18; }
    int nGetVersionMineure() const override { return 0; }
    vxjava::EModeHote eGetMode() const override { return mode_; }
    vxjava::HFenetre hGetFenetrePrincipale() const override { return vxjava::HFenetre::Aucune; }
    const vxjava::IModule* pGetRessources() const override { return nullptr; }
    Environment& Environnement() override { return environment_; }

    // The open project.
    vxjava::IProjetHote* pGetProjet() override { return &project_; }
    FileStore& FichiersProjet() override { return files_; }

    // Its code.
    vxjava::IHoteCode& HoteCode() override;
    const CodeBrowser& Browser() override { return *browser_; }
    zelkan::CodeHost& code() { return *code_; }
    std::vector<zelkan::ElementSource> ReadCode();

    // Its windows.
    WindowStore* pGetServiceElements() override { return &windows_; }
    const WindowStore* pGetEditeurActions() override { return &windows_; }
    FilterRegistry* pGetRegistreFiltres() override { return &filters_; }

    // Its queries.
    const QueryStore& Requetes() override { return queries_; }

    // Talking to the user.
    vxjava::IServiceTrace* pGetServiceTrace() override { return &console_; }
    vxjava::IServiceQuestions& Questions() override { return dialogs_; }
    std::unique_ptr<vxjava::IJaugePatience> pOuvreFenetreProgression(vxjava::HFenetre, const vxjava::CMessage& title,
                                                                     int) override {
        return console_.OpenProgress(title());
    }
    std::unique_ptr<vxjava::IJaugePatience> pCreeJaugeProgression(vxjava::HFenetre, CTStringView title, int) override {
        return console_.OpenProgress(title);
    }

    // Dialogs and the robot.
    DialogServices& Dialogues() override { return dialogs_; }
    vxjava::IServicePilote* pGetServicePilote() override { return robot; }
    vxjava::IServicePilote* robot = nullptr;

    // Exports.
    void Impose(vxjava::stParametresGeneration parameters) { context_.emplace(std::move(parameters), console_); }
    GenerationContext* pGetContexteGeneration() override { return context_ ? &*context_ : nullptr; }
    Translation* pGetServiceTraduction() override { return &translation_; }
    System& Systeme() override { return system_; }

    // Components.
    CodeEditor* pGetServiceEditeur() override { return &editor_; }
    vxjava::IServiceXML* pAccesGestionnaireXML() override;
    ImageService* pGetServiceImages() override { return &images_; }
    vxjava::IComposantArchive* pGetComposantArchive() override;
    vxjava::IServiceBibliotheques* pGetServiceBibliotheques() override;
    vxjava::IServiceBaseDeDonnees* pGetServiceBaseDeDonnees() override;

private:
    vxjava::EModeHote mode_;
    Console console_;
    ReceivedValues received_;
    Environment environment_;
    System system_{environment_.sGetRepertoire(vxjava::kRepertoirePersonnel), console_};
    Translation translation_;
    std::optional<GenerationContext> context_;
    CodeEditor editor_;
    ImageService images_{environment_.sGetRepertoire(vxjava::kRepertoireDonnees), project_};
    Project project_;
    FileStore files_{project_, received_};
    WindowStore windows_{project_, received_};
    FilterRegistry filters_;
    QueryStore queries_{project_};
    std::unique_ptr<zelkan::CodeHost> code_;
    std::optional<CodeBrowser> browser_;
    DialogServices dialogs_{console_, project_.description().Boolean("labelling")};
};

}  // namespace devhost

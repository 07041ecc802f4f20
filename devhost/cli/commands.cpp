#include "devhost/cli/commands.h"

#include "devhost/ide/attachment.h"
#include "devhost/project/stored_settings.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

// One project, open in the IDE with the module attached.
class Workbench {
public:
    Workbench(const Request& request, const IModule& module, std::ostream& log)
        : request_(request),
          ide_(Options(request), log),
          attachment_(module, ide_),
          exporter_(attachment_.Exporter(platform())) {}

    ExitStatus Execute() {
        runtime::Script& script = ide_.Dialogues().script();
        if (!request_.script.empty()) script.Load(runtime::ReadLines(sVersUtf8(request_.script)));
        const ExitStatus status = RunCommand();
        script.Finish();
        return script.fault().empty() ? status : ExitStatus::Failed;
    }

private:
    ExitStatus RunCommand() {
        switch (request_.command) {
            case Command::Generate: return Generate();
            case Command::Export: return Export();
            case Command::Run: return Run();
        }
        return ExitStatus::Failed;
    }

    ExitStatus Generate() {
        MakeFolder(request_.output);
        return exporter_.bExporteProjet() ? ExitStatus::Done : ReportFailure();
    }

    ExitStatus Export() {
        StoredSettings settings(ide_.project(), platform());
        MakeFolder(ide_.project().sGetRepertoireProjet());
        if (!exporter_.bSetTargetType(request_.target)) return ReportFailure();

        const bool automatic = request_.script.empty();
        const auto status = exporter_.eGenere(settings.stream(), automatic ? kGenerationAutomatique : 0, {});
        settings.Save();
        if (status == EStatutGeneration::Abandonne) return ExitStatus::LeftWithoutGenerating;
        return status == EStatutGeneration::Termine ? ExitStatus::Done : ReportFailure();
    }

    ExitStatus Run() {
        StoredSettings settings(ide_.project(), platform());
        MakeFolder(ide_.project().sGetRepertoireProjet());
        const EStatutGo status = exporter_.eGoSimulateur(settings.stream(), 0, {});
        settings.Save();
        if (status == EStatutGo::Annule) return ExitStatus::LeftWithoutGenerating;
        return status == EStatutGo::Termine ? ExitStatus::Done : ReportFailure();
    }

    static IdeOptions Options(const Request& request) {
        IdeOptions options = request.ide;
        // An export without tools leaves its sources in the folder of this setting.
        if (request.command == Command::Generate) options.settings[u"DebugOutDir"] = sCheminComplet(request.output);
        return options;
    }

    static void MakeFolder(CTStringView folder) {
        if (CXError error; !bCreeRepertoire(folder, error)) throw Failure(folder, error);
    }

    EPlateforme platform() const {
        return request_.ide.mode == EModeHote::Android ? EPlateforme::Android : EPlateforme::Java;
    }

    ExitStatus ReportFailure() {
        if (const CXError* error = exporter_.pGetErreur(); !error->bEstVide()) ide_.console().Print(error->sFormate());
        return ExitStatus::Failed;
    }

    const Request& request_;
    Ide ide_;
    Attachment attachment_;
    IGenereLangage& exporter_;
};

}  // namespace

ExitStatus Execute(const Request& request, const IModule& module, std::ostream& log) {
    Workbench workbench(request, module, log);
    return workbench.Execute();
}

}  // namespace devhost

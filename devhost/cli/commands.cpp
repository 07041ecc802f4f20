#include "devhost/cli/commands.h"

#include "devhost/android/device_bench.h"
#include "devhost/android/initial_settings.h"
#include "devhost/compiler/code_host.h"
#include "devhost/ide/attachment.h"
#include "devhost/project/stored_settings.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "support/values/any.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr CTStringView kStoreFolder = u".vxhost";

// One project, open in the IDE with the module attached.
class Workbench {
public:
    Workbench(const Request& request, Ide& ide, const IModule& module, std::ostream& out)
        : request_(request),
          ide_(ide),
          out_(out),
          attachment_(module, ide_),
          exporter_(attachment_.Exporter(platform())) {}

    ExitStatus Execute() {
        RefuseLinkedStore();
        ide_.Systeme().CheckUserKey();
        if (request_.command != Command::Confirm) {
            if (const CTString warning = ide_.received().Warning(ide_.project().folder()); !warning.empty()) {
                ide_.console().Print(warning);
            }
        }
        runtime::Script& script = ide_.Dialogues().script();
        if (!request_.script.empty()) script.Load(runtime::ReadLines(sVersUtf8(request_.script)));
        std::optional<DeviceBench> devices;
        if (platform() == EPlateforme::Android &&
            (request_.command == Command::Export || request_.command == Command::Run)) {
            devices.emplace(ide_);
        }
        const ExitStatus status = RunCommand();
        ide_.FichiersProjet().Save();
        // What the script's end closed says nothing of the run: only the module knows whether it had generated.
        if (script.exhausted() && status == ExitStatus::LeftWithoutGenerating) {
            ide_.console().Print(u"The export is cancelled: the wizard was closed before it generated anything.");
        }
        script.Finish();
        return script.fault().empty() ? status : ExitStatus::Failed;
    }

private:
    ExitStatus RunCommand() {
        switch (request_.command) {
            case Command::Generate: return Generate();
            case Command::Export: return Export();
            case Command::Run: return Run();
            case Command::Confirm: return Confirm();
        }
        return ExitStatus::Failed;
    }

    ExitStatus Generate() {
        MakeFolder(request_.output);
        // Sources alone are generated without the stored settings, where an export finds the project's own names.
        if (platform() == EPlateforme::Android) ide_.Impose(ImposedNames(ide_.project()));
        // The sources go to the output alone: the module's work folders, and its lock, lie in a private folder that
        // goes with the run, so that nothing of the project's own changes.
        CTString home;
        if (!bCreeRepertoireUnique(u"vxhost-generate-", home)) throw Failure(u"no temporary folder for the run");
        ide_.project().SetHome(sCheminComplet(home));
        const bool generated = exporter_.bExporteProjet();
        ide_.project().SetHome({});
        bSupprimeRepertoire(vxjava::stLieu::HorsProjet(home));
        return Report(generated);
    }

    ExitStatus Export() {
        const bool automatic = request_.script.empty();
        ImposeParameters(automatic);
        StoredSettings settings(ide_.project(), platform());
        MakeFolder(ide_.project().sGetRepertoireProjet());
        if (!SelectTarget(*settings.stream())) {
            Report(false);
            throw Failure(
                Formate(u"{0}: restore this file, or delete it to start from the default settings", settings.path()));
        }

        const auto status = exporter_.eGenere(settings.stream(), automatic ? kGenerationAutomatique : 0, {});
        if (status == EStatutGeneration::Abandonne) return ExitStatus::LeftWithoutGenerating;
        settings.Save();
        const ExitStatus done = Report(status == EStatutGeneration::Termine);
        // Without a wizard, only project.json could have given the settings that the module says it never had.
        if (automatic && exporter_.pGetErreur()->bEst(EErreur::JamaisGeneree) &&
            !ide_.project().description().Find("android")) {
            ide_.console().Print(
                u"project.json has no \"android\" section: add \"android\": {} to it to export without the wizard, or "
                u"go through the wizard with --script FILE");
        }
        return done;
    }

    // What the command line says, and without a wizard what project.json says, wins over the stored settings.
    void ImposeParameters(bool automatic) {
        stParametresGeneration parameters;
        if (!request_.output.empty()) {
            parameters.sNomSortie = sCheminComplet(request_.output);
            ide_.project().SetResultsFolder(sDossierDe(*parameters.sNomSortie));
        }
        if (const CTString version = ide_.project().sGetVersion(); automatic && !version.empty()) {
            parameters.version = stVersion{.sTexte = version, .sForcee = version};
        }
        if (automatic && platform() == EPlateforme::Android) {
            parameters.signature = ImposedSignature(ide_.project(), ide_.received());
        }
        if (automatic || parameters.sNomSortie) ide_.Impose(std::move(parameters));
    }

    // Stored desktop settings hold a type of their own.
    bool SelectTarget(CVXBuffer& settings) {
        if (settings.bEstVide() || platform() == EPlateforme::Android) return exporter_.bSetTargetType(request_.target);
        const CAny type = CAny::Entier(static_cast<int>(request_.target));
        return exporter_.vbSetPropriete(&settings, EProprieteExport::TypeGeneration, type, nullptr);
    }

    ExitStatus Run() {
        StoredSettings settings(ide_.project(), platform());
        MakeFolder(ide_.project().sGetRepertoireProjet());
        // From no particular window, and on any kind of device.
        const EStatutGo status = exporter_.eGoElement(settings.stream(), {}, 0, {}, 0);
        settings.Save();
        // A run that the wizard took over is over for the IDE, whatever its export did: the error tells.
        return Report(status == EStatutGo::Termine && exporter_.pGetErreur()->bEstVide());
    }

    // What the project names outside its settings, then what each exporter finds in its stored settings, as an export
    // would hand them over. Each line is shown once what it shows is confirmed.
    ExitStatus Confirm() {
        ReceivedValues& received = ide_.received();
        received.ConfirmAll();
        CTStringArray confirmed;
        for (const RestrictedValue& value : received.values()) {
            confirmed.push_back(Formate(u"{0}: {1}", value.name.sTexte(), value.shown.sTexte()));
        }
        Show(confirmed);
        bool any = !confirmed.empty();
        if (const TargetPlatform* platform = ide_.project().pGetPlateforme();
            platform && !platform->missing().empty()) {
            out_ << sVersUtf8(platform->missing())
                 << ": no such folder; the Android exports of this project fail until it names an SDK that exists\n";
        }
        for (const EPlateforme each : {EPlateforme::Java, EPlateforme::Android}) {
            StoredSettings settings(ide_.project(), each);
            if (settings.stream()->bEstVide()) continue;
            IGenereLangage& exporter = attachment_.Exporter(each);
            const std::string before = settings.stream()->sOctets();
            confirmed.clear();
            if (!exporter.bConfirmeParametres(settings.stream(), confirmed)) {
                Report(exporter, false);
                throw Failure(Formate(u"{0}: these settings could not be confirmed", settings.path()));
            }
            Show(confirmed);
            any = any || !confirmed.empty();
            if (settings.stream()->sOctets() != before) settings.Save();
        }
        out_ << (any ? "These values are confirmed for this user: the exports of this project use them.\n"
                     : "Nothing to confirm: this project names no program and no place outside its folder that this "
                       "user has not confirmed already.\n");
        return ExitStatus::Done;
    }

    void Show(const CTStringArray& lines) {
        for (const CTString& line : lines) out_ << sVersUtf8(line) << '\n';
        out_.flush();
    }

    // The host keeps its settings, device records and changes inside the project: a project received from someone else
    // could otherwise have them written wherever its link points.
    void RefuseLinkedStore() const {
        const Project& project = ide_.project();
        if (const CTString link = project.root().sLienEnChemin(project.Resolve(kStoreFolder)); !link.empty()) {
            throw Failure(
                Formate(u"{0}: the host's folder in the project is a symbolic link; replace it with a folder", link));
        }
    }

    // Through the project's root when the folder lies below it.
    void MakeFolder(CTStringView folder) const {
        if (CXError error; !bCreeRepertoire(ide_.project().Place(folder), error)) throw Failure(folder, error);
    }

    EPlateforme platform() const {
        return request_.ide.mode == EModeHote::Android ? EPlateforme::Android : EPlateforme::Java;
    }

    ExitStatus Report(bool succeeded) { return Report(exporter_, succeeded); }

    ExitStatus Report(IGenereLangage& exporter, bool succeeded) {
        if (const CXError& warnings = *exporter.pGetAvertissements(); !warnings.bEstVide()) {
            ide_.console().PrintOnce(WarningsOnce(warnings));
        }
        if (const CXError& error = *exporter.pGetErreur(); !error.bEstVide())
            ide_.console().PrintOnce(error.sFormate());
        return succeeded ? ExitStatus::Done : ExitStatus::Failed;
    }

    // The first warning of a run is also the text of its heading: each is shown once.
    static CTString WarningsOnce(const CXError& warnings) {
        CTString text = warnings.sFormate(kRenduUtilisateur & ~kSectionSousErreurs);
        const std::vector<CXError>& each = warnings.SousErreurs();
        for (size_t n = 1; n < each.size(); ++n) text += u"\r\n" + each[n].sFormate();
        return text;
    }

    const Request& request_;
    Ide& ide_;
    std::ostream& out_;
    Attachment attachment_;
    IGenereLangage& exporter_;
};

IdeOptions Options(const Request& request) {
    IdeOptions options = request.ide;
    // An export without tools leaves its sources in the folder of this setting.
    if (request.command == Command::Generate) options.settings[u"DebugOutDir"] = sCheminComplet(request.output);
    return options;
}

}  // namespace

// The project that the command opened. The process ends with the command, and the system takes the project's memory
// back much faster than its destructors would. Held here, where anyone could read it, it does not count as a leak.
const Ide* g_open_project = nullptr;

ExitStatus Execute(const Request& request, const IModule& module, std::ostream& out, std::ostream& log) {
    auto* ide = new Ide(Options(request), log);
    g_open_project = ide;
    // No thread of the project outlives the command, however it ends.
    const struct StopsLowering {
        ~StopsLowering() { ide.code().StopLowering(); }
        Ide& ide;
    } stops{*ide};
    // The module detaches when the workbench goes, as before any exit.
    return Workbench(request, *ide, module, out).Execute();
}

}  // namespace devhost

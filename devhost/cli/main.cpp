// vxhost: the command line of the stand-in IDE.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "devhost/cli/commands.h"
#include "devhost/common/failure.h"
#include "devhost/common/heap.h"
#include "devhost/compiler/syntax/words.h"
#include "devhost/ide/attachment.h"
#include "devhost/ide/environment.h"
#include "devhost/values/value_machine.h"
#include "hostapi/ide_settings.h"
#include "support/text/shown_value.h"

namespace devhost {
namespace {

using namespace vxjava;

// Goes through CValeurAffichee before UTF-8, so that a name or value typed by the user is quoted
// in errors the way other messages show values.
std::string Shown(CTStringView value) {
    return sVersUtf8(CValeurAffichee::Texte(value).sTexte());
}

// AddSetting puts this phrase between "takes" and ", not", so each one has to read as a noun
// phrase.
std::string_view ValuesTaken(EGenreReglage kind) {
    switch (kind) {
        case EGenreReglage::Interrupteur: return "0 or 1";
        case EGenreReglage::Entier: return "an integer from -2147483648 to 2147483647";
        case EGenreReglage::Secondes: return "a whole number of seconds from 0 to 2147483647, 0 for no limit";
        case EGenreReglage::Texte: return "a text of at most 260 characters";
        case EGenreReglage::Dossier: return "the path of a folder";
    }
    return {};
}

// The IDE's settings that the module reads are the only ones that it holds: any other name is a slip.
std::string UnknownSetting(CTStringView name) {
    std::string text = "unknown setting \"" + Shown(name) + '"';
    const auto settings = ReglagesIDE();
    // A name that differs from a known one only in case gets a direct suggestion. The nearest
    // words are tried after that, and the whole list is given only when nothing comes near.
    const auto same =
        std::ranges::find_if(settings, [&](const stReglageIDE& known) { return bEgalSansCasse(known.sNom, name); });
    if (same != settings.end()) return text + ": did you mean " + sVersUtf8(same->sNom) + '?';
    zelkan::NearestWords nearest(name);
    for (const stReglageIDE& known : settings) nearest.Offer(known.sNom);
    if (!nearest.Empty()) return text + nearest.Suggestion();
    text += "; the settings are";
    // Comparing addresses finds the first setting, which takes a space where the others take a
    // comma. This needs the loop to go by reference: the address of a copy would never match.
    for (const stReglageIDE& known : settings) text += (&known == settings.data() ? " " : ", ") + sVersUtf8(known.sNom);
    return text;
}

// The keys are the words accepted on the command line. AddTarget keeps a reference to the map for
// its callback, so the map has to outlive the parsing.
const std::map<std::string, ETypeGeneration> kPlatforms = {
    {"desktop", ETypeGeneration::Application},
    {"android", ETypeGeneration::Android},
};

const std::map<std::string, ETypeGeneration> kTargets = {
    {"application", ETypeGeneration::Application}, {"applet", ETypeGeneration::Applet},
    {"webstart", ETypeGeneration::JavaWebStart},   {"sources", ETypeGeneration::Sources},
    {"android", ETypeGeneration::Android},
};

// The options write straight into request_ through callbacks that hold this object's address, so
// it must stay where it is until Parse has returned its copy of the request.
class CommandLine {
public:
    CommandLine() {
        // Zero commands pass here so that Parse can refuse them with a message that lists the
        // commands; two are refused by the library.
        app_.require_subcommand(0, 1);
        app_.footer("Exit status: 0 done, 1 left without generating, 2 failed.");

        CLI::App& generate = AddCommand(Command::Generate, "generate", "Write the Java sources only; no tool is run");
        AddTarget(generate, "--platform", kPlatforms, "The platform to generate for");
        AddText(generate, "--output", request_.output, "Where the sources go")->type_name("DIR")->required();

        CLI::App& build = AddCommand(Command::Export, "export", "Build a Java archive or an Android package");
        AddTarget(build, "--target", kTargets, "What to build");
        // Not required, unlike the folder of generate: left empty, it imposes no output name on
        // the export.
        AddText(build, "--output", request_.output, "The file to build (default: in PROJECT/Exe)")->type_name("FILE");
        AddScript(build);

        AddScript(AddCommand(Command::Run, "run", "Android test run: build, install and start the application"));

        AddCommand(Command::Confirm, "confirm",
                   "Confirm for this user, as they stand, what the project and its export settings name that could run "
                   "a program or reach outside its folder, so that exports use it; show each value");
    }

    // No request when the command line only asked for help.
    std::optional<Request> Parse(int argc, char** argv) {
        try {
            app_.parse(argc, argv);
        } catch (const CLI::CallForHelp&) {
            // Asking for help reaches us as an exception that is also a ParseError. Uncaught here,
            // it would end in Main as a failure with status 2.
            std::cout << app_.help("", CLI::AppFormatMode::All);
            return std::nullopt;
        }
        if (app_.get_subcommands().empty()) throw CLI::RequiredError("A command (generate, export, run or confirm)");
        // A confirmation looks at the Android SDK as well.
        if (request_.command == Command::Run || request_.command == Command::Confirm) {
            request_.target = ETypeGeneration::Android;
        }
        // Comes after the target is settled, since run and confirm have no option for it and get
        // it just above. The mode, not the target, is what later tells the workbench its platform.
        if (request_.target == ETypeGeneration::Android) request_.ide.mode = EModeHote::Android;
        return request_;
    }

private:
    // The option keeps a reference to the text and fills it during the parse, so the text must be
    // a member of request_, not a local. A name without dashes, such as PROJECT, makes a
    // positional argument.
    static CLI::Option* AddText(CLI::App& command, const char* name, CTString& text, const char* help) {
        return command.add_option_function<std::string>(
            name, [&text](const std::string& value) { text = sDepuisUtf8(value); }, help);
    }

    CLI::App& AddCommand(Command which, const char* name, const char* help) {
        CLI::App& command = *app_.add_subcommand(name, help);
        command.callback([this, which] { request_.command = which; });
        AddText(command, "PROJECT", request_.ide.project_folder, "The folder that holds project.json")
            ->type_name("")
            ->required();
        // Without take_all, a second --set would be refused. Each value goes through AddSetting
        // during the parse, so a bad one stops it with a ValidationError.
        command.add_option("--set", "An IDE setting, such as KeepSourceFiles=1; may be repeated")
            ->type_name("NAME=VALUE")
            ->take_all()
            ->each([this](const std::string& setting) { AddSetting(setting); });
        command.add_flag("--verbose", request_.ide.verbose, "Show every step of the progress, and the trace");
        return command;
    }

    void AddTarget(CLI::App& command, const char* name, const std::map<std::string, ETypeGeneration>& choices,
                   const char* help) {
        // The membership check runs before this callback, so at() finds the choice.
        const auto choose = [this, &choices](const std::string& choice) { request_.target = choices.at(choice); };
        command.add_option_function<std::string>(name, choose, help)
            ->type_name("")
            ->check(CLI::IsMember(choices))
            ->required();
    }

    void AddScript(CLI::App& command) {
        AddText(command, "--script", request_.script, "Go through the wizard and windows, answered from this file")
            ->type_name("FILE");
    }

    void AddSetting(const std::string& setting) {
        // Only the first equals sign splits: KeepSourceFiles=1 is cut at 15, and A=b=c would give
        // the name A and the value b=c. An empty value goes on to the check of its kind; an empty
        // name is refused.
        const size_t equals = setting.find('=');
        if (equals == 0 || equals == std::string::npos) throw CLI::ValidationError("expected NAME=VALUE");
        const CTString name = sDepuisUtf8(setting.substr(0, equals));
        const CTString value = sDepuisUtf8(setting.substr(equals + 1));
        const stReglageIDE* known = pChercheReglageIDE(name);
        if (!known) throw CLI::ValidationError(UnknownSetting(name));
        if (!bValeurReglageAdmise(*known, value)) {
            throw CLI::ValidationError("setting " + sVersUtf8(known->sNom) + " takes " +
                                       std::string(ValuesTaken(known->eGenre)) + ", not \"" + Shown(value) + '"');
        }
        // Reached only by a known name with an accepted value. The same name given again replaces
        // the earlier value. For generate, DebugOutDir is later overwritten with the output
        // folder.
        request_.ide.settings[name] = value;
    }

    CLI::App app_{"A stand-in for the Ostrane IDE: loads the VXJava module and exports a Zelkan project to Java.",
                  "vxhost"};
    Request request_;
};

// Turns every outcome into an exit status: what the command returns, Done when only help was asked
// for, and Failed for any standard exception, after one message on the error stream.
ExitStatus Main(int argc, char** argv) {
    // Left ignored by whoever started us, this signal would take the exit codes of the tools with it.
    std::signal(SIGCHLD, SIG_DFL);
    // Before any tool is started, the passwords leave the environment.
    SecretVariable("VX_STORE_PASSWORD");
    try {
        InstallHostServices();
        // The command line is read before the module is loaded, so help or a mistyped option never
        // loads it.
        const auto request = CommandLine().Parse(argc, argv);
        return request ? Execute(*request, *LoadModule(), std::cout, std::cerr) : ExitStatus::Done;
    } catch (const CLI::ParseError& error) {
        // ParseError and Failure both derive from std::exception, so their handlers have to stand
        // before the general one.
        std::cerr << "vxhost: " << error.what() << " (see vxhost --help)\n";
    } catch (const Failure& failure) {
        std::cerr << (failure.placed() ? "" : "vxhost: ") << failure.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "vxhost: " << error.what() << '\n';
    }
    return ExitStatus::Failed;
}

}  // namespace
}  // namespace devhost

int main(int argc, char** argv) {
    devhost::PreferHugePages();
    // The values of ExitStatus are the process's exit codes, as the footer of the help lists them:
    // renumbering them changes what calling scripts see.
    return static_cast<int>(devhost::Main(argc, argv));
}

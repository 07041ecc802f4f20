/*
 * Starts real programs for the tests and gathers their status and merged output. Most runs build a
 * command and end in the first RunProgram, which goes through the launcher in use; VxhostWithin
 * spawns its child itself, because it needs a process group, a deadline and the memory figures of
 * wait4. Runs of vxhost share one user folder unless the caller of Vxhost names another. The
 * process helpers read Linux's /proc, and the archive builders run the JDK's tools and try out
 * what they built before handing it over.
 */
#include "tests/harness/programs.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/process/process.h"
#include "support/text/format.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "status " << outcome.status << ", output:\n" << outcome.output;
}

// A failed start is recorded without stopping the test, and the caller gets status -1 with no
// output.
Outcome RunProgram(const CCommande& command) {
    Outcome outcome;
    CXError error;
    if (const auto process = LanceurProcessus().pLance(command, error)) {
        outcome.status = process->nAttend(outcome.output);
    } else {
        ADD_FAILURE() << "cannot start " << sVersUtf8(command.sLigne()) << '\n' << error;
    }
    return outcome;
}

std::optional<std::string> ProcessStart(int pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text{std::istreambuf_iterator<char>(stat), {}};
    // The name stands in parentheses and may hold some itself, so the last one closes it.
    const size_t name_end = text.rfind(')');
    // A process that is gone leaves no file to read, hence an empty text and no parenthesis.
    if (name_end == std::string::npos || text.substr(name_end).starts_with(") Z")) return std::nullopt;
    // The 22nd field; the name of the program, the second, may hold spaces.
    std::istringstream fields(text.substr(name_end + 2));
    std::string field;
    // What follows the name begins with the third field, the state, so the count starts at 3 and
    // leaves the 22nd in field.
    for (int i = 3; i <= 22; ++i) fields >> field;
    return field;
}

// Polls 300 times, 10 ms apart, so it gives up after about three seconds.
bool HasEnded(int pid) {
    for (int i = 0; i < 300; ++i) {
        if (!ProcessStart(pid)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::vector<int> PrintedPids(IProcessus& process, size_t count) {
    std::string output;
    // Counting line ends rather than numbers keeps the loop from stopping on a pid that is only
    // half read. On a timeout the result may hold fewer pids than asked.
    for (int i = 0; i < 500 && static_cast<size_t>(std::ranges::count(output, '\n')) < count; ++i) {
        process.bLitMorceau(output, std::chrono::milliseconds(10));
    }
    std::vector<int> pids;
    const CTString text = sDepuisUtf8(output);
    for (const CTStringView line : Decoupe(text, u"\n")) {
        // Lines that are not whole numbers are skipped, so other messages among the pids do no
        // harm.
        if (const auto pid = LitEntier(line)) pids.push_back(static_cast<int>(*pid));
    }
    return pids;
}

std::string BootId() {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string id;
    std::getline(file, id);
    return id;
}

Outcome RunProgram(CTStringView program, std::vector<CTString> arguments) {
    CCommande command(program, std::move(arguments));
    // A fixed locale keeps the messages of the tools the same on each machine, and in UTF-8.
    command.tabEnvironnement.push_back({u"LC_ALL", u"C.UTF-8"});
    return RunProgram(command);
}

CTString VxhostUserFolder() {
    // Made at the first call and shared by the later ones; its destructor removes it when the test
    // program exits.
    static const TempFolder data;
    return data.Path(u"vxhost");
}

Outcome Vxhost(std::vector<CTString> arguments, std::vector<stVariableEnvironnement> environment) {
    CCommande command(InBuildTree(u"bin/vxhost"), std::move(arguments));
    command.tabEnvironnement = std::move(environment);
    // The shared folder is only a default: a caller's own XDG_DATA_HOME is kept as given. The
    // variable names the parent of VxhostUserFolder(), not that folder itself.
    if (std::ranges::none_of(command.tabEnvironnement,
                             [](const auto& variable) { return variable.sNom == u"XDG_DATA_HOME"; })) {
        command.tabEnvironnement.push_back({u"XDG_DATA_HOME", sDossierDe(VxhostUserFolder())});
    }
    return RunProgram(command);
}

Outcome VxhostAs(CTStringView user_folder, std::vector<CTString> arguments) {
    return Vxhost(std::move(arguments), {{u"XDG_DATA_HOME", CTString(user_folder)}, {u"LC_ALL", u"C.UTF-8"}});
}

CTStringArray PausedVxhost(std::string_view function, std::string_view act, const std::vector<CTString>& arguments) {
    // gdb carries out the -ex commands in order. Pending breakpoints must be allowed first, since
    // the function may lie in a module that is not loaded yet. The shell command runs while vxhost
    // is stopped, and the breakpoint is deleted before going on, so that a second call of the
    // function does not stop the run again.
    CTStringArray debugger = {u"-q",     u"-batch",
                              u"-ex",    u"set breakpoint pending on",
                              u"-ex",    u"break " + sDepuisUtf8(std::string(function)),
                              u"-ex",    u"run",
                              u"-ex",    u"shell " + sDepuisUtf8(std::string(act)),
                              u"-ex",    u"delete",
                              u"-ex",    u"continue",
                              u"-ex",    u"quit $_exitcode",
                              u"--args", InBuildTree(u"bin/vxhost")};
    // Everything after --args belongs to the program, so vxhost's arguments must come last.
    debugger.insert(debugger.end(), arguments.begin(), arguments.end());
    return debugger;
}

Outcome RunPausedVxhost(std::string_view function, std::string_view act, const std::vector<CTString>& arguments,
                        std::vector<stVariableEnvironnement> environment) {
    CCommande command(u"gdb", PausedVxhost(function, act, arguments));
    command.tabEnvironnement = std::move(environment);
    command.tabEnvironnement.push_back({u"LC_ALL", u"C.UTF-8"});
    command.tabEnvironnement.push_back({u"ASAN_OPTIONS", u"detect_leaks=0"});
    return RunProgram(command);
}

// The cast picks the operator for Outcome; without it this one would call itself without end.
std::ostream& operator<<(std::ostream& out, const BoundedOutcome& outcome) {
    return out << static_cast<const Outcome&>(outcome) << (outcome.timed_out ? "\n(killed at its delay)" : "")
               << "\npeak: " << outcome.peak_kib << " KiB";
}

// The child is polled every 10 ms until it ends or the delay is over. A timeout is reported in the
// outcome and does not fail the test by itself.
BoundedOutcome VxhostWithin(std::chrono::seconds delay, std::vector<CTString> arguments,
                            std::vector<stVariableEnvironnement> environment) {
    const TempFolder work;
    // Output goes to a file, so nobody has to empty a pipe during the wait, and a child that
    // prints much cannot block on a full one.
    const std::string log = sVersUtf8(work.Path(u"output"));
    std::vector<std::string> texts{sVersUtf8(InBuildTree(u"bin/vxhost"))};
    for (const CTString& argument : arguments) texts.push_back(sVersUtf8(argument));
    environment.push_back({u"XDG_DATA_HOME", sDossierDe(VxhostUserFolder())});
    std::vector<std::string> variables;
    // The inherited XDG_DATA_HOME is left out, so that it does not stand ahead of the one given to
    // the child.
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*variable);
    }
    for (const stVariableEnvironnement& variable : environment) {
        variables.push_back(sVersUtf8(variable.sNom) + "=" + sVersUtf8(variable.sValeur));
    }
    // The pointers lead into the strings themselves, hence the reference: the strings must stay
    // alive and unchanged until the spawn. The null at the end is how the system finds the end of
    // each list.
    const auto pointers = [](std::vector<std::string>& from) {
        std::vector<char*> to;
        for (std::string& text : from) to.push_back(text.data());
        to.push_back(nullptr);
        return to;
    };
    std::vector<char*> argv = pointers(texts), envp = pointers(variables);

    // In a group of its own, so that what it started goes with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // No group is named, so the default of 0 applies and the child leads a new group whose number
    // is its own pid.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log: done before it, standard error would go to the test's
    // own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the result, not through errno.
    const int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    BoundedOutcome outcome;
    if (error != 0) {
        ADD_FAILURE() << "cannot start vxhost: " << std::strerror(error);
        return outcome;
    }

    const auto deadline = std::chrono::steady_clock::now() + delay;
    int status = 0;
    rusage usage{};
    // Zero means that the child still runs; once it is collected, status and usage are filled in.
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            outcome.timed_out = true;
            // The minus sign addresses the whole group. The child has not been collected yet, so
            // its pid cannot have passed to another process.
            kill(-child, SIGKILL);
            wait4(child, &status, 0, &usage);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // As a shell does: an exit with 3 gives 3, and a kill by SIGKILL, signal 9, gives 137.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    // Linux counts this in KiB already.
    outcome.peak_kib = usage.ru_maxrss;
    std::ifstream output(log, std::ios::binary);
    outcome.output.assign(std::istreambuf_iterator<char>(output), {});
    return outcome;
}

CTString ProcessorArchive(CTStringView folder, CTStringView marker) {
    // The service entry lies in the folder that javac writes its classes to, so one jar command
    // packs both.
    const TempFolder work({{u"classes/META-INF/services/javax.annotation.processing.Processor", "Marker\n"},
                           {u"Plain.java", "class Plain {}"}});
    // The marker's path is pasted into a Java string literal, so it must hold no quote or
    // backslash. The constructor writes the file, so creating the processor is enough, whatever
    // there is to process.
    const CTString source = work.Write(u"Marker.java", R"(
        import java.util.Set;
        import javax.annotation.processing.*;
        import javax.lang.model.element.TypeElement;
        @SupportedAnnotationTypes("*")
        public class Marker extends AbstractProcessor {
            public Marker() throws java.io.IOException {
                new java.io.FileWriter(")" + sVersUtf8(marker) +
                                                           R"(").close();
            }
            public boolean process(Set<? extends TypeElement> annotations, RoundEnvironment round) { return false; }
        })");
    // Of a release that the Android tools can read too.
    const Outcome built = RunProgram(u"javac", {u"--release", u"7", u"-d", work.Path(u"classes"), source});
    EXPECT_EQ(built.status, 0) << built;
    const CTString archive = sJointChemin(folder, u"processor.jar");
    EXPECT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(folder)));
    EXPECT_EQ(RunProgram(u"jar", {u"cf", archive, u"-C", work.Path(u"classes"), u"."}).status, 0);

    const Outcome loaded =
        RunProgram(u"javac", {u"-cp", archive, u"-d", work.Path(u"plain"), work.Path(u"Plain.java")});
    EXPECT_EQ(loaded.status, 0) << loaded;
    // Deleting the marker proves that it was written, and leaves the path free for the test's own
    // check.
    EXPECT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(marker))) << "the compiler did not run the processor";
    return archive;
}

CTString AgentArchive(CTStringView folder, CTStringView marker) {
    // The line end matters: the jar tool may ignore a last manifest line that lacks it.
    const TempFolder work({{u"manifest.mf", "Premain-Class: Agent\n"}});
    const CTString source = work.Write(u"Agent.java", R"(public class Agent {
        public static void premain(String marker) throws java.io.IOException {
            new java.io.FileWriter(marker).close();
        }
    })");
    const Outcome built = RunProgram(u"javac", {u"--release", u"8", u"-d", work.Path(u"classes"), source});
    EXPECT_EQ(built.status, 0) << built;
    const CTString archive = sJointChemin(folder, u"agent.jar");
    EXPECT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(folder)));
    EXPECT_EQ(
        RunProgram(u"jar", {u"cfm", archive, work.Path(u"manifest.mf"), u"-C", work.Path(u"classes"), u"."}).status, 0);

    // With -version the virtual machine starts, and runs the agent, without needing a main class.
    const Outcome ran = RunProgram(u"java", {Concatene(u"-javaagent:", archive, u"=", marker), u"-version"});
    EXPECT_EQ(ran.status, 0) << ran;
    // Here too the trial's marker must exist and is removed, so that a later one can only come
    // from the test.
    EXPECT_TRUE(bSupprimeFichier(vxjava::stLieu::HorsProjet(marker))) << "java did not run the agent";
    return archive;
}

Outcome GenerateDesktop(CTStringView project, CTStringView output) {
    return Vxhost({u"generate", CTString(project), u"--platform", u"desktop", u"--output", CTString(output)});
}

Outcome ExportApplication(CTStringView project, CTStringView archive) {
    return Vxhost({u"export", CTString(project), u"--target", u"application", u"--output", CTString(archive)});
}

}  // namespace vxjava

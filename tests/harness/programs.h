// Runs real programs. One that cannot be started fails the test.
#pragma once

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/process/command.h"
#include "support/process/process.h"

namespace vxjava {

struct Outcome {
    int status = -1;
    std::string output;  // standard output and standard error, merged
};

// For `ASSERT_EQ(outcome.status, 0) << outcome`.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome);

Outcome RunProgram(const CCommande& command);
Outcome RunProgram(CTStringView program, std::vector<CTString> arguments);

// Waits a few seconds for a process to end; a zombie that nobody has collected yet has ended.
bool HasEnded(int pid);
// When a process that runs started, in the system's ticks, as its stat file says; none once it has ended.
std::optional<std::string> ProcessStart(int pid);
// The pids that a program prints, one a line, once it has printed that many, or after five seconds.
std::vector<int> PrintedPids(IProcessus& process, size_t count);
// What tells this start of the machine from the others.
std::string BootId();

// The built vxhost, with a user folder that lasts as long as the test program, unless the environment gives
// XDG_DATA_HOME.
CTString VxhostUserFolder();
Outcome Vxhost(std::vector<CTString> arguments, std::vector<stVariableEnvironnement> environment = {});
// As one user, whose folder is XDG_DATA_HOME.
Outcome VxhostAs(CTStringView user_folder, std::vector<CTString> arguments);

// The arguments of a debugger that runs vxhost with `arguments`, stops it where `function` of the module begins,
// runs the shell command `act` there, and lets vxhost go on: what a second process does at that very moment of a run.
// The debugger ends with vxhost's status.
CTStringArray PausedVxhost(std::string_view function, std::string_view act, const std::vector<CTString>& arguments);
// The same, run, with this environment; the leak checker of a sanitized build, which cannot work under a debugger, is
// left out.
Outcome RunPausedVxhost(std::string_view function, std::string_view act, const std::vector<CTString>& arguments,
                        std::vector<stVariableEnvironnement> environment);

// The end of a script of the desktop wizard, from the page of the files to pack: the last pages, Finish, and the
// message that the export went well.
inline constexpr std::string_view kDesktopWizardEnd = R"(click SUIVANT
expect page 18
click SUIVANT
click TERMINER
expect message "s'est bien passée"
answer Terminer
)";

// A whole script of the desktop wizard that packs one more file, named as the project names it.
inline std::string PackingScript(std::string_view file) {
    return R"(expect window AssExeJava
select SELTYPEGENERATION 1
click SUIVANT
select SELTYPEARCHIVE 1
click SUIVANT
click SUIVANT
click SUIVANT
add TABLE_AutreJAR )" +
           std::string(file) + " 2\n" + std::string(kDesktopWizardEnd);
}

// AddressSanitizer keeps memory of its own beside what a program takes, and some of what it frees: a bound on what
// a child of a sanitized build takes, in proportion to its input, is this many times the bound of the optimised
// build, which alone measures the program's own cost.
#ifdef __SANITIZE_ADDRESS__
inline constexpr long kPeakScale = 3;
#else
inline constexpr long kPeakScale = 1;
#endif

// A run of vxhost that may hang or grow: it is killed, with what it started, once the delay is over.
struct BoundedOutcome : Outcome {
    bool timed_out = false;
    long peak_kib = 0;  // the largest resident size of vxhost, or of a tool that it waited for
};
std::ostream& operator<<(std::ostream& out, const BoundedOutcome& outcome);
BoundedOutcome VxhostWithin(std::chrono::seconds delay, std::vector<CTString> arguments,
                            std::vector<stVariableEnvironnement> environment = {});

// Builds with the JDK, in its own folder, an archive that declares an annotation processor that writes the marker file
// once the compiler loads it. Checks first that the compiler does load it from a class path.
CTString ProcessorArchive(CTStringView folder, CTStringView marker);

// Builds with the JDK, in its own folder, a Java agent whose start writes the file that its argument names, as in
// "-javaagent:AGENT=MARKER". Checks first that a Java program does run it.
CTString AgentArchive(CTStringView folder, CTStringView marker);

// `vxhost generate PROJECT --platform desktop --output FOLDER`: the Java sources alone.
Outcome GenerateDesktop(CTStringView project, CTStringView output);

// `vxhost export PROJECT --target application --output ARCHIVE`.
Outcome ExportApplication(CTStringView project, CTStringView archive);

}  // namespace vxjava

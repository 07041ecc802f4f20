/*
 * Runs real shell commands through the launcher and checks what comes back: arguments, output
 * bytes, exit codes and which processes are still alive. Most tests build a command with a small
 * shell script and either run it to its end or keep the process object to read, write and end it
 * step by step. Scripts that print a process number let a test follow a process after its launcher
 * has gone.
 */
#include "support/process/process.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/child_process.h"
#include "platform/clock.h"
#include "support/system/host_name.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The last "sh" becomes $0 of the script, so the first argument that a test adds afterwards is $1.
CCommande Shell(CTStringView script) {
    return CCommande(u"sh").Ajoute({u"-c", script, u"sh"});
}

std::pair<int, std::string> RunToEnd(const CCommande& command) {
    std::string output;
    const int code = LanceurProcessus().pLance(command)->nAttend(output);
    return {code, output};
}

TEST(Command, SplitsByTheWindowsRulesAndQuotesBack) {
    // A backslash is special only before a quote: c d\\" ends the quoted part with one backslash,
    // while e\\\"f gives a backslash and a plain quote. A doubled quote inside quotes stands for
    // one.
    const std::pair<CTStringView, CTStringArray> cases[] = {
        {uR"( a  "b c"d "" )", {u"a", u"b cd", u""}},
        {uR"(-D="C:\x y\tools" .\lib\)", {uR"(-D=C:\x y\tools)", uR"(.\lib\)"}},
        {uR"(a\"b "c d\\" e\\\"f "g""h)", {u"a\"b", u"c d\\", u"e\\\"f", u"g\"h"}},
    };
    for (const auto& [line, arguments] : cases) {
        EXPECT_EQ(DecoupeLigneCommande(line), arguments);
        for (const CTString& argument : arguments)
            EXPECT_THAT(DecoupeLigneCommande(sCiteArgument(argument)), ElementsAre(argument));
    }
}

TEST(Command, ASubstitutedValueStaysOneArgument) {
    CCommande command;
    // The line is split before values go in, so the quote and space in the value of $Gen$ cannot
    // divide it, and the $Java$ inside that value is not replaced again.
    command.AjouteModele(uR"("$Java$" -J $Gen$\gen $Other$)", {{u"$Java$", u"/jdk 17/java"}, {u"$Gen$", u"a\" $Java$"}},
                         CCommande::ESeparateurs::Systeme);
    // The added ./ keeps a program from taking a path that starts with a dash for an option.
    command.AjouteChemin(uR"(-x\y)");
    EXPECT_EQ(command.sProgramme, u"/jdk 17/java");
    EXPECT_THAT(command.tabArguments, ElementsAre(u"-J", u"a\" $Java$/gen", u"$Other$", u"./-x/y"));
}

TEST(Command, SecretsReachTheChildButAreNeverShown) {
    // Each secret adds two arguments, the option with :env and the name of a variable holding the
    // value, so $2 and $4 are the names that printenv looks up.
    CCommande command = Shell(u"echo $1; printenv $2 $4");
    command.AjouteSecret(u"-storepass", u"s3cret").AjouteSecret(u"-keypass", u"s3cret too");
    EXPECT_FALSE(bContient(command.sLigne(), u"s3cret"));
    const std::string output = RunToEnd(command).second;
    EXPECT_EQ(output, "-storepass:env\ns3cret\ns3cret too\n");
    // One secret begins with the other: masking the shorter first would leave " too" in view.
    EXPECT_EQ(command.sMasqueSecrets(sDepuisUtf8(output)), u"-storepass:env\n********\n********\n");
}

TEST(Process, MergesAllOutputByteForByte) {
    // The explicit length of 8 is needed because the text holds a zero byte, and é takes two
    // bytes.
    EXPECT_EQ(RunToEnd(Shell(uR"(printf 'a\0b'; printf %s "$1" >&2; exit 3)").Ajoute(u"é; *")),
              std::pair(3, std::string("a\0bé; *", 8)));
    EXPECT_EQ(RunToEnd(Shell(u"head -c 1000000 /dev/zero")).second.size(), 1'000'000u);
    // Death by a signal reads as 128 plus its number, here 128 + 9.
    EXPECT_EQ(RunToEnd(Shell(u"kill -9 $$")).first, 137);
}

// The rest is read, so that the child ends, and dropped.
TEST(Process, KeepsNoMoreOfAChildsOutputThanItsLimit) {
    for (const std::size_t written : {kOctetsSortieGardes, kOctetsSortieGardes + 1, 3 * kOctetsSortieGardes}) {
        const auto process = LanceurProcessus().pLance(Shell(u"head -c $1 /dev/zero").Ajoute(sDecimal(written)));
        std::string output;
        EXPECT_EQ(process->nAttend(output), 0);
        EXPECT_EQ(output.size(), kOctetsSortieGardes);
        EXPECT_EQ(process->bSortieCoupee(), written > kOctetsSortieGardes);
    }
}

TEST(Process, AnExitCodeThatWasLostIsNoSuccess) {
    // With SIGCHLD ignored the system discards the child's exit status, so the 3 cannot be
    // recovered. The setting covers the whole process and must be put back for the tests that
    // follow.
    const auto previous = signal(SIGCHLD, SIG_IGN);
    EXPECT_NE(RunToEnd(Shell(u"exit 3")).first, 0);
    signal(SIGCHLD, previous);
}

TEST(Process, RunsInItsOwnFolder) {
    const TempFolder folder(Files{{u"tools/tool", "#!/bin/sh\nls"}});
    RunToEnd(CCommande(u"chmod").Ajoute(u"+x").AjouteChemin(folder.Path(u"tools/tool")));
    CCommande command(uR"(.\tools\tool)");
    command.sDossier = folder.Path();
    EXPECT_EQ(RunToEnd(command).second, "tools\n");
}

TEST(Process, AFailedLaunchGivesTheSystemsCause) {
    CCommande elsewhere(u"true");
    elsewhere.sDossier = u"/no/such/folder";
    for (const CCommande& command : {CCommande(u"no-such-program"), CCommande(), elsewhere}) {
        CXError error;
        EXPECT_EQ(LanceurProcessus().pLance(command, error), nullptr);
        EXPECT_EQ(error.eGetNiveau(), ENiveauErreur::EL_FATAL);
        EXPECT_EQ(error.nGetCodeSysteme(), ENOENT);
    }
}

TEST(Process, ReadsTimeOutAndWritesSurviveADeadChild) {
    const auto child = LanceurProcessus().pLance(CCommande(u"cat"));
    std::string output;
    EXPECT_FALSE(child->bLitMorceau(output, 20ms));
    EXPECT_TRUE(child->bEcrit("no\n") && child->bLitMorceau(output, 30s));
    EXPECT_EQ(output, "no\n");
    EXPECT_FALSE(child->bEstTermine());
    child->Termine();
    // Zero, not 128 plus a signal, shows that cat was not killed.
    EXPECT_EQ(child->CodeSortie(), 0);
    EXPECT_FALSE(child->bEcrit("anyone?"));
}

TEST(Process, ADaemonThatKeepsThePipeDoesNotProlongTheWait) {
    // The sleep inherits the output pipe and holds it open for a minute, so the wait has to finish
    // when the shell ends, not when the pipe closes.
    const pid_t daemon = std::stoi(RunToEnd(Shell(u"sleep 60 & echo $!")).second);
    EXPECT_EQ(kill(daemon, SIGKILL), 0) << "it was waited for";
}

// Whether it was started detached or not, a child whose output nobody reads any more goes on.
TEST(Process, AChildOutlivesItsPipes) {
    for (const bool detached : {true, false}) {
        SCOPED_TRACE(detached);
        const TempFolder folder;
        // The shell blocks in read until its input closes, so it is still alive when its session
        // is checked. It creates the file only after writing to the abandoned output.
        CCommande command = Shell(u"echo $$; read line; sleep 0.1; echo unread; touch alive");
        command.sDossier = folder.Path();
        command.bDetachee = detached;
        auto child = LanceurProcessus().pLance(command);
        std::string pid;
        ASSERT_TRUE(child->bLitMorceau(pid, 30s));
        EXPECT_EQ(getsid(std::stoi(pid)) != getsid(0), detached);
        child.reset();
        for (int i = 0; i < 3000 && !folder.Has(u"alive"); ++i) Horloge().Attend(10ms);
        EXPECT_TRUE(folder.Has(u"alive"));
    }
}

TEST(Process, EndingAChildEndsWhatItStarted) {
    const auto child = LanceurProcessus().pLance(Shell(u"sleep 60 & echo $!; wait"));
    std::string pid;
    ASSERT_TRUE(child->bLitMorceau(pid, 30s));
    child->Termine();
    EXPECT_TRUE(HasEnded(std::stoi(pid)));
}

TEST(Process, AChildThatIsNotDetachedGoesWithTheModulesProcess) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t host = fork();
    ASSERT_GE(host, 0);
    if (host == 0) {
        // The exec keeps the process number, so the one printed by the shell is that of the sleep.
        const auto child = LanceurProcessus().pLance(Shell(u"echo $$; exec sleep 60"));
        std::string pid;
        if (child && child->bLitMorceau(pid, 30s)) (void)!write(ends[1], pid.data(), pid.size());
        // Leaving by _exit runs no destructors, so the child can only end because its host did.
        _exit(0);
    }
    // While this copy of the write end stayed open, the read below could not see the end of a pipe
    // to which the host wrote nothing.
    close(ends[1]);
    char pid[32] = {};
    const ssize_t length = read(ends[0], pid, sizeof pid - 1);
    close(ends[0]);
    waitpid(host, nullptr, 0);
    ASSERT_GT(length, 0);
    EXPECT_TRUE(HasEnded(std::stoi(pid)));
}

TEST(HostName, IsTheSystems) {
    EXPECT_EQ(sVersUtf8(CNetFile().sGetNomHote()) + '\n', RunToEnd(CCommande(u"uname").Ajoute(u"-n")).second);
}

}  // namespace
}  // namespace vxjava

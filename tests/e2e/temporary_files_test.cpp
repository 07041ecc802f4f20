// The tools of both chains keep their temporary files in the run's own folder: the system's shared one is readable by
// others while an archive is made there, and a full one would fail the export with no path to tell which.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/files/path.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;
using testing::Not;

// In a mount namespace of its own, the system's temporary folder becomes a new one, full, where the folders that the
// test needs and that lie there (its own, and the repository when it is checked out there) are bound again at their
// paths: a tool that writes a file there fails the export. The shell's own folder keeps the real one reachable while
// they are bound, so mount must not resolve that path by its text. After vxhost, the script prints what else is there.
constexpr std::string_view kFreshTemporaryFolder = R"(set -e
mount --make-rprivate /
cd /tmp
mount -t tmpfs -o size=64k tmpfs /tmp
kept=
while [ "$1" != -- ]; do
  case $1 in /tmp/*)
    mkdir -p "$1"
    mount --no-canonicalize --bind "/proc/$$/cwd/${1#/tmp/}" "$1"
    top=${1#/tmp/}
    kept="$kept ${top%%/*}"
  esac
  shift
done
shift
cd /
head -c 1M /dev/zero >/tmp/.full 2>/dev/null || true
set +e
"$@"
status=$?
echo "status $status"
for left in /tmp/* /tmp/.[!.]*; do
  name=${left##*/}
  case " $kept " in *" $name "*) continue ;; esac
  case $name in .full|'*'|'.[!.]*') ;; *) echo "left in the shared temporary folder: $left" ;; esac
done
)";
class TemporaryFiles : public testing::Test {
protected:
    // vxhost in that namespace.
    Outcome Vxhost(std::vector<CTString> arguments) {
        CCommande command(u"unshare",
                          {u"-m", u"sh", u"-c", sDepuisUtf8(kFreshTemporaryFolder), u"sh", folder_.Path(), user_.Path(),
                           InSourceTree(u""), InBuildTree(u""), u"--", InBuildTree(u"bin/vxhost")});
        for (CTString& argument : arguments) command.Ajoute(argument);
        command.tabEnvironnement = {{u"XDG_DATA_HOME", user_.Path()}, {u"LC_ALL", u"C.UTF-8"}, {u"TMPDIR", u""}};
        return RunProgram(command);
    }

    const TempFolder folder_, user_;
};

TEST_F(TemporaryFiles, NoToolOfTheDesktopChainWritesInTheSharedFolder) {
    folder_.CopyFrom(InSourceTree(u"examples/ledger"), u"ledger");
    // The archive is signed, so that the signer runs too.
    const Outcome outcome = Vxhost({u"export", folder_.Path(u"ledger"), u"--target", u"applet", u"--output",
                                    folder_.Path(u"out/Ledger.jar"), u"--set", u"KeepLogCommande=1"});
    ASSERT_THAT(outcome.output, HasSubstr("status 0")) << outcome;
    EXPECT_THAT(outcome.output, Not(HasSubstr("left in the shared temporary folder"))) << outcome;
    EXPECT_TRUE(folder_.Has(u"out/Ledger.jar"));
}

TEST_F(TemporaryFiles, NoToolOfTheAndroidChainWritesInTheSharedFolder) {
    folder_.CopyFrom(InSourceTree(u"examples/mobile"), u"mobile");
    const Outcome outcome = Vxhost(
        {u"export", folder_.Path(u"mobile"), u"--target", u"android", u"--output", folder_.Path(u"out/Mobile.apk")});
    ASSERT_THAT(outcome.output, HasSubstr("status 0")) << outcome;
    EXPECT_THAT(outcome.output, Not(HasSubstr("left in the shared temporary folder"))) << outcome;
    EXPECT_TRUE(folder_.Has(u"out/Mobile.apk"));
}

}  // namespace
}  // namespace vxjava

// A received project, or the user's folder, can hold a pipe or a link to a device where a file is read. vxhost then
// stops at once, in little memory, with status 2 and the file's name, instead of waiting or reading without end.
#include <sys/stat.h>

#include <filesystem>

#include "support/files/path.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Above what vxhost takes to stop on a project that it cannot open at all, which differs under the sanitizers.
constexpr long kMaxExtraKiB = 100 * 1024;

struct Place {
    CTStringView relative;
    bool in_user_folder;
    CTStringView target = u"application";
};

constexpr Place kPlaces[] = {
    {u".vxhost/java.settings", false},
    {u"project.json", false},
    {u"project.zk", false},
    {u"Keys/passwords.key", true},
    {u".vxhost/android.sdk", false, u"android"},
};

TEST(NotAFile, StopsAnExportAtOnceWithTheFilesName) {
    const TempFolder empty;
    const BoundedOutcome baseline = VxhostWithin(20s, {u"export", empty.Path(), u"--target", u"application"});
    ASSERT_EQ(baseline.status, 2) << baseline;
    for (const auto& [relative, in_user_folder, target] : kPlaces) {
        for (const bool pipe : {true, false}) {
            const TempFolder project({{u"project.json", R"({"name": "P"})"}, {u"project.zk", "Trace(\"x\")"}});
            const TempFolder user;
            const CTString path = (in_user_folder ? user : project).Path(relative);
            std::filesystem::create_directories(sVersUtf8(sDossierDe(path)));
            std::filesystem::remove(sVersUtf8(path));
            if (pipe) {
                ASSERT_EQ(mkfifo(sVersUtf8(path).c_str(), 0600), 0);
            } else {
                std::filesystem::create_symlink("/dev/zero", sVersUtf8(path));
            }
            SCOPED_TRACE(sVersUtf8(path));

            const BoundedOutcome outcome = VxhostWithin(20s, {u"export", project.Path(), u"--target", CTString(target),
                                                              u"--set", u"Folder.Personnal=" + user.Path()});
            EXPECT_FALSE(outcome.timed_out) << outcome;
            EXPECT_EQ(outcome.status, 2) << outcome;
            EXPECT_THAT(outcome.output,
                        HasSubstr(sVersUtf8(path) + ": Not a regular file, but a pipe, a device or a socket"));
            EXPECT_LT(outcome.peak_kib, baseline.peak_kib + kMaxExtraKiB) << outcome << "baseline: " << baseline;
        }
    }
}

}  // namespace
}  // namespace vxjava

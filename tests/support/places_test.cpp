#include "support/files/places.h"

#include <filesystem>
#include <string>

#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;

// One project beside a folder that it must not reach, with the links that a received project could bring.
class InsideTheProject : public testing::Test {
protected:
    InsideTheProject()
        : root_({{u"project/code.zk", ""},
                 {u"project/Exe/old.jar", ""},
                 {u"outside/id_rsa", ""},
                 {u"project/a/b/keep", ""},
                 {u"project/a/Y/keep", ""}}) {
        const fs::path project = Native(u"project");
        fs::create_symlink(Native(u"outside"), project / "out");      // absolute, leads out
        fs::create_symlink("../outside", project / "up");             // relative, leads out
        fs::create_symlink("Exe", project / "exe");                   // stays inside
        fs::create_symlink("gone/nowhere", project / "dangling");     // leads to nothing, inside
        fs::create_symlink("../../outside/x", project / "Exe/back");  // dangling, outside
        fs::create_symlink("loop", project / "loop");                 // never ends
        fs::create_symlink("a/b", project / "deep");                  // inside, one level further down
        fs::create_symlink(Native(u"outside"), project / "Y");        // beside project/a/Y, which is a folder
    }

    fs::path Native(CTStringView relative) const { return sVersUtf8(root_.Path(relative)); }
    // Joined as text, and relative: a path that the harness tidied would have lost its "..".
    void ExpectInside(CTStringView relative, bool inside) const {
        const CTString project = root_.Path(u"project");
        EXPECT_EQ(bEstDansLeDossier(project, project + u"/" + CTString(relative)), inside) << sVersUtf8(relative);
        EXPECT_EQ(bEstDansLeDossier(project, relative), inside) << sVersUtf8(relative) << " (relative)";
    }

    const TempFolder root_;
};

TEST_F(InsideTheProject, IsDecidedOnRealPathsWhateverTheTextSays) {
    const std::u16string long_name(300, u'a');
    const struct {
        std::u16string path;
        bool inside;
    } cases[] = {
        {u"code.zk", true},
        {u"Exe/old.jar", true},
        {u"Exe/new/deeper/file.jar", true},  // a missing tail, from its deepest existing folder
        {u"exe/old.jar", true},              // a link that stays inside
        {u"dangling", true},                 // resolved as far as it goes
        {u"out/id_rsa", false},
        {u"up/id_rsa", false},
        {u"out/missing/file", false},
        {u"Exe/back", false},       // a dangling link that would write outside
        {u"exe/../code.zk", true},  // ".." on the real path
        {u"out/../id_rsa", false},  // ".." after a link is taken where the link led: beside the project
        {u"../outside/id_rsa", false},
        {u"deep/../Y/f", false},  // project/a/Y/f for the system, but project/Y/f, outside, once the text is tidied
        {u"Exe/" + long_name + u".jar", true},  // no file system takes the name, so it is missing, not outside
        {u"loop/file", false},                  // a loop is known nowhere
    };
    for (const auto& [path, inside] : cases) ExpectInside(path, inside);
}

TEST_F(InsideTheProject, HoldsNothingWhenTheFolderDoesNotExist) {
    EXPECT_FALSE(bEstDansLeDossier(root_.Path(u"nothing"), root_.Path(u"nothing/file")));
    EXPECT_TRUE(sCheminReel(root_.Path(u"project/loop")).empty());
}

}  // namespace
}  // namespace vxjava

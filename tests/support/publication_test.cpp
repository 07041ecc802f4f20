#include <filesystem>
#include <fstream>

#include "support/files/publication.h"
#include "support/text/conversions.h"
#include "tests/harness/hooked_tools.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::Pair;

// A folder on another file system than the temporary folder's, where the system has one: a copy, not a rename.
class OtherFileSystemFolder {
public:
    OtherFileSystemFolder() {
        char model[] = "/dev/shm/vxjava-test-XXXXXX";
        if (fs::is_directory("/dev/shm") && mkdtemp(model)) path_ = model;
    }
    ~OtherFileSystemFolder() {
        std::error_code ignored;
        if (!path_.empty()) fs::remove_all(path_, ignored);
    }
    bool Exists() const { return !path_.empty(); }
    CTString Path(std::string_view relative) const { return sDepuisUtf8((path_ / relative).native()); }
    void Write(std::string_view relative, std::string_view bytes) const {
        fs::create_directories((path_ / relative).parent_path());
        std::ofstream(path_ / relative) << bytes;
    }

private:
    fs::path path_;
};

struct Project {
    Project() { EXPECT_EQ(root.nOuvre(folder.Path()), 0); }
    stLieu Java() const { return {root, java}; }
    std::map<std::string, std::string> Contents() const { return Snapshot(folder.Path(u"Java")); }

    TempFolder folder{Files{{u"Java/Compile/Old.class", "old"},
                            {u"Java/Trace.log", "old trace"},
                            {u"Java/out/App.jar", "the result"},
                            {u"Java/out/App.bat", "its launcher"}}};
    CRacineProjet root;
    const CTString java = folder.Path(u"Java");
};

// The run's folder takes the place of the previous one whole, by a rename on one file system and by a copy across
// two; the files beside a result that lies there are carried over, and nothing else of the previous one stays.
TEST(Publication, ReplacesTheFolderWholeOnOneFileSystemOrAcrossTwo) {
    const OtherFileSystemFolder other;
    ASSERT_TRUE(other.Exists()) << "/dev/shm is the other file system of these tests";
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across);
        const Project project;
        const TempFolder here(Files{{u"run/Compile/New.class", "new"}, {u"run/Trace.log", "new trace"}});
        if (across) {
            other.Write("run/Compile/New.class", "new");
            other.Write("run/Trace.log", "new trace");
            other.Write("run/out/App.bat", "this run's launcher");
        }
        const CTString run = across ? other.Path("run") : here.Path(u"run");
        const CTString result = project.folder.Path(u"Java/out/App.jar");
        CXError error;
        ASSERT_EQ(ePublieRepertoire({project.Java(), run, result}, error), EPublication::Faite)
            << sVersUtf8(error.sGetMessage());
        std::map<std::string, std::string> expected{{"Compile", "folder"},         {"Compile/New.class", "new"},
                                                    {"Trace.log", "new trace"},    {"out", "folder"},
                                                    {"out/App.jar", "the result"}, {"out/App.bat", "its launcher"}};
        if (across) expected["out/App.bat"] = "this run's launcher";
        EXPECT_EQ(project.Contents(), expected);
        EXPECT_FALSE(fs::exists(sVersUtf8(run)));
        EXPECT_THAT(Snapshot(project.folder.Path()),
                    testing::Not(testing::Contains(Pair(testing::StartsWith("Java.new-"), testing::_))));
    }
}

// The previous folder made immutable, its name cannot be swapped: the files carried from beside the result go back to
// it, the run's files are given back whole, and the failure names the destination.
TEST(Publication, ThatCannotTakeThePlaceGivesBackWhatItCarriedAndKeepsTheRun) {
    const OtherFileSystemFolder other;
    ASSERT_TRUE(other.Exists()) << "/dev/shm is the other file system of these tests";
    for (const bool across : {false, true}) {
        SCOPED_TRACE(across);
        const Project project;
        const auto before = project.Contents();
        const TempFolder here(Files{{u"run/Compile/New.class", "new"}, {u"run/Trace.log", "new trace"}});
        if (across) {
            other.Write("run/Compile/New.class", "new");
            other.Write("run/out/App.bat", "this run's launcher");
        }
        const CTString run = across ? other.Path("run") : here.Path(u"run");
        // Its files: the way down to the result's folder may be left made in it.
        const auto files = [&] {
            auto entries = Snapshot(run);
            std::erase_if(entries, [](const auto& entry) { return entry.second == "folder"; });
            return entries;
        };
        const auto run_before = files();
        ASSERT_EQ(RunProgram(u"chattr", {u"+i", project.java}).status, 0);
        CXError error;
        const EPublication published =
            ePublieRepertoire({project.Java(), run, project.folder.Path(u"Java/out/App.jar")}, error);
        ASSERT_EQ(RunProgram(u"chattr", {u"-i", project.java}).status, 0);
        EXPECT_EQ(published, EPublication::Refusee);
        EXPECT_THAT(error.sGetMessage(), AllOf(HasText(u"Impossible de renommer le fichier"), HasText(project.java)));
        EXPECT_EQ(project.Contents(), before);
        EXPECT_EQ(files(), run_before);
        EXPECT_THAT(Snapshot(project.folder.Path()),
                    testing::Not(testing::Contains(Pair(testing::StartsWith("Java.new-"), testing::_))));
    }
}

// With nothing to publish, the previous folder goes, all but what lies beside the result.
TEST(Publication, OfNothingRemovesThePreviousFolderButTheResult) {
    const Project project;
    const CTString gone = project.folder.Path(u"gone"), result = project.folder.Path(u"Java/out/App.jar");
    CXError error;
    ASSERT_EQ(ePublieRepertoire({project.Java(), gone, result}, error), EPublication::Faite);
    EXPECT_THAT(project.Contents(), ElementsAre(Pair("out", "folder"), Pair("out/App.bat", "its launcher"),
                                                Pair("out/App.jar", "the result")));
    ASSERT_EQ(ePublieRepertoire({project.Java(), u"", u""}, error), EPublication::Faite);
    EXPECT_FALSE(project.folder.Has(u"Java"));
}

// A link or a file in the destination's place is neither followed nor replaced, and the run's folder stays whole.
TEST(Publication, RefusesADestinationThatIsNoFolderAndKeepsTheRun) {
    for (const bool link : {true, false}) {
        SCOPED_TRACE(link);
        const TempFolder elsewhere(Files{{u"mine.txt", "mine"}});
        const TempFolder project_folder(Files{{u"project.json", "{}"}}), here(Files{{u"run/Trace.log", "new"}});
        CRacineProjet root;
        ASSERT_EQ(root.nOuvre(project_folder.Path()), 0);
        const std::string java = sVersUtf8(project_folder.Path(u"Java"));
        if (link) {
            fs::create_directory_symlink(sVersUtf8(elsewhere.Path()), java);
        } else {
            project_folder.Write(u"Java", "a file");
        }
        CXError error;
        const CTString destination = project_folder.Path(u"Java"), run = here.Path(u"run");
        EXPECT_EQ(ePublieRepertoire({{root, destination}, run, u""}, error), EPublication::Refusee);
        EXPECT_THAT(error.sGetMessage(), HasText(u"n'est pas un répertoire, mais un lien symbolique ou un fichier"));
        EXPECT_EQ(link, fs::is_symlink(java));
        EXPECT_EQ(Snapshot(elsewhere.Path()), (std::map<std::string, std::string>{{"mine.txt", "mine"}}));
        EXPECT_EQ(here.Read(u"run/Trace.log"), "new");
        EXPECT_EQ(Snapshot(project_folder.Path()).size(), 2u);
    }
}

}  // namespace
}  // namespace vxjava

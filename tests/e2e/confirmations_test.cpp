// What a user confirms is kept by the place that it means, and none of it is lost when confirmations are made at once.
#include <filesystem>
#include <future>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text/conversions.h"
#include "support/text/format.h"
#include "tests/harness/places.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// The digests that the user's file holds, of any version.
size_t Digests(const TempFolder& user) {
    std::istringstream lines(user.Read(u"vxhost/VXJava/Confirmations.txt"));
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) count += line.size() >= 64 && !line.starts_with('#');
    return count;
}

TEST(ConfirmationsOfAUser, MadeAtOnceAreAllKept) {
    constexpr int kProjects = 12;
    const TempFolder root, me;
    std::vector<CTString> projects;
    for (int i = 0; i < kProjects; ++i) {
        // Each names an analysis of its own outside its folder, which only a confirmation lets it use.
        const CTString name = Formate(u"p{0}", i);
        root.Write(name + u"/project.zk", R"(Trace(1))");
        root.Write(name + u"/project.json", sVersUtf8(Formate(uR"({"name": "P{0}", "analysis": "{1}"})", i,
                                                              root.Path(name + u"-ana/Base.ana"))));
        root.Write(name + u"-ana/Base.VXD", "description");
        projects.push_back(root.Path(name));
    }
    std::vector<std::future<Outcome>> runs;
    for (const CTString& project : projects) {
        runs.push_back(std::async(std::launch::async, [&, project] {
            return VxhostAs(me.Path(), {u"confirm", project});
        }));
    }
    for (auto& run : runs) {
        const Outcome outcome = run.get();
        EXPECT_EQ(outcome.status, 0) << outcome;
    }
    EXPECT_EQ(Digests(me), size_t{kProjects});
}

// The file is shared with other versions of the module, and with the user: a new confirmation keeps a line of a later
// version and a comment as they were.
TEST(ConfirmationsOfAUser, KeepTheLinesThatThisVersionDoesNotRead) {
    const TempFolder root, me;
    root.Write(u"p/project.zk", R"(Trace(1))");
    root.Write(u"p/project.json",
               sVersUtf8(Formate(uR"({"name": "P", "analysis": "{0}"})", root.Path(u"ana/Base.ana"))));
    root.Write(u"ana/Base.VXD", "description");
    const std::string kept =
        "# VXJava confirmations, version 2\n# the analysis of the team, checked by hand\n3:" + std::string(64, 'a') +
        "\n";
    me.Write(u"vxhost/VXJava/Confirmations.txt", kept);

    const Outcome confirmed = VxhostAs(me.Path(), {u"confirm", root.Path(u"p")});
    ASSERT_EQ(confirmed.status, 0) << confirmed;
    const std::string file = me.Read(u"vxhost/VXJava/Confirmations.txt");
    EXPECT_TRUE(file.starts_with(kept)) << file;
    EXPECT_EQ(Digests(me), 2u);
}

// A deployment folder typed as "..\site" in one project means that project's neighbour: once confirmed there, it
// confirms nothing in a copy of the project that lies elsewhere, whose "..\site" is another folder.
TEST(ConfirmationsOfAUser, OfARelativeFolderHoldForThePlaceThatItMeantAlone) {
    const TempFolder root, me;
    root.Write(u"a/proj/project.json", R"({"name": "Bonjour"})");
    root.Write(u"a/proj/project.zk", R"(Trace("bonjour"))");
    fs::create_directories(sVersUtf8(root.Path(u"a/site")));
    fs::create_directories(sVersUtf8(root.Path(u"b/site")));
    const std::string script = R"(expect window AssExeJava
click SUIVANT
expect page 3
click SUIVANT
expect page 4
set SOCIETE Nord
click SUIVANT
expect page 5
click SUIVANT
expect page 7
click SUIVANT
expect page 8
click SUIVANT
expect page 9
set SAISIE_JAVAWEBSTART_PATH ..\site
)" + std::string(kDesktopWizardEnd);
    const Outcome chosen = VxhostAs(me.Path(), {u"export", root.Path(u"a/proj"), u"--target", u"webstart", u"--script",
                                                me.Write(u"export.script", script)});
    ASSERT_EQ(chosen.status, 0) << chosen;
    ASSERT_TRUE(root.Has(u"a/site/Bonjour.jnlp"));
    fs::remove(sVersUtf8(root.Path(u"a/site/Bonjour.jnlp")));
    fs::remove(sVersUtf8(root.Path(u"a/site/Bonjour.jar")));
    fs::copy(sVersUtf8(root.Path(u"a/proj")), sVersUtf8(root.Path(u"b/proj")), fs::copy_options::recursive);

    const Outcome elsewhere = VxhostAs(me.Path(), {u"export", root.Path(u"b/proj"), u"--target", u"webstart"});
    ASSERT_EQ(elsewhere.status, 0) << elsewhere;
    EXPECT_TRUE(fs::is_empty(sVersUtf8(root.Path(u"b/site"))));
    EXPECT_THAT(elsewhere.output, HasSubstr("Répertoire de déploiement"));

    // Where it was chosen, it still holds.
    const Outcome here = VxhostAs(me.Path(), {u"export", root.Path(u"a/proj"), u"--target", u"webstart"});
    ASSERT_EQ(here.status, 0) << here;
    EXPECT_THAT(here.output, Not(HasSubstr("autre poste")));
    EXPECT_TRUE(root.Has(u"a/site/Bonjour.jnlp"));
}

}  // namespace
}  // namespace vxjava

#include "support/trust/policy.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "support/files/file_operations.h"
#include "support/files/places.h"
#include "support/text/conversions.h"
#include "support/trust/confirmations.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace politique;
using enum EDecision;

// Two projects side by side, a file of mine beside them, and a link in the first that leads to it.
class Policy : public testing::Test {
protected:
    Policy()
        : root_({{u"a/project.json", "{}"}, {u"a/Exe/old.jar", ""}, {u"b/project.json", "{}"}, {u"notes.txt", ""}}) {
        std::filesystem::create_symlink(sVersUtf8(root_.Path(u"notes.txt")), sVersUtf8(root_.Path(u"a/link.txt")));
    }

    const TempFolder root_, me_, colleague_;
};

TEST_F(Policy, DecidesEachValueByItsRowAndItsRealPlace) {
    const CPolitique policy(root_.Path(u"a"), me_.Path());
    const CTString notes = root_.Path(u"notes.txt");
    const struct {
        const stLignePolitique& row;
        CTString value;
        bool by_default;
        EDecision expected;
    } cases[] = {
        {kSortie, u"", false, ParDefaut},
        {kCompilateur, u"/opt/jdk/bin/javac", true, ParDefaut},
        {kSortie, root_.Path(u"a/Exe/old.jar"), false, DansLeProjet},
        {kSortie, u"Exe/new/deeper.jar", false, DansLeProjet},  // relative, and not there yet
        {kFichiers, notes, false, Ecartee},
        {kFichiers, u"link.txt", false, Ecartee},                         // its text is inside, its place is not
        {kFichierCles, root_.Path(u"missing/team.jks"), false, Ecartee},  // outside, though it does not exist
        {kCompilateur, root_.Path(u"a/Exe/old.jar"), false, Ecartee},     // a program that came with the project
        {kOptionsCompilation, u"-J-javaagent:x.jar", false, Ecartee},
    };
    for (const auto& [row, value, by_default, expected] : cases) {
        EXPECT_EQ(policy.eDecide(row, value, by_default), expected) << sVersUtf8(row.sCle) << " " << sVersUtf8(value);
    }
}

// What I confirm holds for me, for that project, for that row: not for a colleague, nor for another project that
// names the same file, nor for the same file in another row.
TEST_F(Policy, ConfirmsAValueForOneUserAndOneProject) {
    const CTString notes = root_.Path(u"notes.txt");
    CPolitique mine(root_.Path(u"a"), me_.Path());
    ASSERT_TRUE(mine.bConfirme(kFichiers, u"link.txt"));
    EXPECT_EQ(mine.eDecide(kFichiers, u"link.txt"), Confirmee);
    EXPECT_EQ(CPolitique(root_.Path(u"a"), me_.Path()).eDecide(kFichiers, notes), Confirmee);  // the same place

    EXPECT_EQ(CPolitique(root_.Path(u"a"), colleague_.Path()).eDecide(kFichiers, notes), Ecartee);
    EXPECT_EQ(CPolitique(root_.Path(u"b"), me_.Path()).eDecide(kFichiers, notes), Ecartee);
    EXPECT_EQ(CPolitique(root_.Path(u"a"), me_.Path()).eDecide(kArchives, notes), Ecartee);
    EXPECT_EQ(CPolitique(root_.Path(u"a"), me_.Path()).eDecide(kFichiers, root_.Path(u"b/project.json")), Ecartee);
}

// A file with other names is confirmed as that very file: another file given its name later is not, whether it
// stands there when the run decides or only when the run opens what it decided.
TEST_F(Policy, AFileWithOtherNamesIsConfirmedAsThatFileAlone) {
    namespace fs = std::filesystem;
    const TempFolder theirs({{u"notes.txt", "theirs"}, {u"shared.txt", "shared"}});
    const TempFolder mine({{u"id_rsa", "mine"}});
    const auto Native = [](const TempFolder& folder, CTStringView name) { return sVersUtf8(folder.Path(name)); };
    const auto Swap = [&](CTStringView name) {  // my file takes that name of theirs, in one step
        fs::create_hard_link(Native(mine, u"id_rsa"), Native(theirs, u"swap"));
        fs::rename(Native(theirs, u"swap"), Native(theirs, name));
    };
    fs::create_hard_link(Native(theirs, u"shared.txt"), Native(theirs, u"shared-too.txt"));
    const CTString notes = theirs.Path(u"notes.txt"), shared = theirs.Path(u"shared.txt");
    CPolitique policy(root_.Path(u"a"), me_.Path());
    ASSERT_TRUE(policy.bConfirme(kFichiers, notes));
    ASSERT_TRUE(policy.bConfirme(kFichiers, shared));

    // Confirmed with other names, and still the same file: it is used.
    CRacineProjet project;
    ASSERT_EQ(project.nOuvre(root_.Path(u"a")), 0);
    CLieuxDecides places(project);
    EXPECT_EQ(policy.eDecide(kFichiers, shared), Confirmee);
    EXPECT_TRUE(policy.bFixeLieu(kFichiers, shared, Confirmee, places));

    // What I confirmed had one name; mine takes its name before the run decides, or between the decision and the
    // opening: it is set aside, or reaches nothing.
    const EDecision decided = policy.eDecide(kFichiers, notes);
    EXPECT_EQ(decided, Confirmee);
    Swap(u"notes.txt");
    EXPECT_EQ(CPolitique(root_.Path(u"a"), me_.Path()).eDecide(kFichiers, notes), Ecartee);
    EXPECT_FALSE(policy.bFixeLieu(kFichiers, notes, decided, places));
    std::string bytes;
    EXPECT_FALSE(bChargeFichierBinaire(places.Lieu(notes), bytes, EGenreFichier::Ordinaire));
    EXPECT_EQ(bytes, "");
}

// A line written before confirmations named their project digested a whole record: it still confirms the record's
// programs, which are one file whatever project names them, but no longer its places. The stand-in's lines of that
// version took one value: that of an SDK still holds, that of a file does not.
TEST_F(Policy, ReadsTheLinesOfOlderVersionsForTheProgramsAlone) {
    const CTString tool = root_.Path(u"tools/jar"), notes = root_.Path(u"notes.txt");
    CValeursRestreintes record(u"Java");
    record.Ajoute(u"archiver", tool);
    record.Ajoute(u"files", notes);
    CValeursRestreintes sdk(u"project"), file(u"project");
    sdk.Ajoute(u"android.sdk", root_.Path(u"sdk"));
    file.Ajoute(u"android.files", notes);
    for (const CValeursRestreintes* older : {&record, &sdk, &file})
        ASSERT_TRUE(bConfirme(me_.Path(), older->sEmpreinte()));

    CPolitique policy(root_.Path(u"b"), me_.Path());
    EXPECT_EQ(policy.eDecide(kArchiveur, tool), Ecartee);
    policy.AdmetOutilsSelonAnciennesLignes(record);
    EXPECT_EQ(policy.eDecide(kArchiveur, tool), Confirmee);
    EXPECT_EQ(policy.eDecide(kFichiers, notes), Ecartee);

    const CPolitique standin(root_.Path(u"b"), me_.Path());
    EXPECT_EQ(standin.eDecide(kSdk, root_.Path(u"sdk")), Confirmee);
    EXPECT_EQ(standin.eDecide(kFichiersProjet, notes), Ecartee);
}

// Each row is named once, with its label and the controls that set it: two rows with one key would share their
// confirmations, a row without a label would be listed as nothing, and a control that no wizard has would never mark
// what the user typed there.
TEST(PolicyRows, EachHasItsOwnKeyALabelAndControlsThatAWizardHas) {
    std::set<std::string> elements;
    for (const auto& entry : std::filesystem::directory_iterator(sVersUtf8(InSourceTree(u"devhost/data/VXJava.VXL")))) {
        std::ifstream window(entry.path());
        const std::regex declaration(R"(^\s*(field|button|table|combo|selector|checks)\s+(\w+))");
        for (std::string line; std::getline(window, line);) {
            if (std::smatch match; std::regex_search(line, match, declaration)) elements.insert(match[2]);
        }
    }
    ASSERT_TRUE(elements.contains("NOMPHYSIQUE"));
    std::set<CTStringView> keys;
    for (const stLignePolitique& row : kLignes) {
        EXPECT_TRUE(keys.insert(row.sCle).second) << sVersUtf8(row.sCle);
        EXPECT_FALSE(row.sNom.empty()) << sVersUtf8(row.sCle);
        for (const CTStringView control : row.tabControles) {
            EXPECT_TRUE(elements.contains(sVersUtf8(control))) << sVersUtf8(control);
            EXPECT_THAT(LignesDuControle(control), testing::Contains(&row));
        }
    }
    EXPECT_THAT(LignesDuControle(u"table_autrejar"), testing::ElementsAre(&kArchives, &kFichiers));
    EXPECT_THAT(LignesDuControle(u"SOCIETE"), testing::IsEmpty());
}

}  // namespace
}  // namespace vxjava

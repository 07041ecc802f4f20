/*
 * Checks how settings that arrive with a project are decided against a policy, and what becomes of
 * them after the user's answer. The object under test reads and trims a plain struct through a
 * fake table of rows. Each test calls Decide first, then either sets the refused values aside or
 * uses them, and reads the outcome back from a newly built policy. The fixture's members depend on
 * their declaration order, as later ones take paths or references from earlier ones.
 */
#include "export/run/received_settings.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "support/files/places.h"
#include "support/text/conversions.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace politique;
using testing::ElementsAre;
using testing::HasSubstr;

// Settings of two rows, as a value: an output and files to pack.
struct Settings {
    CTString output;
    std::vector<CTString> files;
};

class FakeRows final : public IReglagesRestreints {
public:
    explicit FakeRows(Settings& run) : run_(run) {}

    std::vector<stValeurRestreinte> ValeursRestreintes() override {
        std::vector<stValeurRestreinte> values{{&kSortie, run_.output, run_.output, false}};
        for (const CTString& file : run_.files) values.push_back({&kFichiers, file, file, false});
        return values;
    }
    // Rows are told apart by address, so the caller has to pass kSortie or kFichiers itself;
    // another row changes nothing. A refused output is cleared, while a refused file leaves the
    // list.
    void Ecarte(const stLignePolitique& row, const std::function<bool(CTStringView)>& set_aside) override {
        if (&row == &kSortie && set_aside(run_.output)) run_.output.clear();
        if (&row == &kFichiers) std::erase_if(run_.files, set_aside);
    }

private:
    // A reference, so what is set aside shows at once in the test's own run_, which has to outlive
    // this object.
    Settings& run_;
};

class ReceivedSettings : public testing::Test {
protected:
    ReceivedSettings() : root_({{u"project/help.txt", ""}, {u"notes.txt", ""}}) {}

    // Each call builds a new object, so a decision found in it was not merely held by the one
    // given to Decide.
    CPolitique Policy(CTStringView project = u"project") const { return {root_.Path(project), me_.Path()}; }

    const TempFolder root_, me_;
    const CTString theirs_ = root_.Path(u"theirs.jar"), notes_ = root_.Path(u"notes.txt");
    // help.txt lies inside the project folder; theirs.jar and notes.txt lie beside it, and just
    // those two are expected in the question.
    Settings run_{theirs_, {root_.Path(u"project/help.txt"), notes_}};
    FakeRows rows_{run_};
    CReglagesRecus received_{rows_};
    CRacineProjet project_;
    CLieuxDecides places_{project_};
};

TEST_F(ReceivedSettings, AreDecidedAskedSetAsideOnceAndWrittenAsStoredWhereTheUserSetNothing) {
    received_.Decide(Policy(), u"Test", places_);
    ASSERT_TRUE(received_.bQuestionEnAttente());
    EXPECT_EQ(sVersUtf8(received_.sListeNonAdmises()),
              "\n - Fichier généré : " + sVersUtf8(theirs_) + "\n - Fichier à intégrer : " + sVersUtf8(notes_));
    // Nothing is set aside before the answer.
    EXPECT_EQ(run_.output, theirs_);
    EXPECT_FALSE(received_.bEcritStockee(kSortie));

    const std::optional<CTString> warning = received_.EcarteNonAdmises();
    ASSERT_TRUE(warning);
    EXPECT_THAT(sVersUtf8(*warning), HasSubstr(" - Fichier à intégrer : " + sVersUtf8(notes_)));
    EXPECT_EQ(run_.output, u"");
    EXPECT_THAT(run_.files, ElementsAre(root_.Path(u"project/help.txt")));
    EXPECT_FALSE(received_.EcarteNonAdmises());

    // A page sets the output, to anything at all, and adds a file of mine: the table grows, and nothing refers to it.
    received_.NoteChoix(kSortie);
    run_.output = root_.Path(u"project/Exe/mine.jar");
    run_.files.push_back(root_.Path(u"project/more.txt"));
    EXPECT_FALSE(received_.bEcritStockee(kSortie));
    // The list has grown by more.txt, but NoteChoix named the output alone, so the files are still
    // written as stored.
    EXPECT_TRUE(received_.bEcritStockee(kFichiers));
    EXPECT_FALSE(received_.bEcritStockee(kCompilateur));
    ASSERT_TRUE(received_.bConfirmeChoix());
    EXPECT_EQ(Policy().eDecide(kFichiers, notes_), EDecision::Ecartee);
}

TEST_F(ReceivedSettings, UsedOnceTheUserAnswersSoAndThenConfirmedForThisProjectAlone) {
    received_.Decide(Policy(), u"Test", places_);
    ASSERT_TRUE(received_.bUtilise());
    EXPECT_FALSE(received_.bQuestionEnAttente());
    EXPECT_FALSE(received_.EcarteNonAdmises());
    EXPECT_EQ(run_.files.size(), 2u);
    EXPECT_FALSE(received_.bEcritStockee(kFichiers));

    EXPECT_EQ(Policy().eDecide(kFichiers, notes_), EDecision::Confirmee);
    EXPECT_EQ(Policy().eDecide(kSortie, theirs_), EDecision::Confirmee);
    // The user folder and the file are the same and only the project differs, which ties the
    // confirmation to one project.
    EXPECT_EQ(Policy(u"other").eDecide(kFichiers, notes_), EDecision::Ecartee);
    received_.Decide(Policy(), u"Test", places_);
    EXPECT_FALSE(received_.bQuestionEnAttente());
}

// A value that a page set is confirmed when the record is written, one that it only showed is not.
TEST_F(ReceivedSettings, ConfirmWhatTheUserSetWhenTheRecordIsWritten) {
    received_.Decide(Policy(), u"Test", places_);
    ASSERT_TRUE(received_.EcarteNonAdmises());
    const CTString chosen = root_.Path(u"chosen.jar");
    run_.output = chosen;
    run_.files.push_back(notes_);  // shown again, not set
    received_.NoteChoix(kSortie);
    ASSERT_TRUE(received_.bConfirmeChoix());
    EXPECT_EQ(Policy().eDecide(kSortie, chosen), EDecision::Confirmee);
    EXPECT_EQ(Policy().eDecide(kFichiers, notes_), EDecision::Ecartee);
}

}  // namespace
}  // namespace vxjava

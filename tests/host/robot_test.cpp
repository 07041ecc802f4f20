/*
 * Drives the pilot driver and checks what it answers to commands, what it writes on its trace
 * channels, how it renders results as text and how it marks the session as unattended. Command
 * plays the caller's side: it supplies a name and parameters and keeps the error that the driver
 * sets on it. RobotTest supplies the IDE and a robot whose trace collects the driver's lines by
 * channel.
 */
#include "hostapi/windows/pilot.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_robot.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using Parameters = std::vector<std::optional<CTString>>;  // none: not a text

struct Command final : ICommandePilote {
    Command(CTString name, Parameters parameters = {}) : name(std::move(name)), parameters(std::move(parameters)) {}

    CTString sGetNom() const override { return name; }
    int nGetNbParametres() const override { return static_cast<int>(parameters.size()); }
    // An element without a value stands for a parameter that is not a text. at() throws outside
    // the range, so a driver that reads a parameter before checking the count fails the test.
    std::optional<CTString> ParametreTexte(int index) const override { return parameters.at(index); }
    void FixeErreur(CTStringView text) override { error = text; }
    CTString sGetErreurComplete() const override { return error; }
    std::optional<CTString> Detail() const override { return detail; }

    CTString name;
    Parameters parameters;
    CTString error;
    std::optional<CTString> detail;
};

class RobotTest : public testing::Test {
protected:
    // Has to stay declared before robot_, which is built on it and is destroyed first.
    TestIde ide_;
    TestRobot robot_{ide_};
};

TEST_F(RobotTest, CommonCommandsCheckTheirParameters) {
    // The Commun_AllocDump rows each get one check further: no parameter, one that is not a text,
    // then a path whose folder does not exist. The lower-case commun_alloctotal shows that command
    // names ignore case.
    const std::pair<Command, CTString> cases[] = {
        {{u"Commun_DumpNombreInstance"}, u"Commande inactive"},
        {{u"commun_alloctotal"}, u"Commande inactive"},
        {{u"Commun_AllocMarque", {u"x"}}, u"Pas de paramètre"},
        {{u"Commun_AllocTotalTous", {u"x"}}, u"Pas de paramètre"},
        {{u"Commun_AllocTotalTous"}, u""},
        {{u"Commun_AllocDump"}, u"1 paramètre : nom du dump à générer"},
        {{u"Commun_AllocDump", {std::nullopt}}, u"Param 1 : nom du dump"},
        {{u"Commun_AllocDump", {ide_.folder().Path(u"missing/dump")}}, u"Param 1 : nom du fichier incorrect"},
        {{u"Commun_AllocDumpSansMarque", {ide_.folder().Path(u"dump")}}, u"Commande inactive"},
    };
    // Copies each row, because the driver writes the error into the command and the table is
    // const.
    for (auto [command, error] : cases) {
        // The return value and the error have to agree: true goes with an empty error, as for
        // Commun_AllocTotalTous without parameters.
        EXPECT_EQ(robot_.driver().ExecuteCommandePilote(command), error.empty()) << sVersUtf8(command.name);
        EXPECT_EQ(command.error, error);
    }
    // The file carries the name given to Commun_AllocDumpSansMarque with " - 0" added, although
    // that command was refused as inactive.
    EXPECT_EQ(ide_.folder().Read(u"dump - 0"), "");
}

TEST_F(RobotTest, TracesFailuresAndItsCommands) {
    Command failing(u"Commun_AllocTotal");
    failing.detail = u"line 3";
    Command unknown(u"Dance");
    robot_.driver().ExecuteCommandePilote(failing);
    EXPECT_FALSE(robot_.driver().ExecuteCommandePilote(unknown));
    robot_.driver().ListeCommandes();

    EXPECT_THAT(
        robot_.trace[ECanalPilote::Erreur],
        ElementsAre(u"Pb execution commande 'Commun_AllocTotal' (Commande inactive)", u"Commande inconnue 'Dance'"));
    // The detail goes to a channel of its own and not into the error line; the unknown command
    // adds none.
    EXPECT_THAT(robot_.trace[ECanalPilote::Detail], ElementsAre(u"line 3"));
    // Joining the lines lets one text pin their order too. The announced 6 has to match the number
    // of names that follow.
    EXPECT_EQ(sJoint(robot_.trace[ECanalPilote::Info], u"|"),
              u"Liste des commandes du module VXJAVA (18.0.134.0)|Commandes Pilotage derivé : 6|"
              u"Commun_DumpNombreInstance()|Commun_AllocDump()|Commun_AllocDumpSansMarque()|Commun_AllocMarque()|"
              u"Commun_AllocTotal()|Commun_AllocTotalTous()|----");
}

TEST_F(RobotTest, RendersEachKindOfResult) {
    const std::pair<devhost::runtime::Value, CTString> cases[] = {
        {{}, u"<Vide>"}, {true, u"1"}, {false, u"0"}, {-12, u"-12"}, {"é", u"é"}};
    for (const auto& [value, text] : cases) {
        // The procedure gets its own copy of the value. Each pass defines the same name anew, so
        // the run below returns the current row's value.
        ide_.ide().Dialogues().runtime().DefineProcedure("Answer", [value = value](const auto&) { return value; });
        ASSERT_EQ(robot_.driver().ExecuteTraitement(u"Answer", ETraitement::Procedure), kMoteurSucces);
        EXPECT_EQ(robot_.driver().ResultatEnTexte(), text);
    }
}

// Destroying the older driver must change nothing, since the newer one has taken over. The end of
// the newer one clears the mark, even though the fixture's robot_ still exists.
TEST_F(RobotTest, OnlyTheLastDriverCounts) {
    auto older = ide_.target().pCreePilote();
    auto newer = ide_.target().pCreePilote();
    older.reset();
    EXPECT_TRUE(bSansUtilisateur());
    newer.reset();
    EXPECT_FALSE(bSansUtilisateur());
}

}  // namespace
}  // namespace vxjava

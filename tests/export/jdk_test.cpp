/*
 * Checks how stored tool settings are made to work with the JDKs on the machine: command lines are
 * rewritten for a tool's release, wildcards expanded, JDKs looked up through a registry, and
 * chosen tools and compile options read back. The Adaptation and Discovery tests call functions
 * directly on commands and temporary folders, while the Tools tests that store settings go through
 * Desktop and its Jdk object. Expected command lines use the forms of a Unix-like system, with
 * slashes in paths and a colon in class paths.
 */
#include "export/jdk/adaptation.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/export/fixture.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

TEST(Adaptation, MakesTheStoredOptionsWorkOnTheInstalledJdk) {
    using enum EOutilJdk;
    // For the key tools, a password leaves the command line for an environment variable, and
    // -keyalg and -storetype are added only to a -genkey that lacks them. Backslashes turn into
    // slashes in paths alone: the escaped comma of -dname and the alias my\key must stay as they
    // are.
    struct {
        EOutilJdk tool;
        std::optional<int> release;
        CTStringView stored, launched;
    } const cases[] = {
        {Compilateur, 8, u"javac.exe -source 1.5 -target 1.5", u"javac -source 1.5 -target 1.5 -proc:none"},
        {Compilateur, 11, u"javac -source 5 -target 1.8", u"javac -source 1.6 -target 1.8 -proc:none"},
        {Compilateur, 17, u"javac -source 1.6 -target 11", u"javac -source 1.7 -target 11 -proc:none"},
        {Compilateur, 21, u"javac -source 1.7 -proc:only", u"javac -source 1.8 -proc:only -proc:none"},
        {Compilateur, std::nullopt, u"javac -source 1.5", u"javac -source 1.8 -proc:none"},
        {Compilateur, 17, uR"(javac -d bin\classes -classpath "libs;libs\a b.jar" src\*.java)",
         uR"(javac -d bin/classes -classpath "libs:libs/a b.jar" src/*.java -proc:none)"},
        {Compilateur, 5, u"javac -source 1.4", u"javac -source 1.4"},
        {Cle, 17, uR"(keytool -genkey -keystore a\k.jks -storepass x -dname "cn=A\, B")",
         uR"(keytool -genkey -keystore a/k.jks -storepass:env VX_SECRET_1 -dname "cn=A\, B" -keyalg RSA -storetype JKS)"},
        {Cle, 17, u"keytool -genkey -keyalg EC -storetype PKCS12", u"keytool -genkey -keyalg EC -storetype PKCS12"},
        {Cle, 17, u"keytool -list", u"keytool -list"},
        {Signature, 17, uR"(jarsigner -keystore a\k.jks a.jar my\key)", uR"(jarsigner -keystore a/k.jks a.jar my\key)"},
        {Signature, 17, u"jarsigner -sigalg SHA512withRSA a.jar k", u"jarsigner -sigalg SHA512withRSA a.jar k"},
    };
    // Both sides are compared as UTF-8 so that a failure prints readable text.
    for (const auto& [tool, release, stored, launched] : cases) {
        EXPECT_EQ(sVersUtf8(AdapteAuJdk(tool, CCommande().AjouteModele(stored), release).sLigne()),
                  sVersUtf8(launched));
    }
}

// javac would take -J.java for an option and @a.java for a file of arguments, so names that begin
// this way get "./" in front. The matches of one pattern are sorted and stand where the pattern
// stood; *.none matches nothing and stays as typed.
TEST(Adaptation, ExpandsWildcardsInOrderAndNeverIntoAnOption) {
    const TempFolder folder(
        {{u"b.java", ""}, {u"-J.java", ""}, {u"@a.java", ""}, {u"src/c.java", ""}, {u"lib/l.jar", ""}});
    CCommande command(u"javac", {u"-cp", u"lib/*", u"*.java", u"src/*.java", u"*.none"});
    // The patterns are relative to the folder in which the command will run, and so are the names
    // that replace them.
    command.sDossier = folder.Path();
    EXPECT_THAT(DeveloppeJokers(command).tabArguments,
                ElementsAre(u"-cp", u"lib/*", u"./-J.java", u"./@a.java", u"b.java", u"src/c.java", u"*.none"));
}

TEST(Adaptation, ReadsTheReleaseOfATool) {
    const TempFolder jdks({{u"8/bin/javac", ""},
                           {u"8/release", "OS=\"x\"\nJAVA_VERSION=\"1.8.0_392\"\n"},
                           {u"21/bin/javac", ""},
                           {u"21/release", "JAVA_VERSION=\"21.0.2\""},
                           {u"odd/bin/javac", ""}});
    // The release comes from the file beside the bin folder, not from running the tool: 1.8.0_392
    // counts as 8 and 21.0.2 as 21. The .exe in the path does no harm although the file is named
    // javac. Without a release file there is no answer.
    EXPECT_EQ(nVersionJdk(jdks.Path(u"8/bin/javac.exe")), 8);
    EXPECT_EQ(nVersionJdk(jdks.Path(u"21/bin/javac")), 21);
    EXPECT_EQ(nVersionJdk(jdks.Path(u"odd/bin/javac")), std::nullopt);
}

// Each JDK lies in the folder that bears its key's name.
struct Registry final : ISystemeHote {
    CTString sGetRepertoireProfil() const override { return {}; }
    // CurrentVersion is 1.5.0 under whatever key it is asked for. Any other value gives a folder
    // named after the last part of the key, so a key ending in 1.6.0_21 leads to the folder
    // 1.6.0_21.
    std::optional<CTString> LitRegistre(ERacineRegistre, CTStringView key, CTStringView name) const override {
        return name == u"CurrentVersion" ? u"1.5.0" : folder.Path(sFichierDe(key));
    }
    // 1.5.0 appears under both kinds of root, so that a JDK met twice must still be listed once.
    // 1.9.removed has a key but no folder, like a JDK that was deleted without being uninstalled.
    CTStringArray SousClesRegistre(ERacineRegistre root, CTStringView) const override {
        if (root == ERacineRegistre::Machine64) return {u"1.7.0", u"1.5.0"};
        return {u"1.4.2_19", u"1.5.0", u"1.6.0_21", u"1.9.removed"};
    }
    bool bOuvreDocument(CTStringView) override { return false; }
    std::optional<CTString> Protege(CTStringView) override { return {}; }
    std::optional<CTString> Deprotege(CTStringView) override { return {}; }

    TempFolder folder;
};

TEST(Discovery, PutsTheLastJdkFirstAndTakesOnlyTheArchiveToolOfAnOldOne) {
    const Registry registry;
    const auto install = [&](CTStringView jdk, CTStringView tool) {
        return registry.folder.Write(Concatene(jdk, u"/bin/", tool), "");
    };
    const CTString javac5 = install(u"1.5.0", u"javac.exe"), javac6 = install(u"1.6.0_21", u"javac");
    const CTString javac7 = install(u"1.7.0", u"javac"), jar4 = install(u"1.4.2_19", u"jar");
    // This compiler exists on disk, so its absence from the compilers found below is due to the
    // age of its JDK and not to a missing file.
    install(u"1.4.2_19", u"javac");

    stJdkTrouves found = RechercheJDK(registry);
    // Within a root the later key comes first, hence 1.6.0_21 before 1.5.0. 1.7.0 is known only to
    // Machine64 and follows them, although it is the newest.
    EXPECT_THAT(found.Outils[EOutilJdk::Compilateur], ElementsAre(javac6, javac5, javac7));
    EXPECT_THAT(found.Outils[EOutilJdk::Archive], ElementsAre(jar4));
    // The current compiler follows the CurrentVersion value, not the head of the list, which is
    // javac6.
    EXPECT_EQ(found.sCompilateurCourant, javac5);
}

TEST(Tools, AChoiceMustExistAndIsForgottenWhenItIsTheDefault) {
    Desktop desktop(Files{{u"other/jar", ""}});
    CChoixOutil tool = desktop->Jdk().OutilExtraction();
    const CTString other = desktop.folder().Path(u"other/jar.exe");
    // The file on disk is named jar, yet the choice with .exe is accepted and kept as given. The
    // refused choice after it must leave this one in place.
    EXPECT_TRUE(tool.bSet(other));
    EXPECT_FALSE(tool.bSet(u"/no/such/jar"));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::ExtracteurIntrouvable));
    EXPECT_EQ(tool.sChemin(), other);

    // Choosing the default empties the stored setting, so the path of one machine's JDK is not
    // written into it.
    EXPECT_TRUE(tool.bSet(tool.sParDefaut()));
    EXPECT_EQ(desktop->ParametresJava().sOutilExtraction, u"");
}

// What a received record may name without a confirmation: the bare name runs what the search path finds, as it
// does without a JDK; another bare name could be a shell.
TEST(Tools, AToolCountsAsTheDefaultWhenItIsOfAJdkFound) {
    // This compiler exists, so it is refused below for lying outside the JDKs found, not for being
    // missing.
    Desktop desktop(Files{{u"theirs/javac", ""}});
    COutilsJdk& jdk = desktop->Jdk();
    const CTString found = jdk.Compilateur().sParDefaut();
    // An empty default would make the second case the same as the first, and the test would no
    // longer cover a path.
    ASSERT_FALSE(found.empty());
    const std::pair<CTString, bool> cases[] = {{u"", true},
                                               {found, true},
                                               {u"javac.exe", true},
                                               {desktop.folder().Path(u"theirs/javac"), false},
                                               {u"sh", false}};
    for (const auto& [stored, admitted] : cases) {
        // The setting is written directly, past the check that a choice made through bSet
        // undergoes.
        desktop->ParametresJava().sCompilateur = stored;
        EXPECT_EQ(jdk.Compilateur().bParDefaut(), admitted) << sVersUtf8(stored);
    }
}

TEST(Tools, OptionsAreShownWithTheirPasswordsMasked) {
    // Each password becomes eight stars whatever its length, six characters or one, so the mask
    // does not give the length away.
    EXPECT_EQ(sOptionsSansSecrets(u"-signedjar \"a b.jar\" -storepass s3cret -keypass x a.jar"),
              u"-signedjar \"a b.jar\" -storepass ******** -keypass ******** a.jar");
}

// A stored level is shown, and only the options that the user stores for it reach the compiler; each value of the
// default options is an argument of its own, and the user's own line is split as typed.
TEST(Tools, TheDefaultOptionsAreThoseOfTheDefaultLevelWhateverLevelIsStored) {
    Desktop desktop({}, {{u"xModeInterneJava", u"1"}});
    COutilsJdk& jdk = desktop->Jdk();
    // Options are appended to the command passed in, so each call starts with a new one.
    const auto options = [&] {
        CCommande javac(u"javac");
        return jdk.AjouteOptionsCompilation(javac).tabArguments;
    };
    const CTString defaults = u"-encoding x-UTF-16LE-BOM -nowarn -source 1.5 -target 1.5";
    EXPECT_EQ(jdk.pszGetOptionsCompilation(), defaults);
    // The first level carries a -J option behind the number. It is shown as stored, but must not
    // reach the compiler's arguments.
    for (const CTStringView level : {u"1.8 -J-javaagent:agent.jar=mark", u"1.8"}) {
        jdk.SetNiveauJava(level);
        EXPECT_EQ(jdk.pszGetNiveauJava(), level);
        EXPECT_EQ(jdk.pszGetOptionsCompilation(), defaults);
        EXPECT_THAT(options(),
                    ElementsAre(u"-encoding", u"x-UTF-16LE-BOM", u"-nowarn", u"-source", u"1.5", u"-target", u"1.5"));
    }
    // A level passed in by the caller, unlike the stored one, does set both -source and -target.
    EXPECT_EQ(jdk.ConstruitOptionsCompilation(u"1.7"), u"-encoding x-UTF-16LE-BOM -nowarn -source 1.7 -target 1.7");

    // The quotes of the user's line are used up when it is split: -Xlint:none arrives without
    // them. Storing a level afterwards does not replace these options.
    jdk.SetOptionsCompilation(u"-g \"-Xlint:none\"");
    jdk.SetNiveauJava(u"1.8");
    EXPECT_THAT(options(), ElementsAre(u"-g", u"-Xlint:none"));
    // 1.5 is the level of the default options. With it stored again the tools count as not filled
    // in, and the level is still shown.
    jdk.SetNiveauJava(u"1.5");
    EXPECT_TRUE(jdk.bOutilsNonRenseignes());
    EXPECT_EQ(jdk.pszGetNiveauJava(), u"1.5");
}

}  // namespace
}  // namespace vxjava

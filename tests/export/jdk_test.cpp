#include "export/jdk/adaptation.h"
#include "export/jdk/chosen_tools.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/export/fixture.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

TEST(Adaptation, MakesTheStoredOptionsWorkOnTheInstalledJdk) {
    using enum EOutilJdk;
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
        {Signature, 17, uR"(jarsigner -digestalg SHA1 -sigalg SHA1withDSA a.jar my\key)",
         uR"(jarsigner -digestalg SHA-256 a.jar my\key)"},
        {Signature, 17, u"jarsigner -sigalg SHA512withRSA a.jar k", u"jarsigner -sigalg SHA512withRSA a.jar k"},
    };
    for (const auto& [tool, release, stored, launched] : cases) {
        EXPECT_EQ(sVersUtf8(AdapteAuJdk(tool, CCommande().AjouteModele(stored), release).sLigneAffichee()),
                  sVersUtf8(launched));
    }
}

TEST(Adaptation, ExpandsWildcardsInOrderAndNeverIntoAnOption) {
    const TempFolder folder(
        {{u"b.java", ""}, {u"-J.java", ""}, {u"@a.java", ""}, {u"src/c.java", ""}, {u"lib/l.jar", ""}});
    CCommande command(u"javac", {u"-cp", u"lib/*", u"*.java", u"src/*.java", u"*.none"});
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
    EXPECT_EQ(nVersionJdk(jdks.Path(u"8/bin/javac.exe")), 8);
    EXPECT_EQ(nVersionJdk(jdks.Path(u"21/bin/javac")), 21);
    EXPECT_EQ(nVersionJdk(jdks.Path(u"odd/bin/javac")), std::nullopt);
}

// Each JDK lies in the folder that bears its key's name.
struct Registry final : ISystemeHote {
    CTString sGetRepertoireProfil() const override { return {}; }
    std::optional<CTString> LitRegistre(ERacineRegistre, CTStringView key, CTStringView name) const override {
        return name == u"CurrentVersion" ? u"1.5.0" : folder.Path(sFichierDe(key));
    }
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
    install(u"1.4.2_19", u"javac");

    stJdkTrouves found = RechercheJDK(registry);
    EXPECT_THAT(found.Outils[EOutilJdk::Compilateur], ElementsAre(javac6, javac5, javac7));
    EXPECT_THAT(found.Outils[EOutilJdk::Archive], ElementsAre(jar4));
    EXPECT_EQ(found.sCompilateurCourant, javac5);
}

TEST(Tools, AChoiceMustExistAndIsForgottenWhenItIsTheDefault) {
    Desktop desktop(Files{{u"other/jar", ""}});
    CChoixOutil tool = desktop->Jdk().OutilExtraction();
    const CTString other = desktop.folder().Path(u"other/jar.exe");
    EXPECT_TRUE(tool.bSet(other));
    EXPECT_FALSE(tool.bSet(u"/no/such/jar"));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::ExtracteurIntrouvable));
    EXPECT_EQ(tool.sChemin(), other);

    EXPECT_TRUE(tool.bSet(tool.sParDefaut()));
    EXPECT_EQ(desktop->ParametresJava().sOutilExtraction, u"");
}

TEST(Tools, AStoredToolIsKeptWhenItIsOfAJdkFoundOrWasChosenOnThisMachine) {
    Desktop desktop(Files{{u"mine/javac", ""}, {u"theirs/javac", ""}});
    COutilsJdk& jdk = desktop->Jdk();
    const CTString found = jdk.Compilateur().sParDefaut();
    ASSERT_FALSE(found.empty());
    const CTString mine = desktop.folder().Path(u"mine/javac");
    const CTString theirs = desktop.folder().Path(u"theirs/javac");
    ASSERT_TRUE(jdk.Compilateur().bChoisit(mine));
    EXPECT_TRUE(jdk.OutilSignature().bSet(theirs));  // taken over, not chosen
    MemoriseOptionsChoisies(u"-g");

    // The bare name runs what the search path finds, as it does without a JDK; another bare name could be a shell.
    const std::pair<CTString, bool> cases[] = {
        {found, true}, {mine, true}, {u"javac.exe", true}, {theirs, false}, {u"sh", false}};
    for (const auto& [stored, kept] : cases) {
        desktop->ParametresJava() = {.sCompilateur = stored, .sOptionsCompilation = u"-g"};
        jdk.EcarteOutilsInconnus();
        EXPECT_EQ(desktop->ParametresJava().sCompilateur, kept ? stored : u"") << sVersUtf8(stored);
        EXPECT_EQ(desktop->ParametresJava().sOptionsCompilation, kept ? u"-g" : u"");
        EXPECT_EQ(jdk.Compilateur().sProgramme(), kept ? stored : found);
        EXPECT_EQ(bContient(desktop.warnings(), Concatene(u"<", stored, u">")), !kept);
    }
}

TEST(Tools, StoredOptionsAreKeptOnlyWhenTypedOnThisMachine) {
    Desktop desktop;
    COutilsJdk& jdk = desktop->Jdk();
    // What the warning names: the option that would run other code, else all of them, passwords masked.
    const std::pair<CTString, CTString> cases[] = {
        {u"-g -d /elsewhere", u"-g -d /elsewhere"},
        {u"-signedjar /elsewhere/a.jar -storepass s3cret a.jar",
         u"-signedjar /elsewhere/a.jar -storepass ******** a.jar"},
        {u"-g -J-javaagent:agent.jar", u"-J-javaagent:agent.jar"},
        {u"-g \"@more options\"", u"@more options"},
        {u"-Xplugin:Trace", u"-Xplugin:Trace"},
        {u"-providerPath p.jar -providerClass Provider", u"-providerPath"},
        {u"-addprovider Name", u"-addprovider"},
        {u"-altsigner Signer", u"-altsigner"},
    };
    for (const auto& [stored, named] : cases) {
        for (CTString stParametresJava::*options :
             {&stParametresJava::sOptionsCompilation, &stParametresJava::sOptionsSignature}) {
            desktop->ParametresJava() = {};
            desktop->ParametresJava().*options = stored;
            jdk.EcarteOutilsInconnus();
            EXPECT_EQ(desktop->ParametresJava().*options, u"") << sVersUtf8(stored);
            EXPECT_TRUE(bContient(desktop.warnings(), Concatene(u"<", named, u">"))) << sVersUtf8(stored);
            EXPECT_FALSE(bContient(desktop.warnings(), u"s3cret"));
        }
    }

    // A password changes neither what runs nor where it writes, and is not kept in the list.
    MemoriseOptionsChoisies(u"-J-Xmx1g");
    MemoriseOptionsChoisies(u"-genkey -keystore other.jks -storepass typed-s3cret");
    for (const CTString typed : {u"-J-Xmx1g", u"-genkey -keystore other.jks -storepass changed"}) {
        desktop->ParametresJava() = {.sCommandeCle = typed};
        jdk.EcarteOutilsInconnus();
        EXPECT_EQ(desktop->ParametresJava().sCommandeCle, typed);
    }
    CTString list;
    ASSERT_TRUE(bChargeFichierTexte(
        sJointChemin(pGetApplicationHote()->Systeme().sGetRepertoireProfil(), u"VXJava/OptionsChoisies.txt"), list,
        EGenreFichier::Parametres));
    EXPECT_THAT(list, AllOf(HasText(u"other.jks"), Not(HasText(u"s3cret"))));
}

TEST(Tools, TheDefaultOptionsFollowTheLevelWhoseChangeDropsTheUsersOwn) {
    Desktop desktop({}, {{u"xModeInterneJava", u"1"}});
    COutilsJdk& jdk = desktop->Jdk();
    EXPECT_EQ(jdk.pszGetOptionsCompilation(), u"-encoding x-UTF-16LE-BOM -nowarn -source 1.5 -target 1.5");
    jdk.SetNiveauJava(u"1.8");
    EXPECT_EQ(jdk.pszGetOptionsCompilation(), u"-encoding x-UTF-16LE-BOM -nowarn -source 1.8 -target 1.8");

    jdk.SetOptionsCompilation(u"-g");
    jdk.SetNiveauJava(u"1.8");
    EXPECT_EQ(jdk.pszGetOptionsCompilation(), u"-g");
    jdk.SetNiveauJava(u"1.5");
    EXPECT_TRUE(jdk.bOutilsNonRenseignes());
}

}  // namespace
}  // namespace vxjava

/*
 * Checks the rules that turn a project's choices into an Android package: its name, target level,
 * permissions, output path, string resources, signing key and map keys. Many tests build an
 * AndroidExport, change it through Options(), Parametres() or ParametresJava(), then read the
 * effect through another accessor of the same object, so a setter and what is derived from it are
 * checked together. Refusals are matched on a fragment of their French message as well as on the
 * returned value. The last test also runs keytool, md5sum and sha1sum and compares their results
 * with the fingerprints the export computes.
 */
#include <filesystem>

#include "android/build/strings.h"
#include "android/settings/package_name.h"
#include "android/signing/certificate.h"
#include "android/signing/md5.h"
#include "support/files/path.h"
#include "tests/harness/android_export.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/scripted_system.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The accepted names sit close to refused ones: int_ and Int differ from the reserved word int by
// an underscore or by case, and my_app2 has its underscore and digit after the first character,
// whereas _app and 1app are refused.
TEST(PackageName, IsCheckedRuleByRule) {
    // Words that Java keeps for types alone may name a package.
    for (const auto* name : {u"com.example.app", u"com.my_app2", u"org.int_.record", u"com.Int.var"}) {
        EXPECT_TRUE(bVerifieNomPackage(name)) << sVersUtf8(name);
    }

    // Pairs a refused name with the part of the message that states the broken rule, so a refusal
    // for another reason fails. The first fault from the left is the one reported: a.b/../../c
    // also has empty identifiers, yet '/' is expected. The name with \0 has an explicit length
    // because text built from a plain pointer would end at that character.
    const std::pair<CTStringView, CTStringView> refusals[] = {
        {u"", u"au moins deux identifiants"},
        {u"example", u"au moins deux identifiants"},
        // javac and aapt refuse an empty identifier; it is refused before either runs.
        {u"com..app", u"identifiant vide"},
        {u"com.app.", u"identifiant vide"},
        {u".com.app", u"identifiant vide"},
        {u"com.1app", u"ne peut être un chiffre"},
        {u"com._app", u"Le caractère '_'"},
        {u"com.my-app", u"Le caractère '-'"},
        {u"com.été", u"Le caractère 'é'"},
        {u"a.b/../../c", u"Le caractère '/'"},
        // What a character that shows nothing or turns the text around would hide is shown escaped.
        {u"com.a\u202Eb", u"Le caractère '\\u202E'"},
        {u"com.a\uFF0Fb", u"Le caractère '\\uFF0F'"},
        {u"a.b --path x", u"Le caractère ' '"},
        {u"com.int.b", u"'int' est un mot réservé de Java"},
        {u"org.null", u"'null' est un mot réservé"},
        {CTStringView(u"com.a\0.b", 9), u"caractère de contrôle \\x00"},
        {u"com.a\n.b", u"caractère de contrôle \\n"},
    };
    for (const auto& [name, rule] : refusals) {
        // A new error for each name, so that the message of one refusal cannot satisfy the check
        // of the next.
        CXError error;
        EXPECT_FALSE(bVerifieNomPackage(name, error));
        EXPECT_TRUE(error.bEst(EErreur::PackageInvalide));
        EXPECT_THAT(error.sGetMessage(), HasText(rule));
    }
}

TEST(PackageName, IsDerivedFromTheCompanyAndTheApplication) {
    // Company, application, expected package. An empty company gives masociete, but one made of
    // punctuation alone gives no identifier at all, hence com.x. Leading digits and underscores
    // are dropped (2B Soft becomes b_soft, _1x becomes x), and a word that is reserved once in
    // lower case gets an underscore, as in int_ and new_.
    const std::array<CTStringView, 3> cases[] = {
        {u"Société Générale", u"Mon Appli 2", u"com.societe_generale.mon_appli_2"},
        {u"", u"???", u"com.masociete.application"},
        {u"2B Soft", u"x", u"com.b_soft.x"},
        {u"!!", u"_1x", u"com.x"},
        {u"Int", u"New", u"com.int_.new_"},
    };
    for (const auto& [company, application, package] : cases)
        EXPECT_EQ(sPackageParDefaut(company, application), package);

    AndroidExport android;
    EXPECT_EQ(android->Options().sGetNomPackage(), u"com.masociete.essai");
    // The derived name follows a company set later: masociete gives way to atelier while essai
    // stays.
    android->bSetSociete(u"Atelier");
    EXPECT_EQ(android->Options().sGetNomPackage(), u"com.atelier.essai");
}

TEST(AndroidOptions, TheTargetLevelFollowsThePlatformAndAdvertising) {
    // The five results fit one rule: the first level is kept if it is below the second and
    // otherwise gives 0, then the flag raises the result to at least 13. So 17 against 8 gives 0
    // and then 13, 10 against 11 gives 13, 14 against 15 stays 14, and without the flag 8 against
    // 8 stays 0.
    EXPECT_EQ(nCalculeVersionSDKCible(17, 8, true), 13);
    EXPECT_EQ(nCalculeVersionSDKCible(10, 11, true), 13);
    EXPECT_EQ(nCalculeVersionSDKCible(14, 15, true), 14);
    EXPECT_EQ(nCalculeVersionSDKCible(7, 8, false), 7);
    EXPECT_EQ(nCalculeVersionSDKCible(8, 8, false), 0);
}

TEST(AndroidOptions, SettingsBringTheirNeedsAndTakeThemBack) {
    AndroidExport android(
        {{u"project.json", R"({"name": "Essai", "data": {"connections": [7], "features": [71], "fileTypes": [1]}})"}});
    // Held by reference and read again after each change of the settings, so the needs must follow
    // the settings without being fetched anew.
    CBesoinsProjet& needs = android->Besoins();
    android->Parametres().bDemarrageAuBoot = true;
    EXPECT_THAT(needs.GetPermissionsProjet(),
                ElementsAre(u"WRITE_EXTERNAL_STORAGE", u"INTERNET", u"RECEIVE_BOOT_COMPLETED"));
    EXPECT_EQ(needs.nGetVersionExecMinRequise(), 13);
    EXPECT_FALSE(needs.bProjetWidgetUniquement());

    // Boot start and the native library are withdrawn together. INTERNET and
    // RECEIVE_BOOT_COMPLETED leave the list and the minimum falls from 13 to 4, while
    // WRITE_EXTERNAL_STORAGE depends on neither and stays.
    android->Parametres().bDemarrageAuBoot = false;
    android->Options().SetLibNXNative(false);
    EXPECT_EQ(android->Parametres().eLibNative, EChoixLibNative::Jamais);
    EXPECT_THAT(needs.GetPermissionsProjet(), ElementsAre(u"WRITE_EXTERNAL_STORAGE"));
    EXPECT_EQ(needs.nGetVersionExecMinRequise(), 4);

    // The boolean maps onto a wider choice: false is stored as Jamais, but true comes back as
    // ParDefaut and not as Toujours.
    android->Options().SetLibNXNative(true);
    EXPECT_EQ(android->Parametres().eLibNative, EChoixLibNative::ParDefaut);
}

TEST(AndroidOptions, AWebServiceNeedsTheNetworkUnlessItIsExcluded) {
    Files files{{u"services/Meteo.json", R"({"description": "m.wsdl"})"}, {u"services/m.wsdl", "<x/>"}};
    EXPECT_THAT(AndroidExport(files)->Besoins().GetPermissionsProjet(), Contains(u"INTERNET"));
    // The exclusion goes into the map and a second export is built from it, as the files are
    // handed over at construction.
    files[u"project.json"] = R"({"name": "Essai", "excluded": ["Meteo"]})";
    EXPECT_THAT(AndroidExport(files)->Besoins().GetPermissionsProjet(), Not(Contains(u"INTERNET")));
}

TEST(AndroidOptions, TheApplicationNamesTheOutputAndMissingFilesAreRefused) {
    AndroidExport android;
    COptionsAndroid& options = android->Options();
    // Filled beforehand so that the check after the rename proves the options are emptied, not
    // just that they were never set.
    android->ParametresJava().sOptionsSignature = u"Essai.apk";
    // The name must not lead out of Exe: the leading ../ is removed, the apostrophe becomes an
    // underscore, the accents go, and .0 is replaced as if it were an extension, which leaves
    // "L_ete - 2.apk".
    ASSERT_TRUE(options.bSetNomApplication(CTStringPL::Uniforme({kLangueFrancais}, u"../L'été - 2.0")));
    EXPECT_EQ(android->Sortie().sChemin, android.folder().Path(u"Exe/L_ete - 2.apk"));
    EXPECT_EQ(android->ParametresJava().sOptionsSignature, u"");

    // A copy, so that the comparison below can show that the refused calls left the settings as
    // they were.
    const stParametresAndroid before = android->Parametres();
    CSplashScreen splash = before.Splash;
    splash.Logo.SetImage(u"/no/logo.png", 160, EOrientationImage::Quelconque);
    splash.nDrapeaux |= CSplashScreen::kLogo;
    // The second call runs only because the first returns false. Joined this way, the refused
    // calls are all reached and each adds its message to the errors read below.
    EXPECT_FALSE(options.bSetSplashScreen(splash) || options.bSetIcones(splash.Logo));
    EXPECT_FALSE(options.bSetIdentifiantAdMob(u"") || options.bSetCheminSDKAdMob(u"") ||
                 options.bSetCheminSDKAdMob(u"/no.jar"));
    EXPECT_TRUE(android->Parametres() == before);
    for (const auto* text : {u"L'image '/no/logo.png' n'existe pas.", u"L'identifiant AdMob", u"Le chemin du SDK AdMob",
                             u"</no.jar> du SDK AdMob"}) {
        EXPECT_THAT(android.Errors(), HasText(text));
    }
    // The missing logo is still in this value. With the type Aucun it no longer causes a refusal.
    splash.eType = CSplashScreen::EType::Aucun;
    EXPECT_TRUE(options.bSetSplashScreen(splash));
}

TEST(AndroidExporter, ClassifiesFilesAndKeepsLargeOnesUncompressed) {
    // Exactly 1 MiB, while small.bin is one byte shorter, so the two .bin files lie on either side
    // of the limit: data.bin becomes .fnc and small.bin keeps its extension. intro.MP3 is as large
    // as data.bin but keeps .mp3, in lower case.
    const std::string large(1 << 20, 'x');
    AndroidExport android({{u"data.bin", large}, {u"intro.MP3", large}, {u"small.bin", large.substr(1)}});
    // Type 1 ignores case and also covers a name without extension and an empty one. A near miss
    // such as a.jp falls into type 2.
    for (const auto* image : {u"logo.Png", u"logo", u""}) EXPECT_EQ(android->nGetTypeRessource(image), 1);
    for (const auto* raw : {u"base.fic", u"a.jp"}) EXPECT_EQ(android->nGetTypeRessource(raw), 2);

    // Relies on a new entry going to the end of the table, as it reads back the last one.
    const auto extension = [&](CTStringView name) {
        android->AjouteFichiersElement({android.folder().Path(name)});
        return sExtensionDe(android->FichiersGeneres().Entrees().back()->sNomCible());
    };
    EXPECT_EQ(extension(u"data.bin"), u".fnc");
    EXPECT_EQ(extension(u"intro.MP3"), u".mp3");
    EXPECT_EQ(extension(u"small.bin"), u".bin");
}

TEST(AndroidExporter, ANewKeyIsValidUntil2034) {
    AndroidExport android;
    ScriptedClock clock;
    clock.now = {2030, 1, 1};
    // From 1 January 2030 to 1 January 2034 there are 4 × 365 days plus the leap day of 2032, so
    // 1461.
    EXPECT_EQ(android->nGetValiditeCleJours(), 1461);
    clock.now = {2034, 6, 1};
    // Past the end date the answer is no value, rather than zero or a negative count.
    EXPECT_EQ(android->nGetValiditeCleJours(), std::nullopt);
}

TEST(StringResources, LanguagesThatShareTheirLettersShareAFolder) {
    constexpr uint32_t kAmerican = 4, kCanadian = 6, kFree = 19;
    // French is passed as the default language, so it comes first and takes "values". American
    // shares values-en with English, Canadian gets values-fr although French itself is elsewhere,
    // and language 19 has no folder and drops out.
    EXPECT_THAT(DossiersDesLangues({kLangueAnglais, kLangueFrancais, kAmerican, kCanadian, kFree}, kLangueFrancais),
                ElementsAre(stDossierLangue{kLangueFrancais, u"values"}, stDossierLangue{kLangueAnglais, u"values-en"},
                            stDossierLangue{kAmerican, u"values-en"}, stDossierLangue{kCanadian, u"values-fr"}));
}

TEST(StringResources, AreEscapedAndAFileThatCannotBeWrittenIsLeftOut) {
    AndroidExport android({{u"project.json", R"({"name": "Essai", "languages": [1, 2, 3, 4],
        "android": {"name": {"1": "L'a \"b\" <c>", "2": "British", "3": "Deutsch", "4": "American"}}})"}});
    // A plain file occupies the place of the German folder, so that one write must fail. The call
    // still succeeds and reports it as a warning, not as an error.
    android.folder().Write(android.InRun(u"Generation/res/values-de"), "a file in the way");

    EXPECT_TRUE(GenereRessourcesChaines(*android));
    EXPECT_EQ(android.Errors(), u"");
    EXPECT_THAT(android.Warnings(), HasText(u"values-de"));
    const auto strings = [&](CTStringView folder) {
        return android.folder().ReadText(android.InRun(Concatene(u"Generation/res/", folder, u"/strings.xml")));
    };
    EXPECT_THAT(strings(u"values"), HasText(uR"(<string name="app_name">L\'a \"b\" &lt;c&gt;</string>)"));
    EXPECT_THAT(strings(u"values"), Not(HasText(u"splashscreen")));
    // Languages 2 and 4 both write to values-en, and the text of the later one is what remains.
    EXPECT_THAT(strings(u"values-en"), HasText(u">American<"));
}

TEST(Md5, MatchesTheReferenceValues) {
    const auto md5 = [](std::string_view bytes) {
        const auto digest = CalculeMD5(bytes);
        return std::string(digest.begin(), digest.end());
    };
    // The empty text is all padding. The 62 characters of the second value leave no room in a
    // 64-byte block for the end marker and the 8-byte length, so the padding must run on into a
    // second block.
    EXPECT_EQ(md5(""), Hex("d4 1d 8c d9 8f 00 b2 04 e9 80 09 98 ec f8 42 7e"));
    EXPECT_EQ(md5("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              Hex("d1 74 ab 98 d2 77 d9 f5 a5 61 1c 2c 9f 41 9d 9f"));
}

TEST(MapsKeys, BelongToOneCertificateAndOnePackage) {
    AndroidExport android({}, {{u"KeepLogCommande", u"1"}});
    stParametresAndroid& settings = android->Parametres();
    CXError error;
    // No signature mode has been chosen yet, so the debug store is looked up. It does not exist,
    // which gives an empty fingerprint and an error that names it.
    EXPECT_EQ(EmpreinteCertificatMapsV2(*android, error), u"");
    EXPECT_THAT(error.sGetMessage(), HasText(u"debug.keystore> n'existe pas."));

    settings.eSignature = EModeSignature::CleUtilisateur;
    android->ParametresJava().sMotDePasseFichierCles = u"sesame-1";
    // The password must be set before this call, since keytool opens the new store with it below.
    // The rest of the test needs the store, hence the assertion.
    ASSERT_TRUE(android->Signature().bGenereFichierCles()) << *android->pGetErreur();
    const CTString certificate = android.folder().Path(u"certificate");
    RunProgram(u"keytool", {u"-exportcert", u"-keystore", android->Signature().pszGetFichierCles(true), u"-storepass",
                            u"sesame-1", u"-alias", u"Essai", u"-file", certificate});
    // Both tools print the digest, a space and the file name, so the text is cut at the first
    // space. Upper case matches the way the export writes its fingerprints.
    const auto digest = [&](CTStringView tool) {
        const std::string output = RunProgram(tool, {certificate}).output;
        return sMajuscules(sDepuisUtf8(output.substr(0, output.find(' '))));
    };
    EXPECT_EQ(sRemplace(EmpreinteCertificatMapsV1(*android), u":", u""), digest(u"md5sum"));
    EXPECT_EQ(sRemplace(EmpreinteCertificatMapsV2(*android), u":", u""), digest(u"sha1sum") + u";com.masociete.essai");

    // A store of the project that another process replaces by a link to a store of mine, with the same passwords and
    // alias, is not read: the key tool gets a copy made through the project's folder, where a link is refused.
    {
        const TempFolder outside;
        ASSERT_EQ(RunProgram(u"keytool", {u"-genkeypair", u"-keystore", outside.Path(u"mine.jks"), u"-storetype",
                                          u"JKS", u"-storepass", u"sesame-1", u"-keypass", u"sesame-1", u"-alias",
                                          u"Essai", u"-dname", u"CN=Mine", u"-keyalg", u"RSA"})
                      .status,
                  0);
        const std::filesystem::path store = sVersUtf8(android->Signature().pszGetFichierCles(true));
        std::filesystem::rename(store, store.string() + ".kept");
        std::filesystem::create_symlink(sVersUtf8(outside.Path(u"mine.jks")), store);
        CXError refused;
        // With the same alias and passwords, following the link would succeed and give the
        // fingerprint of the other certificate. An empty result therefore shows that the link
        // itself was refused.
        EXPECT_EQ(EmpreinteCertificatMapsV2(*android, refused), u"");
        EXPECT_THAT(refused.sGetMessageSysteme(), HasText(u"symbolic link"));
        // Removes the link and not the store it points to. The original store must return to its
        // place because the checks below need its certificate.
        std::filesystem::remove(store);
        std::filesystem::rename(store.string() + ".kept", store);
    }

    // One entry carries each flag, both with an outdated fingerprint. A key set under the user's
    // signature replaces an entry instead of adding a third, so the count stays 2.
    settings.Maps.tabCles = {{u"old", u"debug key", true}, {u"old", u"old key", false}};
    EXPECT_FALSE(bSetCleGoogleMaps(*android, u"", error));
    EXPECT_TRUE(error.bEst(EErreur::CleMapsRequise));
    ASSERT_TRUE(bSetCleGoogleMaps(*android, u"new key", error));
    EXPECT_EQ(settings.Maps.tabCles.size(), 2u);
    CTString& stored = settings.Maps.tabCles.back().sEmpreinte;
    // The lookup must still match a stored fingerprint in lower case with a stray carriage return
    // before the semicolon.
    stored = sRemplace(sMinuscules(stored), u";", u"\r;");
    EXPECT_EQ(CleGoogleMapsCertificat(*android), u"new key");
    // The package is part of the fingerprint, so another package no longer finds the key, though
    // the certificate is unchanged.
    settings.sPackage = u"com.other";
    EXPECT_EQ(CleGoogleMapsCertificat(*android), u"");
    // Read last, so that the trace covers the key commands run by the calls above.
    EXPECT_THAT(android.folder().ReadText(android.InRun(u"Trace.log")), Not(HasText(u"sesame-1")));
}

}  // namespace
}  // namespace vxjava

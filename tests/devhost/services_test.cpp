/*
 * Tries the services that the host offers to the module, against real files in temporary folders.
 * The tests cover sealed passwords, archives, text folding, XML, images, databases, element
 * libraries and the project with its settings. Several of them share one concern: a path or name
 * that comes from a project or an archive must not reach outside its folder, and a file or SDK
 * brought by a project waits until this user confirms it. Those tests open devhost::Ide anew for
 * each step, because the point is what the stored files say to the next run.
 */
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <sstream>

#include "devhost/common/sha256.h"
#include "devhost/exports/system.h"
#include "devhost/ide/components.h"
#include "devhost/ide/image_service.h"
#include "devhost/project/stored_settings.h"
#include "devhost/text/text_service.h"
#include "support/files/file_operations.h"
#include "support/files/image_size.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "tests/harness/images.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

using testing::ElementsAre;

// Every entry holds the same four bytes. libzip reads them when the archive is closed, so the
// buffer must last until then, as a string literal does. The assertion returns from this helper
// alone, so a test goes on after a failed write.
void WriteArchive(CTStringView path, std::initializer_list<const char*> entries) {
    zip_t* zip = zip_open(sVersUtf8(path).c_str(), ZIP_CREATE, nullptr);
    for (const char* entry : entries) zip_file_add(zip, entry, zip_source_buffer(zip, "data", 4, 0), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

TEST(System, SealsWithAKeyThatOnlyItsOwnerCanRead) {
    const TempFolder folder;
    std::ostringstream out;
    devhost::Console console(out, false);
    devhost::System system(folder.Path(), console);
    // The folder starts without a key; sealing the first password is what creates the file
    // examined below.
    const auto sealed = system.Protege(u"sesame");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(system.Deprotege(*sealed), u"sesame");
    struct stat key {};
    ASSERT_EQ(stat(sVersUtf8(folder.Path(u"Keys/passwords.key")).c_str(), &key), 0);
    // The mask drops the file type from the mode and leaves the permissions: reading and writing
    // for the owner, nothing for group or others.
    EXPECT_EQ(key.st_mode & 0777, 0600u);
}

TEST(System, AKeyThatCannotServeStopsTheCommand) {
    const TempFolder folder;
    std::ostringstream out;
    devhost::Console console(out, false);
    devhost::System system(folder.Path(), console);
    // Having no key yet is no fault, since one is made when first needed. The same check passes
    // again once Protege has made it.
    EXPECT_NO_THROW(system.CheckUserKey());
    ASSERT_TRUE(system.Protege(u"sesame"));
    EXPECT_NO_THROW(system.CheckUserKey());
    // Five bytes in place of the 32 that a key needs.
    folder.Write(u"Keys/passwords.key", "short");
    // Catching by hand lets the message be compared with a path known only at run time;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        system.CheckUserKey();
        ADD_FAILURE() << "a key of 5 bytes was taken";
    } catch (const devhost::Failure& failure) {
        EXPECT_EQ(failure.what(), sVersUtf8(folder.Path(u"Keys/passwords.key")) +
                                      ": not a key of 32 bytes; the passwords that it sealed have to be typed again "
                                      "once it is deleted");
    }
}

TEST(ArchiveComponent, RefusesAPipeInsteadOfWaitingForIt) {
    const TempFolder folder;
    // Opening a pipe to read normally blocks until someone writes to it. A regression would
    // therefore show as a test that hangs, not as one that fails.
    ASSERT_EQ(mkfifo(sVersUtf8(folder.Path(u"a.zip")).c_str(), 0600), 0);
    CTString reason;
    EXPECT_FALSE(devhost::ArchiveComponent().pOuvre(folder.Path(u"a.zip"), reason));
    EXPECT_EQ(reason, folder.Path(u"a.zip") + u": Not a regular file, but a pipe, a device or a socket");
    // The counterpart: a regular file opens by the same call.
    WriteArchive(folder.Path(u"b.zip"), {"entry"});
    EXPECT_EQ(devhost::ArchiveComponent().pOuvre(folder.Path(u"b.zip"), reason)->nGetNombreEntrees(), 1u);
}

TEST(ArchiveComponent, ExtractsButNeverOutsideItsFolder) {
    const TempFolder folder;
    // Only the first entry may be extracted; its two dots are part of a name, not a step upwards.
    // The others try to leave by a parent step, by the same with backslashes, by an absolute path
    // and by a drive letter.
    WriteArchive(folder.Path(u"a.zip"), {"sub/ok..txt", "../up", "sub\\..\\..\\up", "/absolute", "C:\\drive"});
    CTString reason;
    const auto archive = devhost::ArchiveComponent().pOuvre(folder.Path(u"a.zip"), reason);
    ASSERT_EQ(archive->nGetNombreEntrees(), 5u);

    EXPECT_TRUE(archive->bExtrait(0, folder.Path(u"out"), reason));
    EXPECT_EQ(folder.Read(u"out/sub/ok..txt"), "data");
    // Starts at 1 because entry 0 is the one that was extracted.
    for (size_t entry = 1; entry < 5; ++entry) EXPECT_FALSE(archive->bExtrait(entry, folder.Path(u"out"), reason));
    EXPECT_FALSE(folder.Has(u"up"));

    // A file that is no archive gives null, and the reason names the file.
    EXPECT_EQ(devhost::ArchiveComponent().pOuvre(folder.Write(u"bad.zip", "no archive"), reason), nullptr);
    EXPECT_THAT(reason, HasText(u"bad.zip"));
}

TEST(TextService, FoldsCaseAndTakesOffAccentsInAndBeyondTheLatinBlocks) {
    struct Case {
        std::uint32_t options;
        CTStringView text;
        CTStringView mapped;
    };
    // Folding case means turning to capitals here, as été shows. Each row is used twice, once for
    // the conversion and once for the comparison.
    const Case cases[] = {
        {kSansCasseNiAccents, u"Déclarations de FEN_Élève", u"DECLARATIONS DE FEN_ELEVE"},
        {kSansAccents, u"çà et là, Ǖ", u"ca et la, U"},  // U+01D5 loses two marks
        {kSansCasse, u"été", u"ÉTÉ"},
        {kSansCasseNiAccents, u"Łódź ½ ß", u"ŁODZ ½ ß"},  // a stroke is no mark; ½ and ß have no decomposition
        {kSansCasseNiAccents, u"ɏ ά Ḁ", u"Ɏ Α A"},        // the last of the Latin blocks, Greek, Latin Additional
        {0, u"Été", u"Été"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(devhost::TextService().sConvertit(kLocaleFrance, c.options, c.text), c.mapped) << sVersUtf8(c.text);
        // Converting and comparing must agree: a text equals its own converted form under the same
        // options.
        EXPECT_EQ(devhost::TextService().nCompare(kLocaleFrance, c.options, c.text, c.mapped), 0) << sVersUtf8(c.text);
    }
    // Lowering keeps accents. "@" and "[" are the neighbours of A and Z in ASCII, so a range one
    // too wide would change them.
    EXPECT_EQ(devhost::TextService().sMinuscules(u"FEN_Élève@[Z] ΣÆ"), u"fen_élève@[z] σæ");
}

TEST(TextService, ATableOfNamesFindsANameHoweverItIsSpelt) {
    devhost::ByName<int> table{{u"FEN_Élève", 1}, {u"Article_1", 2}};
    // Lookup ignores case and accents, yet compares whole names: neither the longer Article_10 nor
    // the shorter FEN_Elev is found.
    EXPECT_EQ(table.find(CTStringView(u"fen_eleve"))->second, 1);
    EXPECT_EQ(table.find(CTStringView(u"ARTICLE_1"))->second, 2);
    EXPECT_EQ(table.find(CTStringView(u"Article_10")), table.end());
    EXPECT_EQ(table.find(CTStringView(u"FEN_Elev")), table.end());
    // Another spelling is the same key, so nothing is inserted and the value stays 1.
    EXPECT_FALSE(table.try_emplace(u"fen_ÉLÈVE", 3).second);
}

TEST(XmlService, EscapesValuesRefusesBadNamesAndExpandsNoEntity) {
    IServiceXML& xml = devhost::XmlService();
    // Tags that do not match give null, not a repaired document.
    EXPECT_EQ(xml.pAnalyse("<a><b></a>"), nullptr);
    // The entity points to a file of the system. The attribute must come back as the reference
    // itself, with nothing of that file in it.
    const auto other = xml.pAnalyse(R"(<!DOCTYPE b [<!ENTITY e SYSTEM "file:///etc/passwd">]><b v="&e;"/>)");
    EXPECT_EQ(other->pGetRacine()->LitAttribut(u"v"), u"&e;");

    const auto document = xml.pNouveauDocument();
    const auto root = document->pCreeRacine(u"a");
    root->DeclareEspaceNoms(u"p", u"urn:p");
    // The value holds a quote, an accent, "<" and "&", the characters that must survive saving and
    // reading again.
    EXPECT_TRUE(root->bFixeAttribut(u"p:name", u"\"é<&"));
    // If this name were written as it stands, it would add a second attribute; the child name
    // below would likewise close its tag early and open another.
    EXPECT_FALSE(root->bFixeAttribut(u"x=\"1\" y", u""));
    EXPECT_EQ(root->pAjouteFils(u"b><c"), nullptr);
    // One child is added and removed, then another is copied from a different document, so a
    // single child must remain after saving.
    root->pAjouteFils(u"gone")->Supprime();
    root->bAjouteCopie(*other->pGetRacine());

    // Checked on the saved text read again, not on the tree in memory, since escaping shows only
    // there.
    const auto read = xml.pAnalyse(document->sEnregistre());
    // The declared namespace is not counted among the attributes.
    ASSERT_EQ(read->pGetRacine()->Attributs().size(), 1u);
    EXPECT_EQ(read->pGetRacine()->LitAttribut(u"p:name"), u"\"é<&");
    ASSERT_EQ(read->pGetRacine()->Fils().size(), 1u);
    EXPECT_EQ(read->pGetRacine()->Fils()[0]->sGetNom(), u"b");
}

// What the module takes is decoded, and nothing larger: its header is read first.
TEST(ImageService, DecodesNoImageLargerThanTheModuleTakes) {
    // Two limits meet here: 16384 for a side, and 4096 x 4096 = 16777216 pixels for the whole.
    // 4097 x 4096 keeps both sides small but has 4096 pixels too many.
    const std::pair<stTailleImage, bool> cases[] = {
        {{16384, 1}, true}, {{16385, 1}, false}, {{1, 16385}, false}, {{4096, 4096}, true}, {{4097, 4096}, false}};
    for (const auto& [size, decoded] : cases) {
        const auto image = devhost::Image::Decode(PlainPng(size.nLargeur, size.nHauteur));
        ASSERT_EQ(image != nullptr, decoded) << size.nLargeur << " x " << size.nHauteur;
        if (image) {
            // The extra parentheses keep the macro from splitting its argument at the comma
            // between the braces.
            EXPECT_EQ((stTailleImage{uint32_t(image->nLargeur()), uint32_t(image->nHauteur())}), size);
        }
    }
}

TEST(DatabaseService, FindsTheRecordsOfAnItemInTheOrderOfTheirFile) {
    const TempFolder folder;
    // The description lists the files that may be opened and holds the hash of the password, not
    // the password.
    folder.Write(u"d.vxd", R"({"files": ["F"], "password_sha256": ")" + devhost::Sha256("pw") + R"("})");
    // One record has no Nom and one spells it in small letters. N numbers the records in the order
    // of the file, which is how the results are told apart below.
    folder.Write(u"F.json", R"([{"Nom": "VXB", "N": "1"}, {"Nom": "VXA", "N": "2"}, {"N": "3"}, {"Nom": "VX", "N": "4"},
                                {"Nom": "VXA", "N": "5"}, {"Nom": "WX", "N": "6"}, {"Nom": "vxa", "N": "7"}])");
    EXPECT_EQ(devhost::DatabaseService().pOuvreAnalyse(folder.Path(u"d.vxd"), u"other"), nullptr);
    const auto database = devhost::DatabaseService().pOuvreAnalyse(folder.Path(u"d.vxd"), u"pw");
    ASSERT_NE(database, nullptr);
    // The password is asked for again for each file, even though the database is open. G is
    // refused because the description does not list it.
    EXPECT_FALSE(database->bOuvreFichier(folder.Path(), u"F", u"other"));
    EXPECT_FALSE(database->bOuvreFichier(folder.Path(), u"G", u"pw"));
    ASSERT_TRUE(database->bOuvreFichier(folder.Path(), u"F", u"pw"));

    struct Case {
        CTStringView file;
        CTStringView item;
        CTStringView value;
        ERecherche how;
        std::vector<CTString> numbers;
    };
    // Case counts: an exact VXA finds 2 and 5, but not the vxa of record 7. VX finds record 4
    // alone when exact and 1, 2, 4, 5 as a beginning, in file order and not sorted by name. A file
    // that was not opened gives no records, not a failure.
    const Case cases[] = {
        {u"F", u"Nom", u"VXA", ERecherche::Exacte, {u"2", u"5"}},
        {u"F", u"Nom", u"VX", ERecherche::Exacte, {u"4"}},
        {u"F", u"Nom", u"VX", ERecherche::CommencePar, {u"1", u"2", u"4", u"5"}},
        {u"F", u"Nom", u"", ERecherche::CommencePar, {u"1", u"2", u"4", u"5", u"6", u"7"}},
        {u"F", u"Nom", u"VXC", ERecherche::Exacte, {}},
        {u"F", u"Nom", u"VXAB", ERecherche::CommencePar, {}},
        {u"F", u"N", u"3", ERecherche::Exacte, {u"3"}},
        {u"F", u"Autre", u"", ERecherche::CommencePar, {}},
        {u"G", u"Nom", u"VXA", ERecherche::Exacte, {}},
    };
    for (const Case& search : cases) {
        std::vector<CTString> numbers;
        for (const CEnregistrement& record : database->Recherche(search.file, search.item, search.value, search.how)) {
            numbers.push_back(record.at(u"N"));
        }
        EXPECT_EQ(numbers, search.numbers) << sVersUtf8(search.item) << " " << sVersUtf8(search.value);
    }
}

TEST(LibraryAccess, CopiesAnElementOutOrCreatesNothing) {
    // The library is a folder whose name ends in .VXL, and old.gif lies beside it.
    TestIde test({{u"lib.VXL/Logo.gif", "GIF"}, {u"old.gif", "old"}});
    const TempFolder& folder = test.folder();
    CAccesVXL library;
    // Nothing can be extracted before a library is open.
    EXPECT_FALSE(library.bExtraitElement(u"logo.gif", vxjava::stLieu::HorsProjet(folder.Path(u"new.gif"))));
    EXPECT_FALSE(library.bOuvre(folder.Path(u"none.VXL")));
    ASSERT_TRUE(library.bOuvre(folder.Path(u"lib.VXL")));
    // A plain join of the paths would find old.gif one level up, so the refusal comes from the
    // name and not from a missing file.
    EXPECT_FALSE(library.bExtraitElement(u"../old.gif", vxjava::stLieu::HorsProjet(folder.Path(u"new.gif"))));
    // None of the refused calls may leave an empty or partial target behind.
    EXPECT_FALSE(folder.Has(u"new.gif"));
    // The name is found whatever its case, and an existing target is replaced.
    EXPECT_TRUE(library.bExtraitElement(u"logo.gif", vxjava::stLieu::HorsProjet(folder.Path(u"old.gif"))));
    EXPECT_EQ(folder.Read(u"old.gif"), "GIF");
}

TEST(Project, ListsItsElementsForThePlatform) {
    const TempFolder folder({{u"project.json", R"({"name": "P", "firstWindow": "ecran", "excluded": ["B"]})"},
                             {u"collections/B.zk", ""},
                             {u"collections/A.zk", ""},
                             {u"windows/Écran.json", "{}"},
                             {u"windows/Écran.zk", ""}});
    const devhost::Project project(folder.Path(), EModeHote::Android);
    // Sorted, although B was written first. B is listed even though it is excluded; being excluded
    // is a separate question, asked by bEstExclu.
    EXPECT_THAT(project.ListeElements(ETypeElement::Collection), ElementsAre(u"A", u"B"));
    // The .json and .zk of one window make a single element.
    EXPECT_THAT(project.ListeElements(ETypeElement::FenetreAndroid), ElementsAre(u"Écran"));
    // The description says "ecran"; the answer is spelt as the window's own file is.
    EXPECT_EQ(project.sGetPremiereFenetre(), u"Écran");
    EXPECT_TRUE(project.bEstExclu(u"b"));
    EXPECT_FALSE(project.bEstExclu(u"a"));
}

// The SDK folder that an Android project opens with, and the warning of what its run set aside.
std::pair<CTString, std::string> OpenedSdk(const TempFolder& project, const TempFolder& user) {
    std::ostringstream log;
    devhost::Ide ide({.project_folder = project.Path(), .mode = EModeHote::Android, .user_folder = user.Path()}, log);
    // The warning is kept by received() and must not also go to the log.
    EXPECT_EQ(log.str(), "");
    return {ide.project().pGetPlateforme()->sGetRepertoireSDK(), sVersUtf8(ide.received().Warning(u"P"))};
}

TEST(TargetPlatform, TakesAnSdkOfTheProjectOnlyWhenTheUserConfirmedIt) {
    // The project brings an SDK of its own, with just enough in it to be recognised.
    const TempFolder project({{u"sdk/tools/source.properties", "Pkg.Revision=22\n"}});
    const TempFolder user;
    const CTString own = sCheminComplet(InBuildTree(u"data/android-sdk")), bundled = project.Path(u"sdk");
    // The warning shows the resolved path, which can differ from the folder's own path when a link
    // lies on the way.
    const std::string real = sVersUtf8(sCheminReel(bundled));
    // The description becomes project.json and the memory becomes .vxhost/android.sdk, the two
    // places that can name an SDK. The third row shows that the description goes first: the memory
    // names the IDE's own SDK, yet the warning is about android.sdk. A folder that does not exist
    // is passed on as named, without a warning, and so is the IDE's own SDK.
    const struct {
        std::string description, memory;
        CTString sdk;
        const char* said;  // by the warning, of where the folder came from
    } cases[] = {
        {R"({"name": "P", "android": {"sdk": "sdk"}})", "", own, "android.sdk"},
        {R"({"name": "P"})", sVersUtf8(bundled), own, ".vxhost/android.sdk"},
        {R"({"name": "P", "android": {"sdk": "./sdk/"}})", sVersUtf8(own), own, "android.sdk"},
        {R"({"name": "P", "android": {"sdk": "missing"}})", "", project.Path(u"missing"), nullptr},
        {R"({"name": "P", "android": {"sdk": ")" + sVersUtf8(own) + R"(/"}})", "", own, nullptr},
        {R"({"name": "P"})", "", own, nullptr},
    };
    for (const auto& [description, memory, sdk, said] : cases) {
        SCOPED_TRACE(description + " " + memory);
        project.Write(u"project.json", description);
        if (!memory.empty()) project.Write(u".vxhost/android.sdk", memory);
        const auto [opened, warning] = OpenedSdk(project, user);
        EXPECT_EQ(opened, sdk);
        if (said) {
            EXPECT_THAT(warning, testing::HasSubstr(std::string("\n  ") + said + ": " + real + " (the IDE's own SDK <" +
                                                    sVersUtf8(own) + "> builds"));
            EXPECT_THAT(warning, testing::HasSubstr("comes from another machine"));
            EXPECT_THAT(warning, testing::EndsWith("\nTo use them, confirm them for this user: vxhost confirm P"));
            // Setting a folder aside must not rewrite what the project remembers, or a later
            // confirmation would have nothing to apply to.
            if (!memory.empty()) {
                EXPECT_EQ(project.Read(u".vxhost/android.sdk"), memory);
            }
        } else {
            EXPECT_EQ(warning, "");
        }
        // A row without a memory must not find the one left by an earlier row.
        bSupprimeRepertoire(vxjava::stLieu::HorsProjet(project.Path(u".vxhost")));
    }

    // What the wizard chooses is confirmed for this user, and only for them, wherever the project names it.
    project.Write(u"project.json", R"({"name": "P", "android": {"sdk": "sdk"}})");
    {
        // The scope ends this run before the next ones open the same project.
        std::ostringstream log;
        devhost::Ide ide({.project_folder = project.Path(), .mode = EModeHote::Android, .user_folder = user.Path()},
                         log);
        // Chosen with a final slash while the description says "sdk": the confirmation must hold
        // for the folder, not for one spelling of it.
        ide.project().pGetPlateforme()->FixeRepertoireSDK(bundled + u"/");
    }
    EXPECT_EQ(OpenedSdk(project, user), std::pair(bundled, std::string()));
    // A fresh user folder stands for another user, who has confirmed nothing.
    EXPECT_EQ(OpenedSdk(project, TempFolder()).first, own);
    project.Write(u"project.json", R"({"name": "P"})");
    EXPECT_EQ(OpenedSdk(project, user), std::pair(bundled + u"/", std::string()));  // its last choice

    // Confirmations that cannot be read confirm nothing, and the warning says why.
    const TempFolder unreadable({{u"VXJava/Confirmations.txt/x", ""}});
    // In this user folder Confirmations.txt is a directory, so reading it as a file fails. The
    // project still remembers the bundled SDK, which therefore falls back to the IDE's own.
    const auto [opened, warning] = OpenedSdk(project, unreadable);
    EXPECT_EQ(opened, own);
    EXPECT_THAT(warning, testing::HasSubstr("since this user's confirmations cannot be read ("));
}

// Files to pack that lie outside the project, by their path or through a link, wait for the user's confirmation;
// the store keeps them meanwhile. One that does not exist yet is outside all the same.
TEST(FileStore, HidesFromTheModuleWhatIsOutsideTheProjectUntilTheUserConfirmsIt) {
    const TempFolder outside({{u"secret.txt", "s"}, {u"chosen.txt", "c"}});
    const TempFolder project({{u"files/help.txt", "h"}});
    // The link's path lies in the project but its target does not, and the target decides.
    std::filesystem::create_symlink(sVersUtf8(outside.Path(u"secret.txt")), sVersUtf8(project.Path(u"files/link.txt")));
    // Four entries: one inside, one through the link, the same secret by its full path, and one
    // that does not exist.
    project.Write(u"project.json", R"({"name": "P", "android": {"files": [
        {"path": "files/help.txt"}, {"path": "files/link.txt"}, {"path": ")" +
                                       sVersUtf8(outside.Path(u"secret.txt")) + R"("}, {"path": ")" +
                                       sVersUtf8(outside.Path(u"missing.txt")) + R"("}]}})");
    const TempFolder user;
    // Each call is a new run on the same project, so the only things that carry over are what was
    // saved in the project and in the given user folder.
    const auto Open = [&](const TempFolder& who) {
        return std::make_unique<devhost::Ide>(
            devhost::IdeOptions{
                .project_folder = project.Path(), .mode = EModeHote::Android, .user_folder = who.Path()},
            std::cerr);
    };
    {
        const auto ide = Open(user);
        devhost::FileStore& store = ide->FichiersProjet();
        // The three others are hidden by every route: the list, the question whether a file is
        // included, and its properties.
        EXPECT_THAT(store.ListeFichiers(), ElementsAre(project.Path(u"files/help.txt")));
        EXPECT_FALSE(store.bEstInclus(outside.Path(u"secret.txt")));
        EXPECT_EQ(store.sLitProprietes(project.Path(u"files/link.txt")), "");
        const std::string warning = sVersUtf8(ide->received().Warning(u"P"));
        // Named by its resolved target, so the user sees which file is really meant and not the
        // link.
        EXPECT_THAT(warning,
                    testing::HasSubstr("\n  android.files: " + sVersUtf8(sCheminReel(outside.Path(u"secret.txt"))) +
                                       " (left out of the package)"));
        EXPECT_THAT(warning, testing::HasSubstr("\n  android.files: " + sVersUtf8(outside.Path(u"missing.txt"))));
        // One line break for the secret, one for the missing file and one before the closing
        // advice make 3; listing the link apart would make 4.
        EXPECT_EQ(std::ranges::count(warning, '\n'), 3) << warning;  // the link and the path are one file

        // What the wizard adds is the user's choice, and the store saves the list whole.
        store.AjouteFichier(outside.Path(u"chosen.txt"));
        store.FixeInclusion(outside.Path(u"chosen.txt"), true);
        // Leaving a file out of the package does not take it off the list, as the next run shows.
        store.FixeInclusion(project.Path(u"files/help.txt"), false);
        store.Save();
    }
    const auto again = Open(user);
    // chosen.txt lies outside too, but this user added it through the store, and that counts as
    // the confirmation.
    EXPECT_THAT(again->FichiersProjet().ListeFichiers(),
                ElementsAre(project.Path(u"files/help.txt"), outside.Path(u"chosen.txt")));
    // Saving moved the list to the project's memory, hidden entries included, so the warning now
    // names that file as their source.
    EXPECT_THAT(sVersUtf8(again->received().Warning(u"P")), testing::HasSubstr("  .vxhost/android.files: "));

    again->received().ConfirmAll();
    // help.txt, the link, the secret, the missing file and chosen.txt: 5, so saving lost none of
    // the entries that were hidden at the time.
    EXPECT_EQ(Open(user)->FichiersProjet().ListeFichiers().size(), 5u);
    // For another user just help.txt remains; even chosen.txt was confirmed for the first user
    // alone.
    EXPECT_EQ(Open(TempFolder())->FichiersProjet().ListeFichiers().size(), 1u);
}

TEST(Project, KeepsEachPlatformsSettings) {
    TestIde test;
    devhost::StoredSettings settings(test.ide().project(), EPlateforme::Java);
    // Saving settings that hold nothing must not create the folder in the project.
    settings.Save();
    EXPECT_FALSE(test.folder().Has(u".vxhost"));
    settings.stream()->EcritU32(7);
    settings.Save();
    // A new object reads the value back from the project, not from the memory of the first one.
    EXPECT_EQ(devhost::StoredSettings(test.ide().project(), EPlateforme::Java).stream()->nLitU32(), 7u);
    // What was saved for Java must not appear under Android.
    EXPECT_TRUE(devhost::StoredSettings(test.ide().project(), EPlateforme::Android).stream()->bEstVide());
}

}  // namespace
}  // namespace vxjava

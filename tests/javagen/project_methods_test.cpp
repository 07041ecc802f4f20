/*
 * Compares the Java text written for language formats and for declared resources with the expected
 * lines. Helpers run the generator on a few entries and cut away what encloses the result, which
 * keeps the expectations short. On the desktop a resource is named by its file, on Android by its
 * identifier, and there a file that cannot be found is left out.
 */
#include <filesystem>

#include "javagen/files/android_resources.h"
#include "javagen/files/generated_file.h"
#include "javagen/project/declared_resources.h"
#include "javagen/project/locale_formats.h"
#include "support/text/conversions.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

using testing::Not;

// Line ends are removed so that a whole method can be compared as one string.
CTString Formats(const std::vector<stInfoLangue>& languages) {
    CTexteCode java(/*bIndentation=*/false);
    GenereFormatsMasques(java, languages, /*bCommentaires=*/false);
    return sRemplace(java.sTexte(), kFinLigne, u"");
}

TEST(LocaleFormats, AreWrittenOnlyWhereALanguageHasItsOwn) {
    EXPECT_EQ(Formats({{}}), u"");
    EXPECT_EQ(Formats({{.sMasqueHeure = u"HH\"h\""}}), uR"(public String getFormatMasqueHeure(){return "HH\"h\"";})");

    // With three languages, getString gets three choices in their order. A language without its
    // own date gets JJ/MM/AAAA, while a month or monetary separator that is not set becomes null.
    // A monetary format does not bring a method for ordinary numbers.
    const CTString java =
        Formats({{}, {.Monetaire = stFormatNombre{u" ", u",", u"€"}}, {.Date = stFormatDate{u"M/J", u"Mon", u"Jan"}}});
    EXPECT_THAT(java,
                HasText(uR"(MasqueDate(){return VXChaineMultilangue.getString("JJ/MM/AAAA", "JJ/MM/AAAA", "M/J");})"));
    EXPECT_THAT(java, HasText(uR"(getMoisAnnee(){return VXChaineMultilangue.getString(null, null, "Jan");})"));
    EXPECT_THAT(java, HasText(uR"(DecimaleMonetaire(){return VXChaineMultilangue.getString(null, ",", null);})"));
    EXPECT_THAT(java, Not(HasText(u"getSeparateurDecimale(")));
}

CTString Declarations(const CDependanceBase& entry, MasqueCibles targets, const CRacineProjet* root = nullptr) {
    CTexteCode java(/*bIndentation=*/false);
    GenereDeclarerRessources(java, std::array{&entry}, targets,
                             [&](CTStringView path) { return root ? stLieu(*root, path) : stLieu::HorsProjet(path); });
    const auto lines = DecoupeLignes(java.sTexte());
    // Drops the first two lines and the last one, which enclose the declarations. Exactly three
    // lines therefore give an empty text, as for an entry that declares nothing.
    return sJoint(std::span(lines).subspan(2, lines.size() - 3), u"\n");
}

TEST(DeclaredResources, DesktopNamesTheAssociatedFiles) {
    EXPECT_EQ(
        Declarations(CDependanceFichier(u"C:\\a\\Logo.png", u"logo_1.png", {1, kDependanceAssociee}), kCibleBureau),
        uR"(ajouterFichierAssocie("C:\\a\\Logo.png","logo_1.png");)");
    EXPECT_EQ(Declarations(CDependanceFichier(u"a.xdd", u"a.xdd", {0, kDependanceEmbarquee}), kCibleBureau), u"");
}

TEST(DeclaredResources, AndroidNamesEveryVariantAndChild) {
    CDependanceMemoire image(u"Ok.png", u"ok_1.png", {kRessourceImage, kDependanceElement}, "bytes");
    image.AjouteParametre({.nNbEtats = 5});
    image.AjouteParametre({.nModeDecoupe = 1});
    EXPECT_EQ(Declarations(image, kCiblesAndroid),
              u"ajouterFichierAssocie(\"Ok.png?E5\",R.drawable.ok_1_selector, \"\");\n"
              u"ajouterFichierAssocie(\"Ok.png?_1NP\",R.drawable.ok_1_np1, \"\");");

    const CTString present = InSourceTree(u"README.md");
    CDependanceMultiple group(u"Notice", u"notice.md", {kRessourceBrute, kDependanceElement | kDependanceParNom});
    group.AjouteFichier(u"/no/such/file.md", u"raw");
    group.AjouteFichier(present, u"raw-fr");
    // The three names lead to one identifier, since the folder raw-fr does not appear in it. The
    // path that does not exist gets no line.
    EXPECT_EQ(Declarations(group, kCiblesAndroid), Formate(u"ajouterFichierAssocie(\"Notice\",R.raw.notice, \"\");\n"
                                                           u"ajouterFichierAssocie(\"README.md\",R.raw.notice, \"\");\n"
                                                           u"ajouterFichierAssocie(\"{0}\",R.raw.notice, \"\");",
                                                           present));
}

// A file of the project is looked for as the run reaches it: through the root, where a link leads nowhere.
TEST(DeclaredResources, AndroidLeavesOutAFileOfTheProjectThatIsALinkNow) {
    const TempFolder project({{u"kept.md", "x"}});
    // The link's target exists, so a check that follows links would find the file. The entry is
    // left out because the path is looked up through the root.
    std::filesystem::create_symlink(sVersUtf8(InSourceTree(u"README.md")), sVersUtf8(project.Path(u"linked.md")));
    CRacineProjet root;
    ASSERT_EQ(root.nOuvre(project.Path()), 0);
    // Without kDependanceParNom, Notice and the bare file name are not declared, so the full path
    // of kept.md is the one line left.
    CDependanceMultiple group(u"Notice", u"notice.md", {kRessourceBrute, kDependanceElement});
    group.AjouteFichier(project.Path(u"linked.md"), u"raw");
    group.AjouteFichier(project.Path(u"kept.md"), u"raw-fr");
    EXPECT_EQ(Declarations(group, kCiblesAndroid, &root),
              Formate(u"ajouterFichierAssocie(\"{0}\",R.raw.notice, \"\");", project.Path(u"kept.md")));
}

}  // namespace
}  // namespace vxjava

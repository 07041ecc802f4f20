/*
 * Checks the path helpers on Windows and slash paths given as text, which need not exist. Tables
 * pair inputs with expected results, and loops run the rows through the helper. Relative paths are
 * also turned back into absolute ones, which ties the two conversions to each other.
 */
#include "support/files/path.h"

#include "tests/harness/printers.h"

namespace vxjava {
namespace {

TEST(Path, SplitsIntoRootFolderNameAndExtension) {
    // The bars show where each part ends: in a.b.c only the last dot starts the extension, and
    // .profile is all extension.
    const std::pair<CTStringView, CTStringView> cases[] = {
        {uR"(C:\dir\sub\file.txt)", uR"(C:|\dir\sub\|file|.txt)"},
        {uR"(\\srv\share\a.b.c)", uR"(\\srv\share|\|a.b|.c)"},
        {uR"(\\server\share)", uR"(\\server\share|||)"},
        {uR"(\\server)", uR"(|\\|server|)"},
        {u"/a.d/file.", u"|/a.d/|file|."},
        {u".profile", u"|||.profile"},
    };
    for (const auto& [path, expected] : cases) {
        const auto [root, folder, name, extension] = DecoupeChemin(path);
        EXPECT_EQ(Formate(u"{0}|{1}|{2}|{3}", root, folder, name, extension), expected);
    }
    EXPECT_EQ(sFichierDe(CTString(300, u'd') + u"/f.txt"), u"f.txt");
}

TEST(Path, JoinsAndNormalises) {
    EXPECT_EQ(ConstruitChemin(u"C:", u"f", u"txt"), uR"(C:\f.txt)");
    EXPECT_EQ(sJointChemin(uR"(C:\a)", u"b/c"), uR"(C:\a\b\c)");
    EXPECT_EQ(sJointChemin(u"/a/", uR"(\b\c)"), u"/a/b/c");
    // The first ".." drops b, the second a, and the third finds only the root and changes nothing,
    // which leaves c.
    EXPECT_EQ(sCheminComplet(uR"(/a/./b\..\..\..\c/)"), u"/c");
    for (const auto path : {u"C:x", u"\\x", u"/x", u"share:"}) EXPECT_FALSE(bEstCheminRelatif(path));
    for (const auto path : {u"x\\y", u""}) EXPECT_TRUE(bEstCheminRelatif(path));
}

TEST(Path, GoesRelativeAndBack) {
    // Whole names are compared, so /ab is not below /a, and slash paths tell b from B.
    const std::tuple<CTStringView, CTStringView, CTStringView> cases[] = {
        {uR"(C:\a\b)", uR"(C:\a\c\f.txt)", uR"(..\c\f.txt)"},
        {uR"(C:\a)", uR"(C:\a\f.txt)", uR"(.\f.txt)"},
        {uR"(C:\a\b\)", uR"(C:\x)", uR"(..\..\x)"},
        {u"/a/b", u"/a/B/f", uR"(..\B/f)"},
        {u"/a", u"/ab/", uR"(..\ab/)"},
    };
    for (const auto& [base, absolute, relative] : cases) {
        CTString result;
        EXPECT_TRUE(bCheminRelatif(base, absolute, result));
        EXPECT_EQ(result, relative);
        EXPECT_TRUE(bCheminAbsolu(base, relative, result));
        EXPECT_EQ(result, absolute);
    }
    CTString result;
    // What follows the base stays as the caller wrote it: its case, its separators and its dots.
    const std::tuple<CTStringView, CTStringView, CTStringView> kept[] = {
        {uR"(c:\a\)", uR"(C:\A\Sub/File.TXT)", uR"(.\Sub/File.TXT)"},
        {uR"(C:\a\b)", uR"(C:\A\c\\x\..\f)", uR"(..\c\\x\..\f)"},
        {u"/a", u"/a/b/../c", u".\\b/../c"},
    };
    for (const auto& [base, absolute, relative] : kept) {
        EXPECT_TRUE(bCheminRelatif(base, absolute, result));
        EXPECT_EQ(result, relative);
    }
    EXPECT_FALSE(bCheminRelatif(uR"(C:\a)", uR"(D:\f.txt)", result));
    // The joined path would exceed kLongueurMaxChemin, so the call must fail.
    EXPECT_FALSE(bCheminAbsolu(u"/a", u".\\" + CTString(kLongueurMaxChemin, u'x'), result));
    // Without a leading dot part the path comes back unchanged, and the call still succeeds.
    EXPECT_TRUE(bCheminAbsolu(u"/a", uR"(sub\x)", result));
    EXPECT_EQ(result, uR"(sub\x)");
}

}  // namespace
}  // namespace vxjava

// A value that a tool would refuse, or misread, is refused at its place before an export begins; an image that ships
// must decode. Real vxhost processes, and the real tools on the side of the values that they take.
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "tests/harness/images.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::HasSubstr;
using testing::Not;

// Cases append the escaped form of the character that they plant: \x00, \x1B, \n or \r.
constexpr std::string_view kControlRule = "Le texte contient le caractère de contrôle ";

struct RefusedValue {
    const char* description;  // project.json
    const char* target;
    // The JSON path of the refused value, then the start of the message. It is matched as a
    // substring, so a case may stop early, as "Le code de version 0 " does.
    std::string place_and_rule;
};

TEST(ValuesThatReachATool, AreRefusedAtTheirPlaceBeforeAnExportBegins) {
    const RefusedValue cases[] = {
        {R"({"name": "Hello", "android": {"package": "com.a\u0000.b"}})", "android",
         "/android/package: " + std::string(kControlRule) + "\\x00"},
        {R"({"name": "Hello", "android": {"package": "com.int.b"}})", "android",
         "/android/package: L'identifiant 'int' est un mot réservé de Java"},
        {R"({"name": "Hello", "android": {"package": "org.example.true"}})", "android",
         "/android/package: L'identifiant 'true' est un mot réservé de Java"},
        {R"({"name": "Hello", "android": {"package": "com..a"}})", "android",
         "/android/package: Le package contient un identifiant vide"},
        {R"({"name": "Hello", "android": {"package": "com.a."}})", "android",
         "/android/package: Le package contient un identifiant vide"},
        {R"({"name": "Hello", "android": {"package": "com.a\u202Eb"}})", "android",
         "/android/package: Le caractère '\\u202E' n'est pas autorisé"},
        {R"({"name": "Hello", "android": {"name": "a\u0000b"}})", "android",
         "/android/name: " + std::string(kControlRule) + "\\x00"},
        {R"({"name": "Hello", "android": {"name": {"1": "Salut", "2": "a\u001Bb"}}})", "android",
         "/android/name/2: " + std::string(kControlRule) + "\\x1B"},
        {R"({"name": "Hello", "android": {"permissions": ["VIBRATE\u0000x"]}})", "android",
         "/android/permissions/0: " + std::string(kControlRule) + "\\x00"},
        {R"({"name": "Hello", "android": {"versionCode": -5}})", "android",
         "/android/versionCode: Le code de version -5 n'est pas un nombre entier de 1 à 2100000000"},
        {R"({"name": "Hello", "android": {"versionCode": 0}})", "android",
         "/android/versionCode: Le code de version 0 "},
        {R"({"name": "Hello", "android": {"versionCode": 2100000001}})", "android",
         "/android/versionCode: Le code de version 2100000001 "},
        {R"({"name": "Hello", "languages": [1, -1], "android": {}})", "android",
         "/languages/1: expected the number of a language"},
        {R"({"name": "Hello", "android": {"platform": "Android 4.4.2\n"}})", "android",
         "/android/platform: " + std::string(kControlRule) + "\\n"},
        {R"({"name": "Hello", "android": {"signing": {"keyStore": "key.jks", "alias": "mine\u0000-v"}}})", "android",
         "/android/signing/alias: " + std::string(kControlRule) + "\\x00"},
        {R"({"name": "He\u0000llo"})", "application", "/name: expected a name that a file can have"},
        {R"({"name": "Hello", "version": "1.0\r\nMain-Class: Other"})", "application",
         "/version: " + std::string(kControlRule) + "\\r"},
    };
    for (const RefusedValue& value : cases) {
        SCOPED_TRACE(value.description);
        // A new folder for each case: what one export left would otherwise fail the check for
        // leftovers in the next.
        const TempFolder folder({{u"app/project.json", value.description}, {u"app/project.zk", "Trace(42)"}});
        const Outcome outcome = Vxhost({u"export", folder.Path(u"app"), u"--target", sDepuisUtf8(value.target)},
                                       {{u"VX_STORE_PASSWORD", u"sesame-1"}});
        EXPECT_EQ(outcome.status, 2) << outcome;
        EXPECT_THAT(outcome.output, HasSubstr("project.json: " + value.place_and_rule));
        // Nothing of an export: no lock, no work folder, no result, no settings.
        for (const auto* made : {u"app/Android.lock", u"app/Java.lock", u"app/Exe", u"app/.vxhost"}) {
            EXPECT_FALSE(folder.Has(made)) << sVersUtf8(made);
        }
    }
}

// aapt and javac judge the values at the limits; the build after adds 1 to the code, and is refused from the stored
// settings, before any tool replaces the package.
TEST(ValuesThatReachATool, AtTheirLimitsBuildAndOneBeyondIsRefusedFromTheStoredSettings) {
    // Both package parts come close to a Java keyword without being refused: "int_" differs from
    // "int" by its underscore, and "record" is reserved only in certain contexts. The version code
    // is the highest that the rule admits.
    const TempFolder folder({
        {u"app/project.json",
         R"({"name": "Hello", "android": {"package": "org.int_.record", "versionCode": 2100000000}})"},
        {u"app/project.zk", "Trace(42)"},
    });
    // The same command serves both builds, and project.json is not touched between them: only what
    // the first build stored can make the second one differ.
    const auto Export = [&] { return Vxhost({u"export", folder.Path(u"app"), u"--target", u"android"}); };
    const Outcome first = Export();
    ASSERT_EQ(first.status, 0) << first;
    // The real aapt reads the values back from the archive, which shows that they reached it
    // unchanged.
    const Outcome badging = RunProgram(InBuildTree(u"data/android-sdk/build-tools/19.1.0/aapt"),
                                       {u"dump", u"badging", folder.Path(u"app/Exe/Hello.apk")});
    EXPECT_THAT(badging.output, HasSubstr("package: name='org.int_.record' versionCode='2100000000'")) << badging;

    // Kept before the second export, to be compared byte for byte after it.
    const std::string package = folder.Read(u"app/Exe/Hello.apk");
    const Outcome next = Export();
    EXPECT_EQ(next.status, 2) << next;
    // The message names a setting, not a place in project.json, where the code is still
    // 2100000000: the refused 2100000001 is the stored value plus 1.
    EXPECT_THAT(next.output, HasSubstr("La valeur <2100000001> du paramètre « Code de version » n'est pas admise. Le "
                                       "code de version 2100000001 n'est pas un nombre entier de 1 à 2100000000"));
    // EXPECT_TRUE on the comparison, rather than EXPECT_EQ, keeps two whole archives out of the
    // failure message.
    EXPECT_TRUE(folder.Read(u"app/Exe/Hello.apk") == package) << "the package was replaced";
}

// The first half of a good image of each format.
std::string Broken(const std::string& image) {
    // The start of the file stays, and with it the signature that tells the format; what is lost
    // is the end of the data.
    return image.substr(0, image.size() / 2);
}

// folder_ is declared last but is built before the constructor's body runs, so the images are
// added to a project that already exists. GoogleTest makes a new fixture for each test, so a test
// may overwrite these files freely.
class PicturesThatShip : public testing::Test {
protected:
    PicturesThatShip() {
        for (const auto& [name, bytes] : Images()) folder_.Write(Concatene(u"app/images/", name), bytes);
    }

    // The names must match those in W.json below: an image that no control shows would not test
    // what the export does with a shown one. Each call reads the files again, so callers get good
    // bytes whatever was written in the project.
    static Files Images() {
        return {
            {u"badge.jpg", Data(u"Java_BG.jpg")}, {u"badge.gif", Data(u"Java.gif")}, {u"badge.bmp", PlainBmp(24, 16)}};
    }

    static std::string Data(CTStringView name) {
        std::string bytes;
        // An ASSERT cannot be used in a function that returns a value; a failed read is recorded
        // here and the test goes on.
        EXPECT_TRUE(bChargeFichierBinaire(
            vxjava::stLieu::HorsProjet(InSourceTree(Concatene(u"devhost/data/VXJava.VXL/", name))), bytes,
            EGenreFichier::Ordinaire));
        return bytes;
    }

    Outcome Export(CTStringView target) {
        return Vxhost({u"export", folder_.Path(u"app"), u"--target", CTString(target)});
    }

    TempFolder folder_{{
        {u"app/project.json", R"({"name": "Pictures", "firstWindow": "W", "android": {}})"},
        {u"app/project.zk", "Trace(42)"},
        {u"app/windows/W.zk", ""},
        {u"app/windows/W.json", R"({"width": 200, "height": 100, "controls": [
            {"kind": "image", "name": "JPG", "x": 0, "y": 0, "width": 24, "height": 16, "image": "images/badge.jpg"},
            {"kind": "image", "name": "GIF", "x": 30, "y": 0, "width": 24, "height": 16, "image": "images/badge.gif"},
            {"kind": "image", "name": "BMP", "x": 60, "y": 0, "width": 24, "height": 16, "image": "images/badge.bmp"}
        ]})"},
    }};
};

TEST_F(PicturesThatShip, ThatDoNotDecodeAreRefusedByNameOnBothTargets) {
    for (const CTStringView target : {u"application", u"android"}) {
        SCOPED_TRACE(sVersUtf8(target));
        // The intact project must export first on each target; otherwise a later status 2 could
        // have a cause other than the broken image.
        const Outcome whole = Export(target);
        ASSERT_EQ(whole.status, 0) << whole;
        for (const auto& [name, bytes] : Images()) {
            SCOPED_TRACE(sVersUtf8(name));
            // One image is broken at a time, and the message must hold the full path that Write
            // returns, so the refusal has to name the right file among three.
            const CTString path = folder_.Write(Concatene(u"app/images/", name), Broken(bytes));
            const Outcome broken = Export(target);
            EXPECT_EQ(broken.status, 2) << broken;
            EXPECT_THAT(broken.output, HasSubstr(sVersUtf8(Formate(u"Impossible de lire l'image <{0}>.", path))));
            // Put back, so that the next image is the only broken one and the second target starts
            // from a good project.
            folder_.Write(Concatene(u"app/images/", name), bytes);
        }
    }
}

// A PNG's signature and header, whatever follows: the size that it declares, and no image data that decodes.
std::string PngHeader(std::uint32_t width, std::uint32_t height, std::size_t size) {
    // The length is given because the literal holds NUL bytes: four bytes for the chunk's length,
    // 13, then the four letters of its type.
    std::string bytes = "\x89PNG\r\n\x1A\n" + std::string("\0\0\0\x0DIHDR", 8);
    for (const std::uint32_t side : {width, height}) {
        // PNG stores sizes with the high byte first: 5000 is 0x1388 and gives 00 13 88 after a
        // first 00.
        for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(side >> shift & 0xFF);
    }
    // Bit depth 8, colour type 2 (RGB), then zero for compression, filter and interlace.
    bytes += std::string("\x08\x02\0\0\0", 5);
    // The bytes so far number 8 + 8 + 8 + 5 = 29, so a smaller size would cut the header. The
    // filler also stands where the chunk's checksum belongs.
    bytes.resize(size, 'x');
    return bytes;
}

// Writes two 16-bit sides with the low byte first, as GIF does: 5000 becomes 88 13. A side above
// 65535 does not fit. A GIF holds them at offset 6, after its six-letter signature.
std::string WithSides(std::string image, std::size_t at, std::uint32_t width, std::uint32_t height) {
    image.replace(at, 4, std::string{char(width & 0xFF), char(width >> 8), char(height & 0xFF), char(height >> 8)});
    return image;
}

// An image is known by what it holds, not by its name, and is decoded whatever size it claims: what claims more than
// a window shows, what claims to be an image and is not one, and what its name misnames are refused on the desktop as
// on Android, before any tool, each by the message that names the file.
TEST_F(PicturesThatShip, AreKnownByTheirContentAndRefusedAlikeOnBothTargets) {
    std::string huge_bmp = PlainBmp(24, 16);
    // A BMP holds its width at offset 18 and its height at 22, four bytes each, low byte first: 00
    // 20 00 00 is 0x2000.
    for (int i = 0; i < 4; ++i) huge_bmp[18 + i] = huge_bmp[22 + i] = "\0\x20\0\0"[i];  // 8192 × 8192
    // Far fewer bytes than such an image needs: the expected message must come from the declared
    // size, not from the length of the file.
    huge_bmp.resize(100);
    // File name, content, and the part of the message that must appear. A part that begins with
    // ">" follows the closing mark of the path, so it ties the reason to a named file.
    const std::tuple<CTString, std::string, std::string> cases[] = {
        {u"deep.png", PngHeader(5000, 5000, 4000), "> mesure 5000 × 5000 pixels"},
        {u"tiny.png", PngHeader(8192, 8192, 100), "> mesure 8192 × 8192 pixels"},
        {u"tiny.bmp", huge_bmp, "> mesure 8192 × 8192 pixels"},
        {u"wide.gif", WithSides(Data(u"Java.gif"), 6, 5000, 5000), "> mesure 5000 × 5000 pixels"},
        {u"notes.txt", PngHeader(16, 16, 200), "Impossible de lire l'image <"},
        {u"photo.png", Data(u"Java_BG.jpg"),
         "> porte le nom d'une image PNG, mais son contenu est celui d'une image JPEG"},
        {u"words.png", "nothing of an image", "Impossible de lire l'image <"},
        {u"a\u202Egnp.jpg", Broken(Data(u"Java_BG.jpg")), "a\\u202Egnp.jpg>."},
        // A path longer than a message shows is cut.
        {CTString(240, u'l') + u".png", "nothing of an image", "llll\xE2\x80\xA6 ("},
    };
    for (const auto& [name, bytes, message] : cases) {
        SCOPED_TRACE(sVersUtf8(name));
        folder_.Write(Concatene(u"app/images/", name), bytes);
        // This window replaces the one with three images, so the case's image is the only one it
        // shows. The name goes into the JSON as it is, which holds as long as no case uses a quote
        // or a backslash.
        folder_.Write(u"app/windows/W.json", R"({"width": 200, "height": 100, "controls": [
            {"kind": "image", "name": "IMG", "x": 0, "y": 0, "width": 24, "height": 16, "image": "images/)" +
                                                 sVersUtf8(name) + R"("}]})");
        for (const CTStringView target : {u"application", u"android"}) {
            SCOPED_TRACE(sVersUtf8(target));
            const Outcome refused = Export(target);
            EXPECT_EQ(refused.status, 2) << refused;
            EXPECT_THAT(refused.output, HasSubstr(message));
        }
    }
}

TEST_F(PicturesThatShip, AnAndroidIconThatDoesNotDecodeIsRefusedByName) {
    // Only the icon is broken; the fixture's badge.jpg stays whole.
    const CTString icon = folder_.Write(u"app/images/icon.jpg", Broken(Images().at(u"badge.jpg")));
    // The new description names no first window and gives the icon as its only image.
    folder_.Write(u"app/project.json", R"({"name": "Pictures", "android": {"icon": "images/icon.jpg"}})");
    const Outcome outcome = Export(u"android");
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.output, HasSubstr(sVersUtf8(Formate(u"Impossible de lire l'image <{0}>.", icon))));
    // The refusal must come from the export's own check, not from a failure reported by the
    // packaging tool.
    EXPECT_THAT(outcome.output, Not(HasSubstr("aapt")));
}

}  // namespace
}  // namespace vxjava

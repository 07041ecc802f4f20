// The size that an image declares, read from its header alone, and the largest that the module hands on.
#include "support/files/image_size.h"

#include <sys/stat.h>

#include "support/files/path.h"
#include "tests/harness/bytes.h"
#include "tests/harness/images.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::string_literals;

const std::string kPngSignature = Hex("89 50 4E 47 0D 0A 1A 0A");
const std::string kBmpFile = "BM" + std::string(12, '\x11');  // file size, reserved words and offset

// Each header ends where its size does, so that anything shorter says nothing.
struct Case {
    const char* what;
    std::string header;
    stTailleImage size;
};

std::vector<Case> Headers() {
    return {
        {"PNG", kPngSignature + Hex("00 00 00 0D 49 48 44 52 00 00 3E 80 00 00 3E 81"), {16000, 16001}},
        {"GIF", "GIF89a" + Hex("80 3E 10 00"), {16000, 16}},
        {"old GIF", "GIF87a" + Hex("01 00 FF FF"), {1, 65535}},
        {"BMP, top-down", kBmpFile + Hex("28 00 00 00 03 00 00 00 E0 B1 FF FF"), {3, 20000}},
        {"BMP, bottom-up, version 5", kBmpFile + Hex("7C 00 00 00 00 40 00 00 01 40 00 00"), {16384, 16385}},
        {"BMP of OS/2", kBmpFile + Hex("0C 00 00 00 40 00 20 00"), {64, 32}},
        // A fill byte, and a table of codes whose marker lies among those of frames, before a progressive frame.
        {"JPEG",
         Hex("FF D8 FF E0 00 06 4A 46 49 46 FF FF E1 00 02 FF C4 00 04 00 00 FF C2 00 0B 08 01 E0 02 80"),
         {640, 480}},
    };
}

TEST(ImageSize, IsReadFromTheHeaderOfEachFormat) {
    for (const auto& [what, header, size] : Headers()) {
        SCOPED_TRACE(what);
        EXPECT_EQ(TailleDeclareeImage(header), size);
        for (const std::string& prefix : Truncations(header)) EXPECT_EQ(TailleDeclareeImage(prefix), std::nullopt);
    }
    EXPECT_EQ(TailleDeclareeImage(PlainPng(300, 7)), (stTailleImage{300, 7}));

    for (const std::string& other : {
             "RIFF\x10\x00\x00\x00WEBPVP8 "s,
             kPngSignature + Hex("00 00 00 0D 43 67 42 49 00 00 3E 80 00 00 3E 80"),  // no IHDR first
             kBmpFile + Hex("04 00 00 00 40 00 20 00 40 00 20 00"),                   // a header of no known size
             Hex("FF D8 FF DA 00 02 FF C0 00 0B 08 01 E0 02 80 00 00"),               // image data before any frame
             Hex("FF D8 FF E0 00 00 FF C0 00 0B 08 01 E0 02 80 00 00"),               // a length that moves nowhere
             Hex("FF D8 00 C0 00 0B 08 01 E0 02 80 00 00"),                           // no marker
         }) {
        EXPECT_EQ(TailleDeclareeImage(other), std::nullopt) << testing::PrintToString(other);
    }
}

// What a file is comes from its first bytes, even when the header past them is broken; a text that starts with the
// two letters of a BMP is not one.
TEST(ImageFormat, IsKnownByTheSignatureAndNamedByTheExtension) {
    const std::pair<std::string, std::optional<EFormatImage>> contents[] = {
        {kPngSignature + "broken", EFormatImage::PNG},
        {"GIF87a", EFormatImage::GIF},
        {Hex("FF D8 FF"), EFormatImage::JPEG},
        {kBmpFile + Hex("28 00 00 00"), EFormatImage::BMP},
        {kBmpFile + Hex("0C 00 00 00"), EFormatImage::BMP},
        {"BMW and other cars, a list of them", std::nullopt},
        {kPngSignature.substr(0, 7), std::nullopt},
        {Hex("FF D8 00"), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [content, format] : contents) {
        EXPECT_EQ(FormatImage(content), format) << testing::PrintToString(content);
    }
    EXPECT_EQ(FormatNomImage(u"a/b.PNG"), EFormatImage::PNG);
    EXPECT_EQ(FormatNomImage(u"b.jpe"), EFormatImage::JPEG);
    EXPECT_EQ(FormatNomImage(u"b.png.txt"), std::nullopt);
    EXPECT_EQ(FormatNomImage(u"png"), std::nullopt);
    EXPECT_EQ(sNomFormatImage(EFormatImage::BMP), u"BMP");
}

TEST(ImageSize, OfAFileReadsOnlyWhatTheHeadersNeed) {
    const TempFolder folder;
    const Case jpeg = Headers().back();
    // Segments that the reader leaps over, far beyond any header that would be read whole.
    std::string file = Hex("FF D8");
    for (int i = 0; i < 100; ++i) file += Hex("FF E2 FF FF") + std::string(0xFFFD, '\0');
    file += jpeg.header.substr(2);
    EXPECT_EQ(TailleDeclareeFichierImage(stLieu::HorsProjet(folder.Write(u"big.jpg", file))), jpeg.size);
    EXPECT_EQ(TailleDeclareeFichierImage(stLieu::HorsProjet(folder.Path(u"missing.png"))), std::nullopt);
    ASSERT_EQ(mkfifo(sVersUtf8(folder.Path(u"pipe.png")).c_str(), 0600), 0);
    EXPECT_EQ(TailleDeclareeFichierImage(stLieu::HorsProjet(folder.Path(u"pipe.png"))), std::nullopt);
}

TEST(ImageSize, AdmitsASideOf16384AndAsManyPixelsAs4096By4096) {
    const std::pair<stTailleImage, bool> cases[] = {
        {{16384, 1024}, true},   {{1024, 16384}, true},
        {{4096, 4096}, true},    {{0, 0}, true},
        {{16385, 1}, false},     {{1, 16385}, false},
        {{16384, 1025}, false},  {{4097, 4096}, false},
        {{16000, 16000}, false}, {{UINT32_MAX, UINT32_MAX}, false},
    };
    for (const auto& [size, admitted] : cases) {
        EXPECT_EQ(bTailleImageAdmise(size), admitted) << size.nLargeur << " x " << size.nHauteur;
    }
}

}  // namespace
}  // namespace vxjava

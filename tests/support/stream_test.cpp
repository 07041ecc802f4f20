/*
 * Checks the binary stream buffer and the block compressor against bytes spelled out by hand and
 * against a second coder. The buffer tests look at the value, the position and the validity
 * together, because some refused reads leave the stream usable while others fail it for good. The
 * compressor tests compare sCompresse with ReferenceBlock, a slow coder defined here, and pass its
 * blocks back through Decompresse. RandomBytes supplies the larger sources from fixed seeds, and
 * Truncations and Mutations turn good bytes into damaged ones.
 */
#include <algorithm>
#include <random>
#include <vector>

#include "support/locale/multilingual_text.h"
#include "support/streams/buffer.h"
#include "support/streams/compressor.h"
#include "support/values/any.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

// A small alphabet makes the bytes compressible: 4 gives values 0 to 3, while 256 gives noise. The
// C++ standard fixes the sequence of mt19937, and a plain remainder keeps it the same with any
// library, which a distribution would not.
std::string RandomBytes(size_t size, unsigned alphabet, unsigned seed = 1) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() % alphabet);
    return bytes;
}

TEST(Buffer, WritesHeadersBlocksAndStrings) {
    CVXBuffer stream;
    stream.EcritEntete(3, 7);
    // Reserves the length, which FinBloc fills in. The length counts its own four bytes: with one
    // u32 inside it is 4 + 4 = 8.
    const size_t block = stream.nDebutBloc();
    stream.EcritU32(0x01020304);
    stream.FinBloc(block);
    // The tagged "abc" has size 16: start tag 4, size 4, text 3, zero byte 1, end tag 4. An empty
    // string is a lone zero byte, and the UTF-8 text has no tags.
    stream.EcritChaine(u"abc").EcritChaine(u"").EcritTexteUtf8(u"é");
    EXPECT_EQ(stream.sOctets(), Hex("0C 00 00 00 03 00 00 00 07 00 00 00 08 00 00 00 04 03 02 01 "
                                    "FF CE 88 F1 10 00 00 00 61 62 63 00 FE ED 98 E1 00 C3 A9 00"));

    stream.nRembobine();
    uint32_t version = 0, reader = 0;
    // The reader announces 6; the first number, 3, would pass, but the second, 7, is above it.
    // Both numbers are filled in all the same, and reading can go on after the header.
    EXPECT_EQ(stream.nLitEntete(6, &version, &reader), ELectureEntete::TropRecent);
    EXPECT_EQ(std::pair(version, reader), std::pair(3u, 7u));
    // nLitLongueurBloc gives the position where the block ends, not its length: the block starts
    // at 12 and is 8 long, so this goes to 20, past a content that is not read.
    stream.PositionneA(stream.nLitLongueurBloc());
    EXPECT_EQ(stream.sLitChaine(), u"abc");
    stream.PasseTexte();
    CTString text;
    EXPECT_TRUE(stream.bLitChaineUtf8(text));
    EXPECT_EQ(text, u"é");
    EXPECT_EQ(stream.nReste(), 0u);
}

TEST(Buffer, JudgesHeaders) {
    using enum ELectureEntete;
    // A size below 12 is refused even when nothing follows it, and version zero is reported
    // although the header is cut. A header of 14 bytes is refused when the stream ends with it and
    // accepted with one more byte; one of exactly 12 needs none.
    const std::pair<const char*, ELectureEntete> cases[] = {
        {"0C 00 00 00 01 00 00 00 01 00 00 00", Ok},
        {"0C 00 00 00 01 00 00 00 01 00 00", Tronque},
        {"0B 00 00 00", TailleInvalide},
        {"0C 00 00 00 00 00 00 00", VersionNulle},
        {"0E 00 00 00 01 00 00 00 01 00 00 00 AA BB", TailleInvalide},
        {"0E 00 00 00 01 00 00 00 01 00 00 00 AA BB CC", Ok},
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(CVXBuffer(Hex(bytes)).nLitEntete(1), expected) << bytes;
}

TEST(Buffer, ReadsStringsByMode) {
    using enum EModeChaine;
    // The size, 14, is right: 4 + 4 + 1 + 1 + 4. The fault is in the last byte, 00 where the end
    // tag has E1.
    const char* const kWrongEndTag = "FF CE 88 F1 0E 00 00 00 61 00 FE ED 98 00";
    // No value means that the read answered false. The strict mode wants the tags even around an
    // empty text, whose size is then 13. In Windows-1252, 80 is the euro sign and E9 is é. An
    // 8-bit text without its zero byte is refused.
    const std::tuple<const char*, EModeChaine, std::optional<CTString>> cases[] = {
        {"00", Marquee, u""},
        {"00", MarqueeStricte, std::nullopt},
        {"FF CE 88 F1 0D 00 00 00 00 FE ED 98 E1", MarqueeStricte, u""},
        {"80 E9 00", MarqueeOuAnsi, u"€é"},
        {"80 E9 00", Marquee, std::nullopt},
        {"61 62", Ansi, std::nullopt},
        {kWrongEndTag, Marquee, std::nullopt},
        {kWrongEndTag, MarqueeOuAnsi, u"ÿÎˆñ\x0E"},
    };
    for (const auto& [bytes, mode, expected] : cases) {
        CTString text;
        const bool read = CVXBuffer(Hex(bytes)).bLitChaineMode(text, mode);
        EXPECT_EQ(read ? std::optional(text) : std::nullopt, expected) << bytes;
    }
    CTString russian;
    // The same two bytes mean other letters in another code page: in 1251, C4 and E0 are Cyrillic.
    CVXBuffer(Hex("C4 E0 00")).bLitChaineMode(russian, Ansi, 1251);
    EXPECT_EQ(russian, u"Да");
}

TEST(Buffer, AMissingTaggedStringLetsTheCallerTryAnotherMode) {
    using enum EModeChaine;
    CVXBuffer stream(Hex("80 E9 00 00"));
    CTString text = u"kept";
    EXPECT_FALSE(stream.bLitChaineMode(text, Marquee));
    EXPECT_FALSE(stream.bLitChaineMode(text, MarqueeStricte));
    EXPECT_TRUE(stream.bValide());
    EXPECT_EQ(stream.nPosition(), 0u);
    EXPECT_EQ(text, u"kept");
    EXPECT_TRUE(stream.bLitChaineMode(text, MarqueeOuAnsi));
    EXPECT_EQ(text, u"€é");
    // One zero byte is left. The strict mode refuses it as an untagged string, the plain tagged
    // mode takes it as an empty one.
    EXPECT_FALSE(stream.bLitChaineMode(text, MarqueeStricte));
    EXPECT_TRUE(stream.bLitChaineMode(text, Marquee));
    EXPECT_EQ(text, u"");
    EXPECT_EQ(stream.nReste(), 0u);

    // A chain of reads cannot be asked each time: there, a missing string fails the stream.
    CVXBuffer chained(Hex("80 E9 00"));
    chained.FixeModeChaine(Marquee);
    chained.LitChaine(text);
    EXPECT_FALSE(chained.bValide());
}

// Bytes that begin with the start tag but do not agree with themselves are no tagged string: the modes that want one
// answer no and leave the stream as it was, and mode 0 reads them as an 8-bit text.
TEST(Buffer, AnInconsistentTaggedStringIsNoTaggedString) {
    using enum EModeChaine;
    // In the third row the size, 16, agrees with the bytes, so the inner zero byte is the one
    // thing wrong. In the second, 15 is one more than the 14 bytes present.
    const std::pair<const char*, const char*> cases[] = {
        {"FF CE 88 F1 0E 00 00 00 61 00 FE ED 98 00", "wrong end tag"},
        {"FF CE 88 F1 0F 00 00 00 61 00 FE ED 98 E1", "size past the end tag"},
        {"FF CE 88 F1 10 00 00 00 61 00 62 00 FE ED 98 E1", "a zero byte inside the text"},
        {"FF CE 88 F1 10 00 00 00 61 62 63", "cut in its text"},
        {"FF CE 88 F1 7F 00 00 00 61 62 63 00 FE ED 98 E1", "size past the end of the stream"},
    };
    for (const auto& [bytes, fault] : cases) {
        CVXBuffer stream(Hex(bytes));
        CTString text = u"kept";
        // Both modes try the same stream in turn, so the second also starts from what the first
        // left.
        for (const EModeChaine mode : {Marquee, MarqueeStricte}) {
            EXPECT_FALSE(stream.bLitChaineMode(text, mode)) << fault;
            EXPECT_TRUE(stream.bValide()) << fault;
            EXPECT_EQ(stream.nPosition(), 0u) << fault;
        }
        EXPECT_EQ(text, u"kept") << fault;
        // Up to the first zero byte, which follows the low byte of the size.
        CTString expected = u"ÿÎˆñ";
        // These low bytes, 0E to 7F, are below 80, where the code page and UTF-16 agree, so the
        // cast gives the right character.
        expected.push_back(static_cast<char16_t>(Hex(bytes)[4]));
        EXPECT_TRUE(stream.bLitChaineMode(text, MarqueeOuAnsi)) << fault;
        EXPECT_EQ(text, expected) << fault;
        // Four bytes of the tag, the low byte of the size and the zero byte that ends the text.
        EXPECT_EQ(stream.nPosition(), 6u) << fault;
    }
}

TEST(Buffer, ABlockHoldsItsFieldsAndTheBlocksInsideIt) {
    // An outer block around an inner one that holds a u32, and a u32 after the outer block.
    const auto read = [](const char* bytes) -> std::optional<std::pair<uint32_t, uint32_t>> {
        CVXBuffer stream(Hex(bytes));
        uint32_t inner = 0, after = 0;
        // LitBloc goes to the end of its block whatever the callback has read, which is how fields
        // added later are skipped.
        stream.LitBloc([&] { stream.LitBloc([&] { stream.LitU32(inner); }); });
        stream.LitU32(after);
        return stream.bValide() ? std::optional(std::pair(inner, after)) : std::nullopt;
    };
    // In the first row the outer 12 is its own 4 plus the inner 8. In the third the outer block
    // ends at 8, but the inner one, starting at 4, would end at 12. In the fourth the inner length
    // covers nothing but itself, so its u32 is refused although the outer block still holds those
    // bytes.
    const std::pair<const char*, std::optional<std::pair<uint32_t, uint32_t>>> cases[] = {
        {"0C 00 00 00 08 00 00 00 01 00 00 00 02 00 00 00", std::pair(1u, 2u)},
        {"10 00 00 00 0C 00 00 00 01 00 00 00 FF FF FF FF 02 00 00 00", std::pair(1u, 2u)},  // a later field
        {"08 00 00 00 08 00 00 00 01 00 00 00 02 00 00 00", std::nullopt},  // the inner block ends past the outer
        {"0C 00 00 00 04 00 00 00 01 00 00 00 02 00 00 00", std::nullopt},  // the field lies past its block
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(read(bytes), expected) << bytes;
}

TEST(Buffer, FailureIsStickyAndLeavesTargetsAlone) {
    CVXBuffer stream(Hex("01 02 03"));
    int wide = -1, narrow = -1;
    // Three bytes are too few for the u32. The following u8 could be read from them, but after a
    // failure nothing more is.
    stream.LitU32(wide).LitU8(narrow);
    EXPECT_FALSE(stream.bValide());
    EXPECT_EQ(std::pair(wide, narrow), std::pair(-1, -1));

    // The length says 9 and the stream has 8 bytes.
    CVXBuffer long_block(Hex("09 00 00 00 01 02 03 04"));
    long_block.nLitLongueurBloc();
    EXPECT_FALSE(long_block.bValide());
    // A count that the single byte left could not hold comes back as 0, so a loop over it does
    // nothing.
    EXPECT_EQ(CVXBuffer(Hex("FF FF FF FF 00")).nLitNombre(1), 0u);
}

TEST(Buffer, DecodesItsStoredFormPastThePlainPrefix) {
    const std::string content(100, 'x');
    CVXBuffer compressed("ab" + sCompresse(content), {.nPrefixeClair = 2, .bCompresse = true});
    EXPECT_EQ(compressed.sLitOctets(2), "ab");
    EXPECT_EQ(compressed.sLitOctets(100), content);

    // The bytes after the prefix suit neither stored form. The two plain ones are still read, and
    // the failure shows with the first read past them.
    for (const stFormeStockee form : {stFormeStockee{2, true, false}, stFormeStockee{2, false, true}}) {
        CVXBuffer unreadable("abcdefghijklmnop", form);
        EXPECT_EQ(unreadable.sLitOctets(2), "ab");
        EXPECT_EQ(unreadable.sLitOctets(1), "");
        EXPECT_FALSE(unreadable.bValide());
    }
}

TEST(Buffer, DamagedRecordsNeverReadOutOfBounds) {
    CTStringPL caption;
    caption.AffecteTexteLangue(kLangueFrancais, u"été");
    CVXBuffer whole;
    whole.EcritEntete(1, 1);
    const size_t block = whole.nDebutBloc();
    whole.EcritChaine(u"name");
    whole.FinBloc(block);
    caption.bEcrit(whole);
    CAny::Chaine(u"value").EcritEnregistrement(whole);
    CAny::Monetaire({}).EcritEnregistrement(whole);

    const auto read = [](const std::string& bytes) {
        CVXBuffer stream(bytes);
        if (stream.nLitEntete(1) != ELectureEntete::Ok) return false;
        const size_t end = stream.nLitLongueurBloc();
        stream.sLitChaine();
        stream.PositionneA(end);
        const bool valid =
            CTStringPL().bLit(stream) && CAny().LitEnregistrement(stream) && CAny().LitEnregistrement(stream);
        // Checked on good and damaged input alike: a failed read must not change the size of the
        // stream.
        EXPECT_EQ(stream.nTaille(), bytes.size());
        return valid;
    };
    ASSERT_TRUE(read(whole.sOctets()));
    // The last record ends on the last byte, so any cut takes something needed and must be
    // noticed.
    for (const std::string& bytes : Truncations(whole.sOctets())) EXPECT_FALSE(read(bytes)) << bytes.size();
    // A changed byte may still give valid records, so the answer is ignored; what counts is that
    // reading ends and the size check in the lambda holds.
    for (const std::string& bytes : Mutations(whole.sOctets())) read(bytes);
}

// The coder as its format describes it, step by step and without any shortcut, to judge the module's own.
std::string ReferenceBlock(std::string_view source) {
    // Little-endian. A stored block is the byte 0, this length and the source, n + 5 bytes in all.
    const auto u32 = [](uint32_t n) { return std::string{char(n), char(n >> 8), char(n >> 16), char(n >> 24)}; };
    const size_t n = source.size();
    const std::string stored = '\0' + u32(uint32_t(n)) + std::string(source);
    if (n < 20) return stored;
    // The dictionary maps a code to its prefix code and last byte. The slots are a hash table of
    // codes, in which 0 means free; that works because entries are numbered from 258.
    std::vector<std::pair<uint16_t, uint8_t>> dictionary(65536);
    std::vector<uint16_t> slots(131072);
    // Code 0 resets, 1 to 256 are the byte values plus one, 257 ends the block and 258 is the
    // first entry. Codes start at 9 bits.
    unsigned next = 258, width = 9, limit = 512;
    double best = 0, input = 0, output = 0;
    uint32_t accumulator = 0;
    unsigned bits = 0;
    std::string codes;
    const auto emit = [&](unsigned code) {
        // Codes are packed from the lowest bit up. For a run of 'a', 98 and then 258 in 9 bits
        // give 98 + 258 * 512 = 0x20462: bytes 62 and 04 go out, and 2 bits wait for the next
        // code.
        accumulator |= code << bits;
        for (bits += width; bits >= 8; bits -= 8, accumulator >>= 8, ++output) codes += char(accumulator);
    };
    const auto reset = [&] {
        // input and output are left alone, so the ratio goes on covering the whole source. The
        // dictionary need not be cleared: without the slots its old entries cannot be found.
        next = 258, width = 9, limit = 512, best = 0;
        std::fill(slots.begin(), slots.end(), 0);
    };
    // A first slot is odd and the further ones are even, so first choices do not take the places
    // of later ones. The further step depends on k, so lookup and add must count alike.
    const auto first = [](unsigned prefix, unsigned byte) { return ((byte * 256 + prefix) * 2 + 1) & 0x1FFFF; };
    const auto further = [](unsigned slot, unsigned k) { return ((slot + k + 1019) & 0xFFFF) * 2; };
    const auto lookup = [&](unsigned prefix, uint8_t byte) -> unsigned {
        unsigned slot = first(prefix, byte);
        for (unsigned k = 0; slots[slot] != 0 && k < 65536; slot = further(slot, k++)) {
            if (dictionary[slots[slot]] == std::pair<uint16_t, uint8_t>(prefix, byte)) return slots[slot];
        }
        return 0;
    };
    const auto add = [&](unsigned prefix, uint8_t byte) {
        // A full dictionary takes no more entries. The ratio is the percentage saved so far, and
        // the reset comes when it falls below the best one. Above 80 a margin applies: with a best
        // of 85, the reset waits until the ratio is under 84.8.
        if (next == 65536) {
            const double ratio = 100 * (1 - output / input);
            best = std::max(best, ratio);
            const double margin = (100 - best) / 100 < 0.2 ? 0.2 : 0;
            if (ratio + margin < best) emit(0), reset();
            return;
        }
        unsigned slot = first(prefix, byte);
        for (unsigned k = 0; slots[slot] != 0; slot = further(slot, k++)) {
            // k is 10 at the eleventh taken slot. The entry is given up and the dictionary is
            // reset instead.
            if (k == 10) {
                // The reset code is written as wide as if the entry had been made: where number
                // 512 finds no slot, the 0 takes 10 bits, not 9. Without this the bits would no
                // longer line up for the decoder.
                if (width < 16 && next == limit) ++width;
                emit(0);
                return reset();
            }
        }
        slots[slot] = uint16_t(next);
        dictionary[next++] = {uint16_t(prefix), byte};
        // Entry 512 is the first that does not fit in 9 bits. Adding it makes next 513, above the
        // limit, and the width becomes 10; it stops at 16.
        if (width < 16 && next > limit) limit *= 2, ++width;
    };
    for (size_t i = 0; i < n;) {
        // Asked before each code: as soon as the coded form, with its 11 bytes of header, reaches
        // n + 3, the source is stored instead.
        if (11 + codes.size() >= n + 3) return stored;
        unsigned code = uint8_t(source[i]) + 1;
        // Lengthens the string while the dictionary knows it. On leaving, code stands for the
        // longest match and i is at the byte that broke it, which starts the next string.
        while (++i, ++input, i < n) {
            const unsigned found = lookup(code, uint8_t(source[i]));
            if (found == 0) break;
            code = found;
        }
        emit(code);
        // After the last string there is no next byte, and 0x0F is used. The entry still matters:
        // it can widen the end code or cause a reset before it.
        add(code, i < n ? uint8_t(source[i]) : 0x0F);
    }
    if (11 + codes.size() >= n + 3) return stored;
    emit(257);
    // The last bits go out in a byte of their own, its upper bits zero.
    if (bits > 0) codes += char(accumulator);
    return '\4' + u32(uint32_t(codes.size())) + u32(uint32_t(n)) + std::string(2, '\0') + codes;
}

TEST(Compressor, WritesTheSharedFormat) {
    EXPECT_EQ(sCompresse(""), Hex("00 00 00 00 00"));
    EXPECT_EQ(sCompresse(std::string(19, 'a')), Hex("00 13 00 00 00") + std::string(19, 'a'));
    // The codes are 98, 258, 259, 260, 261, 261 and 257, for runs of 1, 2, 3, 4, 5 and 5 letters
    // and the end: 7 * 9 = 63 bits, hence 8 bytes. One letter fewer and the source is stored.
    EXPECT_EQ(sCompresse(std::string(20, 'a')), Hex("04 08 00 00 00 14 00 00 00 00 00 62 04 0E 24 58 B0 60 40"));
    EXPECT_EQ(sCompresse(RandomBytes(5000, 256)).size(), 5005u);
}

TEST(Compressor, WritesEveryByteAsTheFormatSays) {
    // Among them, sources whose last string has its code already while its eleven slots are all taken: the entry for
    // it finds no free slot, and the dictionary is reset before the end.
    const std::string sources[] = {std::string(20, 'a'), RandomBytes(5000, 256), RandomBytes(60'000, 3),
                                   RandomBytes(400'000, 20, 3).substr(0, 42'874),
                                   RandomBytes(400'000, 16, 2).substr(0, 156'532)};
    for (const std::string& source : sources) {
        const std::string block = sCompresse(source);
        // Compared inside EXPECT_TRUE, so that a failure prints the size and not two long binary
        // strings.
        EXPECT_TRUE(block == ReferenceBlock(source)) << source.size();
        EXPECT_TRUE(Decompresse(block) == source) << source.size();
    }
}

TEST(Compressor, RoundTripsAcrossWidthsAndResets) {
    // Every length around the first change of width, then enough to fill and reset the dictionary.
    std::vector<std::string> sources = {RandomBytes(900'000, 4) + RandomBytes(300'000, 40), RandomBytes(600'000, 16)};
    for (size_t size = 700; size < 900; ++size) sources.push_back(RandomBytes(size, 4));
    for (const std::string& source : sources) {
        const std::string block = sCompresse(source);
        // A stored block would be five bytes longer than its source, so this shows that the codes
        // were really used.
        EXPECT_LT(block.size(), source.size());
        EXPECT_EQ(LitTaillesBloc(block)->nTailleBloc, block.size());
        EXPECT_TRUE(Decompresse(block) == source) << source.size();
    }
}

TEST(Compressor, RefusesDamagedBlocks) {
    EXPECT_FALSE(Decompresse(Hex("04 08 00 00 00 FF FF FF FF 00 00 62 04 0E 24 58 B0 60 40"))) << "ends early";
    EXPECT_FALSE(Decompresse(Hex("04 08 00 00 00 13 00 00 00 00 00 62 04 0E 24 58 B0 60 40"))) << "too long";
    // Changing 04 to 08 turns the second code from 258 into 260, when 258 is the highest that can
    // exist there.
    EXPECT_FALSE(Decompresse(Hex("04 08 00 00 00 14 00 00 00 00 00 62 08 0E 24 58 B0 60 40"))) << "undefined code";
    EXPECT_FALSE(Decompresse(Hex("02 08 00 00 00 14 00 00 00 00 00 62 04 0E 24 58 B0 60 40"))) << "old mode";
    EXPECT_FALSE(Decompresse(Hex("00 FF FF FF FF 61")));
    // The size of the codes is wrong, 1 instead of 8, and the block is still decoded: the end code
    // and the original size settle where it stops.
    EXPECT_EQ(Decompresse(Hex("04 01 00 00 00 14 00 00 00 00 00 62 04 0E 24 58 B0 60 40")), std::string(20, 'a'));

    const std::string source = RandomBytes(1000, 4), block = sCompresse(source);
    // A cut block may be refused or still give the whole source, but not a part of it.
    for (const std::string& cut : Truncations(block)) EXPECT_EQ(Decompresse(cut).value_or(source), source);
    for (const std::string& mutant : Mutations(block)) {
        if (const auto decoded = Decompresse(mutant)) {
            // A mutant may decode to other bytes, but their number must be the one that its header
            // announces.
            EXPECT_EQ(decoded->size(), LitTaillesBloc(mutant)->nTailleOrigine);
        }
    }
}

}  // namespace
}  // namespace vxjava

/*
 * Checks how devhost::Json refuses a document and what it says when it does. Json::Parse works on
 * a text, with a file name that serves just to label messages, while Json::Load takes a path and
 * checks the size first. Refusals arrive as devhost::Failure, and most tests compare the whole
 * message, so its wording and its line:column places are part of what is kept. Tables pair a text
 * with its refusal, and a null refusal means that the text must be read.
 */
#include "devhost/common/json.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using devhost::Json;

// Depth counts the lists alone: Nested(2) gives "[[1]]". The outermost list holds one item at
// whatever depth above zero, which is why the size below is 1.
std::string Nested(int depth, std::string_view inside = "1") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(Json, ADocumentNestedMoreThanAHundredDeepIsRefusedWhateverItsTextsHold) {
    EXPECT_EQ(Json::Parse(Nested(100), u"a.json").Items().size(), 1u);
    EXPECT_EQ(Json::Parse(R"({"a": "[[[[{{{{"})", u"a.json").Text("a"), u"[[[[{{{{");

    // Closing signs and quotes inside texts must not hide how deep the rest goes.
    for (const std::string& text : {Nested(101), R"(["]]]]", )" + Nested(100) + "]",
                                    R"(["\"]]]]", )" + Nested(100) + "]", R"({"a\\": )" + Nested(101) + "}"}) {
        // The call is wrapped in a lambda because ThrowsMessage runs it itself and catches what it
        // throws. In the second text, counting the four closing signs would give 1 - 4 + 100 = 97
        // and let it through. In the last, the doubled backslash is a complete escape, so the
        // quote after it does end the key and the 101 lists count.
        EXPECT_THAT([&] { Json::Parse(text, u"a.json"); },
                    testing::ThrowsMessage<devhost::Failure>(testing::HasSubstr("a.json: nested more than 100 deep")))
            << text;
    }
}

// StrEq compares the whole message, so a changed place or an added word fails too; another
// exception type does not match.
auto Refused(const std::string& message) {
    return testing::ThrowsMessage<devhost::Failure>(testing::StrEq(message));
}

TEST(Json, AKeyGivenTwiceInOneObjectIsRefusedWhereItIsGivenAgain) {
    // In the second case the repeated key opens at column 27 with é counted as one unit; counted
    // in UTF-8 bytes it would be 28. The last two must be read: the same key in separate objects
    // is no repeat, and a key ending in a backslash differs from plain "a".
    const struct {
        std::string text;
        const char* refusal;  // none: read
    } cases[] = {
        {"{\"a\": 1,\n \"a\": 2}", "a.json:2:2: the key \"a\" is given twice"},
        // An escape spells the same key, and places count units of the line's text.
        {R"({"é": {"x": 1, "b\"c": 2, "b\u0022c": 3}})", "a.json:1:27: the key \"b\"c\" is given twice"},
        {R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])", nullptr},
        {R"({"a\\": 1, "a": 2})", nullptr},
    };
    for (const auto& [text, refusal] : cases) {
        if (!refusal) {
            EXPECT_NO_THROW(Json::Parse(text, u"a.json")) << text;
        } else {
            EXPECT_THAT([&] { Json::Parse(text, u"a.json"); }, Refused(refusal)) << text;
        }
    }
}

// What the file holds, and its name, are shown as values are: what a terminal would obey is escaped.
TEST(Json, ASyntaxErrorShowsWhatItLastReadEscaped) {
    // Returns the message rather than matching it, so that several parts of one refusal can be
    // checked; it is empty when nothing was thrown, which fails the checks below.
    const auto refusal = [](const std::string& text, CTStringView name) {
        try {
            Json::Parse(text, name);
        } catch (const devhost::Failure& failure) {
            return std::string(failure.what());
        }
        return std::string();
    };
    // The raw line break inside the text is the error. Before it stands U+202E, which turns the
    // direction of writing, and the file name holds U+2066, so both routes into the message are
    // tried.
    const std::string shown = refusal("{\"a\": \"x\xE2\x80\xAEy\n\"}", u"a\u2066.json");
    EXPECT_THAT(shown, testing::StartsWith("a\\u2066.json:1:"));
    EXPECT_THAT(shown, testing::HasSubstr("last read: '\"x\\u202Ey"));
    // A repeated key is reported by another message than a syntax error, and it must escape the
    // invisible U+200B as well.
    EXPECT_THAT(refusal("{\"\xE2\x80\x8B\": 1, \"\xE2\x80\x8B\": 2}", u"a.json"),
                testing::HasSubstr("the key \"\\u200B\" is given twice"));
}

TEST(Json, UnknownKeysAreAllNamedUpToTenAndTheOthersCounted) {
    // The object checked is "inner", so "known" beside it plays no part. The lambda holds its own
    // copy of inner, since the local one is gone when the matcher runs it.
    const auto unknown = [](int count) {
        std::string text = R"({"known": 1, "inner": {)";
        for (int i = 0; i < count; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 0";
        const Json inner = Json::Parse(text + "}}", u"a.json")["inner"];
        return [inner] { inner.AllowOnly({"known"}); };
    };
    EXPECT_NO_THROW(unknown(0)());
    // A long key is shown cut, in a path as in a list.
    const Json long_key = Json::Parse(R"({"a": {")" + std::string(300, 'x') + R"(": 1}})", u"a.json");
    // The cut keeps 256 of the 300 bytes and states the full length.
    EXPECT_THAT([&] { long_key["a"].AllowOnly({}); },
                Refused("a.json: /a/" + std::string(256, 'x') + "… (300 bytes): unknown key"));
    // One keeps the message that it always had.
    EXPECT_THAT(unknown(1), Refused("a.json: /inner/k0: unknown key"));
    EXPECT_THAT(unknown(3), Refused("a.json: unknown keys: /inner/k0, /inner/k1, /inner/k2"));
    // Ten is the edge: all are named and no count follows.
    EXPECT_THAT(unknown(10), Refused("a.json: unknown keys: /inner/k0, /inner/k1, /inner/k2, /inner/k3, /inner/k4, "
                                     "/inner/k5, /inner/k6, /inner/k7, /inner/k8, /inner/k9"));
    // 100000 keys less the ten named leave 99990, so the message stays short however many there
    // are.
    EXPECT_THAT(unknown(100000), Refused("a.json: unknown keys: /inner/k0, /inner/k1, /inner/k2, /inner/k3, "
                                         "/inner/k4, /inner/k5, /inner/k6, /inner/k7, /inner/k8, /inner/k9 and 99990 "
                                         "more"));
}

TEST(Json, AKeyOrTextLongerThanItsKindAllowsIsRefusedAtItsPlace) {
    constexpr devhost::JsonLimits kLimits{1024, 8};
    const struct {
        std::string text;
        const char* refusal;
    } cases[] = {
        {R"({"12345678": "12345678"})", nullptr},
        // Escapes count as the bytes that they stand for.
        {R"(["\u00e9\u00e9\u00e9\u00e9"])", nullptr},
        {R"({"a": ["x", "123456789"]})", "a.json:1:13: longer than 8 bytes, the limit for a text of this file"},
        {"{\n  \"123456789\": 1}", "a.json:2:3: longer than 8 bytes, the limit for a text of this file"},
        {R"(["\u00e9\u00e9\u00e9\u00e9e"])", "a.json:1:2: longer than 8 bytes, the limit for a text of this file"},
    };
    for (const auto& [text, refusal] : cases) {
        if (!refusal) {
            EXPECT_NO_THROW(Json::Parse(text, u"a.json", kLimits)) << text;
        } else {
            EXPECT_THAT([&] { Json::Parse(text, u"a.json", kLimits); }, Refused(refusal)) << text;
        }
    }
}

TEST(Json, AFileLargerThanItsKindAllowsIsRefusedBeforeItIsRead) {
    constexpr devhost::JsonLimits kLimits{devhost::kMiB, devhost::kMiB};
    const TempFolder folder;
    // Two signs on either side make the file exactly 1 MiB. The space added later is harmless in
    // JSON, so nothing but the size can refuse the larger file, and the equal text limit is not
    // reached either.
    const std::string fits = "[\"" + std::string(devhost::kMiB - 4, 'a') + "\"]";
    EXPECT_EQ(Json::Load(vxjava::stLieu::HorsProjet(folder.Write(u"fits.json", fits)), kLimits).Items().size(), 1u);
    const CTString larger = folder.Write(u"larger.json", fits + " ");
    EXPECT_THAT([&] { Json::Load(vxjava::stLieu::HorsProjet(larger), kLimits); },
                Refused(sVersUtf8(larger) + ": Larger than 1 MiB, the limit for a file of its kind"));
}

}  // namespace
}  // namespace vxjava

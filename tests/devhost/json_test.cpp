#include "devhost/common/json.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using devhost::Json;

std::string Nested(int depth, std::string_view inside = "1") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

TEST(Json, ADocumentNestedMoreThanAHundredDeepIsRefusedWhateverItsTextsHold) {
    EXPECT_EQ(Json::Parse(Nested(100), u"a.json").Items().size(), 1u);
    EXPECT_EQ(Json::Parse(R"({"a": "[[[[{{{{"})", u"a.json").Text("a"), u"[[[[{{{{");

    // Closing signs and quotes inside texts must not hide how deep the rest goes.
    for (const std::string& text : {Nested(101), R"(["]]]]", )" + Nested(100) + "]",
                                    R"(["\"]]]]", )" + Nested(100) + "]", R"({"a\\": )" + Nested(101) + "}"}) {
        EXPECT_THAT([&] { Json::Parse(text, u"a.json"); },
                    testing::ThrowsMessage<devhost::Failure>(testing::HasSubstr("a.json: nested more than 100 deep")))
            << text;
    }
}

}  // namespace
}  // namespace vxjava

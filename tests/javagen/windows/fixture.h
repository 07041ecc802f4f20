// Generates one window, "W", from its JSON and its code.
#pragma once

#include "tests/harness/printers.h"
#include "tests/harness/zelkan.h"

namespace vxjava {

enum Platform { kDesktop, kActivity, kWidget };

// The arguments of these two are the members of a JSON object, without its braces.
inline Translation TranslateWindow(const std::string& window, Platform platform = kDesktop,
                                   const std::string& code = "", TranslationOptions options = {}, Files files = {}) {
    options.android = platform != kDesktop;
    files[u"windows/W.json"] = (platform == kWidget ? R"({"widget": true, )" : "{") + window + "}";
    files[u"windows/W.zk"] = code;
    return Translate(files, options);
}

// The members of a window whose only control is named "C".
inline std::string WithControl(const std::string& control) {
    return R"("controls": [{"name": "C", )" + control + "}]";
}

// Whole lines that follow one another, whatever their indentation.
MATCHER_P(HasLines, lines, "has the lines\n" + sVersUtf8(Tidy(lines))) {
    *result_listener << "in:\n" << sVersUtf8(arg);
    return bContient(u'\n' + arg + u'\n', u'\n' + Tidy(lines) + u'\n');
}

struct WindowCase {
    std::string json;
    CTStringView lines;
    CTStringView absent = {};
    Platform platform = kDesktop;
};

inline void ExpectWindows(std::initializer_list<WindowCase> cases, bool is_one_control = false) {
    for (const WindowCase& test : cases) {
        SCOPED_TRACE(test.json);
        const CTString java =
            TranslateWindow(is_one_control ? WithControl(test.json) : test.json, test.platform).Class(u"GVXFW");
        if (!test.lines.empty()) {
            EXPECT_THAT(java, HasLines(test.lines));
        }
        if (!test.absent.empty()) {
            EXPECT_THAT(java, testing::Not(HasText(test.absent)));
        }
    }
}

inline void ExpectControls(std::initializer_list<WindowCase> cases) {
    ExpectWindows(cases, true);
}

}  // namespace vxjava

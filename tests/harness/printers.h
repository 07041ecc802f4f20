// Makes failed comparisons of UTF-16 text readable, and lets gMock's string matchers see it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/errors/error.h"

namespace vxjava {

inline void PrintTo(const CXError& error, std::ostream* out) {
    *out << sVersUtf8(error.sFormate(kRenduComplet));
}

// For `ASSERT_TRUE(bSomething(error)) << error`.
inline std::ostream& operator<<(std::ostream& out, const CXError& error) {
    PrintTo(error, &out);
    return out;
}

// EXPECT_THAT(text, HasText(u"part")), for UTF-16 text.
MATCHER_P(HasText, part, "contains \"" + sVersUtf8(part) + "\"") {
    *result_listener << "in:\n" << sVersUtf8(arg);
    return bContient(arg, part);
}

}  // namespace vxjava

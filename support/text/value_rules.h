// The rules that a value obeys before it reaches a tool or a generated file: each is what the tool or the platform
// itself takes. One function per rule serves the module and the IDE alike, so that a value refused in a description
// is refused in the stored settings by the same words. Each answers the rule that the value breaks, as the user reads
// it, or nothing when the value obeys it.
#pragma once

#include <cstdint>
#include <optional>

#include "support/text/string.h"

namespace vxjava {

// The version code of an Android application, from 1 to the largest that the application stores take.
inline constexpr std::int64_t kCodeVersionMax = 2'100'000'000;

// A Java package: at least two identifiers of ASCII letters, digits and "_", none of them empty nor a word that Java
// keeps: "com..app" and "com.app." are names that javac and aapt refuse.
std::optional<CTString> RegleNomPackage(CTStringView sPackage);
std::optional<CTString> RegleCodeVersion(std::int64_t nCode);
// A text that a command line or a generated line holds: no NUL, line break nor other control character.
std::optional<CTString> RegleTexteSansControle(CTStringView sTexte);

// The words that javac takes for no name at all: its keywords and literals, and "_".
bool bEstMotReserveJava(CTStringView sMot);

}  // namespace vxjava

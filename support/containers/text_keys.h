// How the hash tables hash and compare their keys. The hashes are plain sums because the order of
// a chained table, which reaches generated files, follows from them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "support/text/string.h"

namespace vxjava {

struct stCleExacte {
    using TCle = CTString;
    using TVue = CTStringView;
    static std::uint32_t nHache(TVue sCle);
    static bool bEgales(TVue a, TVue b) { return a == b; }
};

struct stCleSansCasse {
    using TCle = CTString;
    using TVue = CTStringView;
    static std::uint32_t nHache(TVue sCle);
    static bool bEgales(TVue a, TVue b);
};

// Ignores case and accents, as Zelkan names do.
struct stCleLogique {
    using TCle = CTString;
    using TVue = CTStringView;
    static std::uint32_t nHache(TVue sCle);
    static bool bEgales(TVue a, TVue b);
};

struct stCleAnsi {
    using TCle = std::string;
    using TVue = std::string_view;
    static std::uint32_t nHache(TVue sCle);
    static bool bEgales(TVue a, TVue b) { return a == b; }
};

struct stCleIdentifiant {
    using TCle = std::uint32_t;
    using TVue = std::uint32_t;
    static std::uint32_t nHache(TVue nCle) { return nCle; }
    static bool bEgales(TVue a, TVue b) { return a == b; }
};

}  // namespace vxjava

#include "devhost/text/text_service.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace devhost {
namespace {

constexpr char16_t kFirstNonAscii = 0x80;
constexpr char16_t kEndOfLatin = 0x250;  // past the Latin-1 Supplement and the Latin Extended-A and B
// The two cases of an ASCII letter differ by this bit alone, so a hash that leaves it out need not fold ASCII.
constexpr char16_t kCaseBit = 0x20;

char16_t Decomposed(char16_t unit) {
    UErrorCode status = U_ZERO_ERROR;
    char16_t parts[8];
    const UNormalizer2* decomposer = unorm2_getNFDInstance(&status);
    const int count = unorm2_getDecomposition(decomposer, unit, parts, std::size(parts), &status);
    if (U_FAILURE(status) || count < 2) return unit;
    const auto is_mark = [](char16_t part) { return u_charType(part) == U_NON_SPACING_MARK; };
    return std::all_of(parts + 1, parts + count, is_mark) ? parts[0] : unit;
}

// Asking the decomposer takes a while, and names are often folded, so the letters of the Latin blocks are looked up
// in a table made at the first need.
char16_t WithoutAccents(char16_t unit) {
    static const auto latin = [] {
        std::array<char16_t, kEndOfLatin - kFirstNonAscii> table;
        for (std::size_t i = 0; i < table.size(); ++i) table[i] = Decomposed(static_cast<char16_t>(kFirstNonAscii + i));
        return table;
    }();
    return unit >= kFirstNonAscii && unit < kEndOfLatin ? latin[unit - kFirstNonAscii] : Decomposed(unit);
}

// Names are nearly all ASCII, which needs no table and no call to ICU.
char16_t Upper(char16_t unit) {
    if (unit >= kFirstNonAscii) return static_cast<char16_t>(u_toupper(unit));
    return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
}

char16_t Lower(char16_t unit) {
    if (unit >= kFirstNonAscii) return static_cast<char16_t>(u_tolower(unit));
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

// Out of line, so that what folds ASCII is inlined in the loops over names, which call it for every unit.
[[gnu::noinline]] char16_t FoldBeyondAscii(uint32_t options, char16_t unit) {
    if (options & vxjava::kSansAccents) unit = WithoutAccents(unit);
    return options & vxjava::kSansCasse ? Upper(unit) : unit;
}

char16_t Fold(uint32_t options, char16_t unit) {
    if (unit >= kFirstNonAscii) return FoldBeyondAscii(options, unit);
    return options & vxjava::kSansCasse ? Upper(unit) : unit;
}

class IcuTextService final : public vxjava::IServiceTexte {
public:
    uint32_t nLocaleCourante() const override { return vxjava::kLocaleFrance; }
    unsigned nPageDeCodesCourante() const override { return vxjava::kPageDeCodesOccidentale; }

    int nCompare(uint32_t, uint32_t options, std::u16string_view a, std::u16string_view b) const override {
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            if (a[i] == b[i]) continue;
            if (const int difference = Fold(options, a[i]) - Fold(options, b[i])) return difference;
        }
        return (a.size() > b.size()) - (a.size() < b.size());
    }

    std::u16string sConvertit(uint32_t, uint32_t options, std::u16string_view text) const override {
        std::u16string result(text);
        for (char16_t& unit : result) unit = Fold(options, unit);
        return result;
    }

    std::u16string sMinuscules(std::u16string_view text) const override {
        std::u16string result(text);
        for (char16_t& unit : result) unit = Lower(unit);
        return result;
    }
};

}  // namespace

std::size_t FoldedHash::operator()(std::u16string_view name) const {
    constexpr std::uint64_t kOffset = 14695981039346656037u;  // FNV-1a
    constexpr std::uint64_t kPrime = 1099511628211u;
    std::uint64_t hash = kOffset;
    for (char16_t unit : name) {
        if (unit >= kFirstNonAscii) unit = FoldBeyondAscii(vxjava::kSansCasseNiAccents, unit);
        hash = (hash ^ (unit | kCaseBit)) * kPrime;
    }
    return hash;
}

// Names are nearly always asked for as they are spelt, which compares their bytes at once.
bool FoldedEqual::operator()(std::u16string_view a, std::u16string_view b) const {
    const auto folded = [](char16_t unit) { return Fold(vxjava::kSansCasseNiAccents, unit); };
    return a.size() == b.size() && (std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0 ||
                                    std::ranges::equal(a, b, {}, folded, folded));
}

const vxjava::IServiceTexte& TextService() {
    static const IcuTextService service;
    return service;
}

vxjava::IAllocateurChaines& StringAllocator() {
    return vxjava::AllocateurTas();
}

}  // namespace devhost

// Comparing and mapping text by locale is the host's business, so that the module and the IDE agree on which two
// names are the same. The host hands over its service when it attaches; until then only ASCII letters fold.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vxjava {

inline constexpr uint32_t kSansCasse = 1;    // ignore case; when mapping, fold to upper case
inline constexpr uint32_t kSansAccents = 2;  // ignore accents; when mapping, remove them
inline constexpr uint32_t kSansCasseNiAccents = kSansCasse | kSansAccents;

inline constexpr uint32_t kLocaleUtilisateur = 1024;
inline constexpr uint32_t kLocaleFrance = 1036;
inline constexpr unsigned kPageDeCodesOccidentale = 1252;

// Two texts that compare equal under some options map to the same text under them. One unit maps to one unit.
class IServiceTexte {
public:
    virtual ~IServiceTexte() = default;

    virtual uint32_t nLocaleCourante() const = 0;
    // The code page of the 8-bit texts that the host hands over when it names none.
    virtual unsigned nPageDeCodesCourante() const = 0;
    // Negative, zero or positive.
    virtual int nCompare(uint32_t nLocale, uint32_t nOptions, std::u16string_view sA, std::u16string_view sB) const = 0;
    virtual std::u16string sConvertit(uint32_t nLocale, uint32_t nOptions, std::u16string_view sTexte) const = 0;
    virtual std::u16string sMinuscules(std::u16string_view sTexte) const = 0;
};

const IServiceTexte& ServiceTexte();

// Null goes back to the ASCII rules.
void FixeServiceTexte(const IServiceTexte* pService);

}  // namespace vxjava

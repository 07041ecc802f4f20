/*
 * Holds the text service in use, behind one pointer that ServiceTexte() reads and
 * FixeServiceTexte() changes. It starts on a built-in service that folds ASCII letters, so callers
 * have one before the host sets its own.
 */
#include "support/text/text_service.h"

namespace vxjava {
namespace {

class CServiceTexteAscii final : public IServiceTexte {
public:
    uint32_t nLocaleCourante() const override { return kLocaleFrance; }
    unsigned nPageDeCodesCourante() const override { return kPageDeCodesOccidentale; }

    int nCompare(uint32_t nLocale, uint32_t nOptions, std::u16string_view sA, std::u16string_view sB) const override {
        return sConvertit(nLocale, nOptions, sA).compare(sConvertit(nLocale, nOptions, sB));
    }

    std::u16string sConvertit(uint32_t, uint32_t nOptions, std::u16string_view sTexte) const override {
        // kSansAccents alone changes nothing here, and "é" stays distinct from "e";
        // kSansCasseNiAccents holds the case bit and so folds to upper case.
        return nOptions & kSansCasse ? sChangeAlphabet(sTexte, u'a', u'A') : std::u16string(sTexte);
    }

    std::u16string sMinuscules(std::u16string_view sTexte) const override {
        return sChangeAlphabet(sTexte, u'A', u'a');
    }

private:
    static std::u16string sChangeAlphabet(std::u16string_view sTexte, char16_t cDepuis, char16_t cVers) {
        std::u16string sResultat(sTexte);
        for (char16_t& c : sResultat) {
            if (c >= cDepuis && c <= cDepuis + (u'z' - u'a')) c = static_cast<char16_t>(c - cDepuis + cVers);
        }
        return sResultat;
    }
};

const CServiceTexteAscii g_serviceAscii;
// Borrowed, not owned, and not null: a service set here must outlive its use.
const IServiceTexte* g_pService = &g_serviceAscii;

}  // namespace

const IServiceTexte& ServiceTexte() {
    return *g_pService;
}

void FixeServiceTexte(const IServiceTexte* pService) {
    g_pService = pService ? pService : &g_serviceAscii;
}

}  // namespace vxjava

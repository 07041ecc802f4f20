#include "android/resources/escaping.h"

#include "support/text/format.h"

namespace vxjava {

CTString sEchappePourAapt(CTStringView sTexte) {
    constexpr int kChiffresCode = 4;

    CTString sEchappe;
    for (size_t i = 0; i < sTexte.size(); ++i) {
        const char16_t c = sTexte[i];
        const bool bBlancPerdu = c == u' ' && (i == 0 || i + 1 == sTexte.size() || sTexte[i - 1] <= u' ');
        if (c < u' ' || bBlancPerdu) {
            sEchappe += u"\\u" + sHexaMajuscule(c, kChiffresCode);
            continue;
        }
        if (c == u'\\' || c == u'\'' || c == u'"' || (i == 0 && (c == u'@' || c == u'?'))) sEchappe += u'\\';
        sEchappe += c;
    }
    return sEchappe;
}

}  // namespace vxjava

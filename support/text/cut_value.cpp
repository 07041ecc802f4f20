#include "support/text/cut_value.h"

#include "support/text/format.h"

namespace vxjava {
namespace {

bool bEstPremierDePaire(char16_t c) {
    return c >= 0xD800 && c < 0xDC00;
}
bool bEstSecondDePaire(char16_t c) {
    return c >= 0xDC00 && c < 0xE000;
}

}  // namespace

CTString sValeurCoupee(CTStringView sValeur, std::size_t nUnitesMax) {
    if (sValeur.size() <= nUnitesMax) return CTString(sValeur);
    std::size_t nTete = nUnitesMax;
    if (nTete > 0 && bEstPremierDePaire(sValeur[nTete - 1]) && bEstSecondDePaire(sValeur[nTete])) --nTete;
    return Formate(u"{0}… ({1} bytes)", sValeur.substr(0, nTete), nOctetsUtf8(sValeur));
}

}  // namespace vxjava

#include "support/messages/ide_language.h"

#include "support/messages/lookup.h"

namespace vxjava {
namespace {

enum class EChamp { LangueSysteme, Langue, Pays, Option };

constexpr int kSystemeChinois = 4;
constexpr int kSystemeFrancais = 12;

constexpr int kZelkanAnglais = 3;
constexpr int kZelkanFrancais = 5;
constexpr int kZelkanChinois = 23;

std::optional<CTString> LitChamp(EChamp eChamp) {
    constexpr size_t kLargeur = 2;
    const CTString sDescription = ChargeMessage(kIdLangueIDE).value_or(u"");
    const CTStringView sChamp = sMilieu(sDescription, static_cast<size_t>(eChamp) * kLargeur, kLargeur);
    if (sChamp.size() < kLargeur) return std::nullopt;
    return CTString(sChamp);
}

int nLitChamp(EChamp eChamp, int nBase, int nDefaut) {
    const auto sChamp = LitChamp(eChamp);
    return sChamp ? nEntierEnTete(*sChamp, nBase) : nDefaut;
}

}  // namespace

int nGetLangueIDE() {
    return nLitChamp(EChamp::Langue, 10, 0);
}

int nGetLangueWindowsIDE() {
    return nLitChamp(EChamp::LangueSysteme, 16, kSystemeFrancais);
}

int nGetLangueModule() {
    switch (nGetLangueWindowsIDE()) {
        case kSystemeChinois: return kZelkanChinois;
        case kSystemeFrancais: return kZelkanFrancais;
        default: return kZelkanAnglais;
    }
}

CTString sGetPaysIDE() {
    // A description that says no country leaves the one said last.
    static CTString sPays = u"FR";
    if (auto sLu = LitChamp(EChamp::Pays)) sPays = std::move(*sLu);
    return sPays;
}

int nGetOptionLangueIDE() {
    return nLitChamp(EChamp::Option, 16, 1);
}

}  // namespace vxjava

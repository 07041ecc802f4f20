// The stand-in IDE's translation tool. It knows no language: it asks the script for each translation, and fails
// when the script declines. Like a fresh IDE's, it is not available until a test sets it up.
#pragma once

#include "devhost/runtime/script.h"
#include "hostapi/windows/translation_tool.h"

namespace devhost::runtime {

class TranslationTool final : public vxjava::IOutilTraduction {
public:
    explicit TranslationTool(Script& script) : script_(script) {}

    bool available = false;
    bool all_at_once = false;
    std::uint32_t source = vxjava::kLangueFrancais;
    std::uint32_t target = vxjava::kLangueAnglais;

    bool bEstDisponible() const override { return available; }
    bool bIconeDisponible() const override { return available; }
    std::uint32_t nGetLangueSource() const override { return source; }
    std::uint32_t nGetLangueCible() const override { return target; }
    bool bPlusieursLangues() const override { return all_at_once; }

    std::optional<vxjava::CTString> Traduit(vxjava::CTStringView text, std::uint32_t from, std::uint32_t to) override;
    bool bTraduitLangues(vxjava::CXStringArrayLangue& texts, std::uint32_t from, vxjava::HFenetre) override;
    vxjava::CTString sGetDerniereErreur() const override { return u"no translation was given"; }

private:
    Script& script_;
};

}  // namespace devhost::runtime

// The two plain services through which the IDE hands an exporter values of its own.
#pragma once

#include <deque>

#include "devhost/ide/console.h"
#include "hostapi/generation_parameters.h"
#include "hostapi/translation.h"

namespace devhost {

class GenerationContext final : public vxjava::IContexteGeneration {
public:
    GenerationContext(vxjava::stParametresGeneration parameters, Console& console)
        : parameters_(std::move(parameters)), console_(console) {}

    const vxjava::stParametresGeneration& Parametres() const override { return parameters_; }
    void SignaleErreur(const vxjava::CXError& error) override { console_.PrintOnce(error.sFormate()); }

private:
    vxjava::stParametresGeneration parameters_;
    Console& console_;
};

// Hands back the texts that it was given, with whatever changes were made to them in between.
class Translation final : public vxjava::IServiceTraduction {
public:
    std::deque<vxjava::stMessageATraduire>& texts() { return texts_; }

    void AjouteTexte(vxjava::HSessionTraduction, const vxjava::stMessageATraduire& text) override {
        texts_.push_back(text);
    }
    std::optional<vxjava::stMessageATraduire> TexteSuivant(vxjava::HSessionTraduction) override {
        if (texts_.empty()) return std::nullopt;
        auto text = std::move(texts_.front());
        texts_.pop_front();
        return text;
    }
    // A session's handle is the number of its language.
    uint32_t nGetLangue(vxjava::HSessionTraduction session) const override { return static_cast<uint32_t>(session); }

private:
    std::deque<vxjava::stMessageATraduire> texts_;
};

}  // namespace devhost

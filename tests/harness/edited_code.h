// The stand-in compiler, with what a test's TranslationOptions add to the code that it reads.
#pragma once

#include <deque>

#include "devhost/compiler/code_host.h"
#include "tests/harness/zelkan.h"

namespace vxjava {

class EditedCode final : public devhost::zelkan::CodeHost {
public:
    EditedCode(std::vector<devhost::zelkan::ElementSource> sources, const TranslationOptions& options)
        : CodeHost(
              std::move(sources), [](const std::string&) {}, options.block_scopes),
          options_(options) {}

    std::unique_ptr<IElementHote> pOuvreElement(ETypeElement type, CTStringView name) override;
    const CZKCommunClass* pDescriptionClasse(CTStringView name) override;
    bool bActiveContexte(ITraitementHote& routine) override;
    void SuspendContexte() override;
    std::shared_ptr<const UstTraitementCompile> pCompile(ITraitementHote& routine) override;
    std::shared_ptr<const UstTraitementCompile> pCompileTexte(CTStringView text, const UstPosition&) override;
    ::vxjava::IAnalyseurExpressions& Analyseur() override {
        return options_.analyser ? *options_.analyser : CodeHost::Analyseur();
    }

    // "+name" for each routine whose context was made current, "-" for each suspension.
    const std::vector<CTString>& contexts() const { return contexts_; }

private:
    const TranslationOptions& options_;
    std::vector<CTString> contexts_;
    CMagasinNoeuds nodes_;
    std::deque<CZKCommunClass> classes_;
};

}  // namespace vxjava

// The stand-in compiler, as the module sees it. docs/zelkan.md describes the language that it reads.
//
//   syntax/     text -> tokens -> syntax tree, once for each file
//   semantics/  what each name stands for, once for the whole project; every error is found by here
//   lowering/   one routine -> the compiled form, on a few threads ahead of the generator's requests
//   services/   open elements and the error pane
#pragma once

#include "devhost/compiler/lowering/lowering_ahead.h"
#include "devhost/compiler/lowering/type_describer.h"
#include "devhost/compiler/program.h"
#include "devhost/compiler/services/error_pane.h"
#include "hostapi/code/code_host.h"
#include "hostapi/code/expression_analyser.h"

namespace devhost::zelkan {

class CodeHost : public vxjava::IHoteCode, private vxjava::IAnalyseurExpressions {
public:
    // Throws a Failure, with one line for each error, when the code does not compile. `locals_end_with_block` is the
    // project's option that ends a local variable with its block. From the first request on, the routines are
    // lowered ahead on other threads.
    CodeHost(std::vector<ElementSource> sources, ErrorPane::Printer print, bool locals_end_with_block = false);

    const Program& program() const { return program_; }
    const ErrorPane& errors() const { return errors_; }

    // The compiled form of a routine of the program, the caller's alone.
    std::shared_ptr<const vxjava::UstTraitementCompile> Compile(const ast::Routine& routine) {
        return ahead_->Take(routine);
    }
    // Waits for the threads that lower ahead, and leaves the routines that they have not begun to the requests. For a
    // process that ends without closing the project; closing it does the same.
    void StopLowering() { ahead_->Stop(); }

    std::unique_ptr<vxjava::IElementHote> pOuvreElement(vxjava::ETypeElement type, vxjava::CTStringView name) override;
    const vxjava::CZKCommunClass* pDescriptionClasse(vxjava::CTStringView name) override;
    std::vector<const vxjava::CZKCommunClass*> tabStructures(vxjava::ETypeElement type,
                                                             vxjava::CTStringView name) override;

    bool bActiveContexte(vxjava::ITraitementHote& routine) override;
    void SuspendContexte() override { active_ = nullptr; }
    std::shared_ptr<const vxjava::UstTraitementCompile> pCompile(vxjava::ITraitementHote& routine) override;
    // Nothing in this Zelkan is compiled from a text, so no text compiles.
    std::shared_ptr<const vxjava::UstTraitementCompile> pCompileTexte(vxjava::CTStringView,
                                                                      const vxjava::UstPosition&) override {
        return nullptr;
    }

    bool bVariablesLimiteesAuBloc() const override { return locals_end_with_block_; }
    IAnalyseurExpressions& Analyseur() override { return *this; }
    vxjava::IServiceErreursHote& ServiceErreurs() override { return errors_; }
    // The pane prints each item as it comes.
    void ActualiseVoletErreurs() override {}

private:
    bool bChainesAnsi() const override { return false; }
    vxjava::EReponseType eTypeParNom(const vxjava::UstNomType& name, std::uint32_t options,
                                     vxjava::UstValeurTypee& type) override;

    Program program_;
    ErrorPane errors_;
    TypeDescriber types_;
    const Element* active_ = nullptr;
    bool locals_end_with_block_;
    std::optional<LoweringAhead> ahead_;  // last, so that its threads stop first
};

}  // namespace devhost::zelkan

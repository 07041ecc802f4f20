// The IDE's code editor, without the editing: it takes the language that the module registers, and keeps what that
// language says about a procedure.
#pragma once

#include <variant>

#include "hostapi/editor.h"
#include "support/messages/message.h"

namespace devhost {

class CodeEditor final : public vxjava::IServiceEditeur, private vxjava::IRecepteurPrototypes {
public:
    using Verdict = std::variant<std::monostate, vxjava::stPrototype, vxjava::UstErreurHote>;

    // Null until the module has registered a language that starts.
    vxjava::ILangage* java() const { return java_; }
    const vxjava::CTString& java_name() const { return java_name_; }
    // On the procedure that was compiled last.
    const Verdict& verdict() const { return verdict_; }

    void EnregistreLangage(vxjava::EGenreLangage, vxjava::ILangage& language, const vxjava::CMessage& name) override {
        java_ = language.bInitHote(*this) && language.bCreeSousObjets() ? &language : nullptr;
        java_name_ = name.sTexte();
    }
    IRecepteurPrototypes* pGetRecepteurPrototypes() override { return this; }

private:
    bool bOuvreCode(vxjava::EGenreLangage, const vxjava::stProcedureEditee&) override { return true; }
    void RecoitPrototype(const vxjava::stPrototype& prototype) override { verdict_ = prototype; }
    void RecoitErreur(const vxjava::UstErreurHote& error, vxjava::CTStringView) override { verdict_ = error; }

    vxjava::ILangage* java_ = nullptr;
    vxjava::CTString java_name_;
    Verdict verdict_;
};

}  // namespace devhost

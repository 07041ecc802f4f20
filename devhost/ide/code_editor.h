// The IDE's code editor, without the editing: it takes the language that the module registers, and keeps what that
// language says about a procedure.
#pragma once

#include <set>
#include <string>
#include <variant>
#include <vector>

#include "hostapi/editor.h"
#include "support/messages/message.h"

namespace devhost {

class CodeEditor final : public vxjava::IServiceEditeur,
                         private vxjava::IVerificationCode,
                         private vxjava::IRecepteurPrototypes,
                         private vxjava::IListeErreursCode {
public:
    using Object = vxjava::EObjetEditeur;
    using Verdict = std::variant<std::monostate, vxjava::stPrototype, vxjava::UstErreurHote>;

    // Null until the module has registered a language that starts.
    vxjava::ILangage* java() const { return java_; }
    const vxjava::CTString& java_name() const { return java_name_; }
    // On the procedure that was compiled last, and the steps of its check: "open prototype success close", or
    // "open error failure close".
    const Verdict& verdict() const { return verdict_; }
    const std::string& check() const { return check_; }

    // The objects that a language asked for, in turn, and how many references it holds on object 9.
    const std::vector<Object>& asked() const { return asked_; }
    long object9_holders() const { return object9_.use_count() - 1; }
    // To see how a language copes with an editor that lacks some of its objects.
    std::set<Object> lacking;

    void EnregistreLangage(vxjava::EGenreLangage, vxjava::ILangage& language, const vxjava::CMessage& name) override {
        java_ = language.bInitHote(*this) && language.bCreeSousObjets() ? &language : nullptr;
        java_name_ = name.sTexte();
    }
    vxjava::IVerificationCode* pGetVerification() override {
        return Give<vxjava::IVerificationCode*>(Object::Verification, this);
    }
    vxjava::IListeErreursCode* pGetListeErreurs() override {
        return Give<vxjava::IListeErreursCode*>(Object::Erreurs, this);
    }
    std::shared_ptr<const void> pGetObjet9() override { return Give(Object::Objet9, object9_); }

private:
    template <class Answer>
    Answer Give(Object object, Answer answer) {
        asked_.push_back(object);
        return lacking.contains(object) ? Answer{} : answer;
    }

    bool bOuvreCode(vxjava::EGenreLangage, const vxjava::stProcedureEditee&) override {
        verdict_ = {};
        check_ = "open";
        return true;
    }
    IRecepteurPrototypes& Recepteur() override { return *this; }
    void Reussit() override { check_ += " success"; }
    void Echoue() override { check_ += " failure"; }
    void FermeCode() override { check_ += " close"; }

    void RecoitPrototype(const vxjava::stPrototype& prototype) override {
        verdict_ = prototype;
        check_ += " prototype";
    }
    void AjouteErreur(const vxjava::UstErreurHote& error, vxjava::CTStringView) override {
        verdict_ = error;
        check_ += " error";
    }

    vxjava::ILangage* java_ = nullptr;
    vxjava::CTString java_name_;
    Verdict verdict_;
    std::string check_;
    std::vector<Object> asked_;
    std::shared_ptr<const void> object9_ = std::make_shared<const int>(0);
};

}  // namespace devhost

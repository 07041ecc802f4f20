#include "tests/harness/edited_code.h"

namespace vxjava {
namespace {

struct EditedRoutine final : ITraitementHote {
    EditedRoutine(ITraitementHote& routine, TypeTraitement as_type) : real(routine), type(as_type) {}

    TypeTraitement nType() const override { return type; }
    CTString sNom() const override { return real.sNom(); }
    int nLangage() const override { return real.nLangage(); }
    UstOrigineErreur stOrigine() const override { return real.stOrigine(); }
    CTStringView sLigne(int line) const override { return real.sLigne(line); }
    std::vector<CTString> tabLignes() const override { return real.tabLignes(); }
    UstAutomatismes stAutomatismes() const override { return automatisms; }
    std::vector<ITraitementHote*> tabAncetres() const override { return ancestors; }

    ITraitementHote& real;
    TypeTraitement type;
    UstAutomatismes automatisms;
    std::vector<ITraitementHote*> ancestors;
};

ITraitementHote& Real(ITraitementHote& routine) {
    return dynamic_cast<EditedRoutine&>(routine).real;
}

class EditedElement final : public IElementHote {
public:
    EditedElement(std::unique_ptr<IElementHote> real, const TranslationOptions& options)
        : real_(std::move(real)), options_(options) {}

    std::vector<ITraitementHote*> tabTraitements(CTStringView owner) override {
        return Edit(real_->tabTraitements(owner), owner);
    }
    std::vector<ITraitementHote*> tabProcedures(CTStringView owner) override {
        return Edit(real_->tabProcedures(owner), owner);
    }

private:
    std::vector<ITraitementHote*> Edit(std::vector<ITraitementHote*> routines, CTStringView owner) {
        for (ITraitementHote*& routine : routines) {
            EditedRoutine& edited = routines_.emplace_back(*routine, routine->nType());
            const CTString name = routine->sNom();
            if (options_.automatisms.contains(name)) edited.automatisms = options_.automatisms.at(name);
            if (options_.ancestors.contains(name)) AddAncestors(edited, options_.ancestors.at(name), owner);
            routine = &edited;
        }
        return routines;
    }

    void AddAncestors(EditedRoutine& routine, const std::vector<CTString>& names, CTStringView owner) {
        for (ITraitementHote* procedure : real_->tabProcedures(owner)) {
            if (std::ranges::count(names, procedure->sNom()) == 0) continue;
            routine.ancestors.push_back(&routines_.emplace_back(*procedure, routine.type));
        }
    }

    std::unique_ptr<IElementHote> real_;
    const TranslationOptions& options_;
    std::deque<EditedRoutine> routines_;
};

}  // namespace

std::unique_ptr<IElementHote> EditedCode::pOuvreElement(ETypeElement type, CTStringView name) {
    auto element = name == options_.unreadable_element ? nullptr : CodeHost::pOuvreElement(type, name);
    return element ? std::make_unique<EditedElement>(std::move(element), options_) : nullptr;
}

const CZKCommunClass* EditedCode::pDescriptionClasse(CTStringView name) {
    const CZKCommunClass* description = CodeHost::pDescriptionClasse(name);
    if (!description || !options_.edit_class) return description;
    options_.edit_class(classes_.emplace_back(*description));
    return &classes_.back();
}

std::shared_ptr<const UstTraitementCompile> EditedCode::pCompileTexte(CTStringView text, const UstPosition&) {
    const auto statements = options_.compiled_texts.find(CTString(text));
    if (statements == options_.compiled_texts.end()) return nullptr;
    const auto compiled = std::make_shared<UstTraitementCompile>();
    compiled->tabCorps = statements->second;
    return compiled;
}

bool EditedCode::bActiveContexte(ITraitementHote& routine) {
    contexts_.push_back(u"+" + routine.sNom());
    return routine.sNom() != options_.refused_context && CodeHost::bActiveContexte(Real(routine));
}

void EditedCode::SuspendContexte() {
    contexts_.push_back(u"-");
    CodeHost::SuspendContexte();
}

std::shared_ptr<const UstTraitementCompile> EditedCode::pCompile(ITraitementHote& routine) {
    auto compiled = CodeHost::pCompile(Real(routine));
    if (options_.edit) options_.edit(routine.sNom(), const_cast<UstTraitementCompile&>(*compiled), nodes_);
    return compiled;
}

}  // namespace vxjava

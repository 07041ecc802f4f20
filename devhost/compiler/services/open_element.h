// The routines of an element, as the generator asks for them.
#pragma once

#include <deque>
#include <optional>

#include "devhost/compiler/semantics/element_resolver.h"
#include "devhost/text/text_service.h"
#include "hostapi/code/routine.h"

namespace devhost::zelkan {

class OpenElement;

// What the IDE calls a routine.
vxjava::CTString NameOf(const ast::Routine& routine);

class HostRoutine final : public vxjava::ITraitementHote {
public:
    HostRoutine(const OpenElement& open, const ast::Routine& tree) : open_(open), tree_(tree) {}

    const Element& element() const;
    const ast::Routine& tree() const { return tree_; }

    vxjava::TypeTraitement nType() const override;
    vxjava::CTString sNom() const override;
    int nLangage() const override;
    vxjava::UstOrigineErreur stOrigine() const override;
    // Lines are those of the file, from 1.
    vxjava::CTStringView sLigne(int line) const override;
    std::vector<vxjava::CTString> tabLignes() const override;
    vxjava::UstAutomatismes stAutomatismes() const override;

private:
    const OpenElement& open_;
    const ast::Routine& tree_;
    // Asked for several times, by the generator's thread alone; made at the first time, when the tree is at hand.
    mutable std::optional<vxjava::CTString> name_;
};

class OpenElement final : public vxjava::IElementHote {
public:
    // `index` is the element's place in its program.
    OpenElement(const Element& element, int index);
    OpenElement(const OpenElement&) = delete;

    std::vector<vxjava::ITraitementHote*> tabTraitements(vxjava::CTStringView owner) override;
    std::vector<vxjava::ITraitementHote*> tabProcedures(vxjava::CTStringView owner) override;

private:
    friend class HostRoutine;

    struct Routines {
        std::vector<vxjava::ITraitementHote*> events;
        std::vector<vxjava::ITraitementHote*> procedures;
    };

    void Add(const ast::Routine& tree);
    const std::vector<vxjava::CTStringView>& lines() const { return element_.lines; }

    const Element& element_;
    int index_;
    std::deque<HostRoutine> routines_;
    ByName<Routines> by_owner_;
    const Symbol* last_owner_ = nullptr;  // and what it owns, while the routines are added
    Routines* last_owned_ = nullptr;
};

}  // namespace devhost::zelkan

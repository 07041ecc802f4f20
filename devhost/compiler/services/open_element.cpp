/*
 * Presents one element of the program to the generator as a list of routines with names, types and
 * source lines. The OpenElement constructor wraps each routine tree in a HostRoutine and files it
 * under its owner's qualified name, as an event or as a procedure. Each HostRoutine reads its
 * lines, index and element back through its OpenElement, which must therefore outlive it.
 */
#include "devhost/compiler/services/open_element.h"

#include <utility>

#include "support/text/format.h"

namespace devhost::zelkan {

using namespace vxjava;
using Kind = ast::Routine::Kind;

CTString NameOf(const ast::Routine& routine) {
    if (routine.kind == Kind::Declarations) return Formate(u"Déclarations de {0}", routine.owner->name);
    if (routine.kind != Kind::Event) return CTString(routine.name.text());
    // An event written without a word is named by its number instead.
    if (routine.name.word) return Formate(u"{0} de {1}", routine.name.text(), routine.owner->name);
    return Formate(u"Evénement {0} de {1}", nNumeroTraitement(routine.event_code), routine.owner->name);
}

const Element& HostRoutine::element() const {
    return open_.element_;
}

TypeTraitement HostRoutine::nType() const {
    if (tree_.kind == Kind::Event) return tree_.event_code;
    if (tree_.kind != Kind::Declarations) return kProcedure;
    // Declaration code has no type of its own: the kind of the element decides, and windows, among
    // others, take the default.
    switch (element().symbol->kind) {
        case Symbol::Kind::Project: return kDeclarationProjet;
        case Symbol::Kind::Collection: return kDeclarationCollection;
        case Symbol::Kind::Class: return kDeclarationClasse;
        default: return kDeclarationsGlobales;
    }
}

CTString HostRoutine::sNom() const {
    // Made at the first call and kept for later ones.
    if (!name_) name_ = NameOf(tree_);
    return *name_;
}

int HostRoutine::nLangage() const {
    return tree_.kind == Kind::JavaProcedure ? kLangageJava : 0;
}

UstOrigineErreur HostRoutine::stOrigine() const {
    return {.nIdElement = open_.index_, .nTypeTraitement = nType(), .sNom = sNom()};
}

CTStringView HostRoutine::sLigne(int line) const {
    // Line numbers start at 1; one outside the element gives an empty text.
    const bool exists = line >= 1 && std::cmp_less_equal(line, open_.lines().size());
    return exists ? sRogne(open_.lines()[line - 1]) : CTStringView();
}

std::vector<CTString> HostRoutine::tabLignes() const {
    const auto lines = open_.lines().begin();
    if (tree_.kind == Kind::Declarations) return {lines, open_.lines().end()};
    if (tree_.kind == Kind::JavaProcedure) return {lines + tree_.heading_end, lines + tree_.last_line - 1};
    return {lines + tree_.name.at.line - 1, lines + tree_.last_line};
}

UstAutomatismes HostRoutine::stAutomatismes() const {
    // Settings are found by the routine's displayed name without regard to case, and the first
    // match wins.
    for (const auto& [routine, settings] : element().source.automatisms) {
        if (bEgalSansCasse(routine, sNom())) return settings;
    }
    return {};
}

OpenElement::OpenElement(const Element& element, int index) : element_(element), index_(index) {
    // Always there, even when empty: the generator attaches to it the problems that belong to no routine.
    Add(element.tree.declarations);
    for (const ast::Routine& tree : element.tree.routines) Add(tree);
}

void OpenElement::Add(const ast::Routine& tree) {
    // The routines of one owner follow each other, so its name is made once for all of them.
    if (tree.owner != last_owner_) {
        last_owner_ = tree.owner;
        // The pointer is kept between calls, so by_owner_ must not move its values as it grows;
        // routines_ must not either, since their addresses are stored below. An owner met again
        // later gets its old entry back.
        last_owned_ = &by_owner_[QualifiedName(*tree.owner)];
    }
    const bool is_procedure = tree.kind == Kind::Procedure || tree.kind == Kind::JavaProcedure;
    (is_procedure ? last_owned_->procedures : last_owned_->events).push_back(&routines_.emplace_back(*this, tree));
}

std::vector<ITraitementHote*> OpenElement::tabTraitements(CTStringView owner) {
    // An owner without routines is no error and gives an empty list. Declaration code is listed
    // here, among the events.
    const auto found = by_owner_.find(owner);
    return found == by_owner_.end() ? std::vector<ITraitementHote*>() : found->second.events;
}

std::vector<ITraitementHote*> OpenElement::tabProcedures(CTStringView owner) {
    const auto found = by_owner_.find(owner);
    return found == by_owner_.end() ? std::vector<ITraitementHote*>() : found->second.procedures;
}

}  // namespace devhost::zelkan

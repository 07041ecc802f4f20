/*
 * Looks names up from the nearest scope outwards and keeps the locals of the routine being
 * resolved. A local that has ended may stay in locals_ with a null symbol: lookups pass over it,
 * yet its name stays taken for declarations. DeclareLocal, EndLoopVariable and CloseBlock keep to
 * this convention, and FindValue and NearestNames test for it. Suggestions for unknown names are
 * returned as functions, so most of their search waits until it is asked for.
 */
#include "devhost/compiler/semantics/name_context.h"

namespace devhost::zelkan {

using Kind = Symbol::Kind;
using vxjava::EGenreValeur;

const Symbol* NameContext::FindValue(const ast::Name& name) const {
    if (const auto local = locals_.find(name.key()); local != locals_.end() && local->second) return local->second;
    if (const Symbol* declared = FindDeclared(name, false)) {
        // A global still to come is refused, and the search does not go on to an element or a
        // built-in of the same name.
        if (!ahead_.empty() && ahead_.contains(declared))
            throw CompileError{name.at, Quoted(name.text()) + " is used before its declaration"};
        return declared;
    }
    if (const Symbol* other_element = table.elements.Find(kEverywhere, name.key())) return other_element;
    return builtins.FindValue(*name.word);
}

const Symbol* NameContext::FindRoutine(const ast::Name& name) const {
    const Symbol* declared = FindDeclared(name, true);
    return declared ? declared : builtins.FindFunction(*name.word);
}

const Symbol* NameContext::FindDeclared(const ast::Name& name, bool routines_only) const {
    const auto fits = [&](const Symbol* symbol) {
        if (symbol && symbol->kind == Kind::Ambiguous) {
            // Thrown even when routines alone are wanted, since an ambiguous symbol does not tell
            // what it hides. A name found in a nearer scope returns first and avoids this.
            throw CompileError{name.at, Quoted(name.text()) + " is declared in several places: say which is meant"};
        }
        return symbol && (!routines_only || symbol->kind == Kind::Procedure);
    };
    if (const Symbol* own = table.FindMember(element, name.key()); fits(own)) return own;
    if (const Symbol* nested = table.shortcuts.Find(&element, name.key()); fits(nested)) return nested;
    if (const Symbol* shared = table.shortcuts.Find(kEverywhere, name.key()); fits(shared)) return shared;
    return nullptr;
}

namespace {

// Offers the members of a class or an element, and of its bases.
void OfferMembers(const SymbolTable& table, NearestWords& nearest, const Symbol& owner, bool routines_only) {
    for (const Symbol* scope = &owner; scope != nullptr; scope = scope->base) {
        table.members.ForEach(scope, [&](const Symbol& member) {
            if (!routines_only || member.kind == Kind::Procedure) nearest.Offer(member.name);
        });
    }
}

}  // namespace

Nearest NameContext::NearestNames(const ast::Name& name, bool routines_only) const {
    // Only so many can be told, and each goes through the locals.
    if (nearest_asked_ == kMostNearest) return {};
    ++nearest_asked_;
    NearestWords nearest(name.text());
    if (!routines_only) {
        for (const auto& [key, local] : locals_) {
            if (local) nearest.Offer(local->name);
        }
    }
    // The table and the element are captured by reference and must outlive the answer. The context
    // itself is not captured, so it may be gone by then.
    return [nearest, &table = table, &element = element, routines_only]() mutable {
        // What FindDeclared finds, then the other elements and the built-in names.
        OfferMembers(table, nearest, element, routines_only);
        for (const Symbol* owner : {&element, kEverywhere}) {
            table.shortcuts.ForEach(owner, [&](const Symbol& symbol) {
                if (!routines_only || symbol.kind == Kind::Procedure) nearest.Offer(symbol.name);
            });
        }
        if (routines_only) {
            Builtins::OfferFunctions(nearest);
        } else {
            table.elements.ForEach(kEverywhere, [&](const Symbol& other) { nearest.Offer(other.name); });
            Builtins::OfferValues(nearest);
        }
        return nearest.Suggestion();
    };
}

Nearest NameContext::NearestMembers(const Symbol& owner, const ast::Name& name) const {
    // The owner is held by reference until the answer is asked for, so it must stay in place.
    return [nearest = NearestWords(name.text()), &table = table, &owner]() mutable {
        OfferMembers(table, nearest, owner, false);
        table.shortcuts.ForEach(&owner, [&](const Symbol& symbol) { nearest.Offer(symbol.name); });
        return nearest.Suggestion();
    };
}

const Symbol* NameContext::FindType(const Word& name) const {
    // Both lookups are tried with the exact spelling before the singular, so an advanced type that
    // matches exactly wins over a declared type that matches in the singular.
    for (const Word* spelling : {&name, &own.words.Singular(name)}) {
        if (const Symbol* declared = table.FindType(element, spelling->key)) return declared;
        if (const Symbol* advanced = builtins.FindAdvancedType(*spelling)) return advanced;
    }
    return nullptr;
}

void NameContext::DeclareLocal(const ast::Name& name, const Symbol& symbol) {
    const bool is_loop_variable =
        symbol.record == EGenreValeur::CompteurBoucle || symbol.record == EGenreValeur::VariableParcours;
    const auto [entry, is_new] = locals_.try_emplace(name.key());
    // A new entry starts as null and passes. A live local is refused, and so is an ended one
    // unless a loop variable takes its name: after a loop over i, another loop may use i, but a
    // plain declaration of i may not.
    if (!is_new && (entry->second || !is_loop_variable)) {
        throw CompileError{name.at, Quoted(name.text()) + " is already declared"};
    }
    // The arena keeps a copy, so the caller's symbol may be temporary, but steps bound to the
    // local depend on the arena.
    entry->second = own.arena.New(symbol);
    declared_.push_back(name.key());
}

void NameContext::CloseBlock(std::size_t opened, bool in_try) {
    if (!locals_end_with_block_) return;
    for (std::size_t i = opened; i < declared_.size(); ++i) {
        if (in_try) {
            // Null hides the local but keeps its name taken. The names also stay in declared_, so
            // an enclosing block that closes with in_try false erases them and frees them.
            locals_[declared_[i]] = nullptr;
        } else {
            locals_.erase(declared_[i]);
        }
    }
    if (!in_try) declared_.resize(opened);
}

void NameContext::DeclareInElement(const ast::Name& name, Symbol symbol) {
    symbol.owner = &element;
    const Symbol& declared = table.New(symbol);
    // Comes before the shortcut is offered, so a name that is already taken throws and is not
    // shown to the other elements.
    table.members.Declare(&element, name, declared);
    if (element.kind == Kind::Project || element.kind == Kind::Collection) {
        table.shortcuts.Offer(kEverywhere, name.key(), declared);
    }
}

}  // namespace devhost::zelkan

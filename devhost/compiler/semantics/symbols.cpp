/*
 * Stores names in open-addressed hash tables keyed by owner and name, and answers questions about
 * the symbols found there. Scopes does the probing and growing; SymbolTable adds the order in
 * which scopes are tried, following base classes for members and falling back to the whole project
 * for types. The free functions read only the symbols and the resolved tree.
 */
#include "devhost/compiler/semantics/symbols.h"

#include <algorithm>

namespace devhost::zelkan {
namespace {

// One shared symbol serves all tables, so it has no name or owner to report.
constexpr Symbol kAmbiguous{Symbol::Kind::Ambiguous, {}};

std::optional<ast::Value> Negated(const ast::Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) return -*integer;
    if (const auto* real = std::get_if<double>(&value)) return -*real;
    return std::nullopt;
}

}  // namespace

std::u16string QualifiedName(const Symbol& symbol) {
    return (symbol.owner ? QualifiedName(*symbol.owner) + u'.' : u"").append(symbol.name);
}

vxjava::ECodeType TypeCodeOf(const Symbol& named_type) {
    if (named_type.kind == Symbol::Kind::Class) return vxjava::ZKINSTANCE;
    return named_type.kind == Symbol::Kind::Structure ? vxjava::ZKSTRUCTURE : vxjava::ZKDINO;
}

// A null type or a null ancestor gives false, as the climb then ends on null.
bool DerivesFrom(const Symbol* type, const Symbol* ancestor) {
    while (type && type != ancestor) type = type->base;
    return type != nullptr;
}

std::optional<ast::Value> ConstantValue(const ast::Expression& expression) {
    if (const auto* literal = expression.As<ast::Literal>()) return literal->value;
    if (const auto* path = expression.As<ast::Path>()) {
        // The last step decides, so a qualified constant works like a plain one.
        const Symbol* symbol = path->steps.back().symbol;
        if (symbol && symbol->kind == Symbol::Kind::Constant) return std::get<ast::Value>(symbol->detail);
    }
    if (const auto* operation = expression.As<ast::Operation>()) {
        if (operation->code == ast::NodeCode::PlusUnaire) return ConstantValue(*operation->operands[0]);
        if (operation->code == ast::NodeCode::MoinsUnaire) {
            // Signs are peeled off by recursion: for "-(+3)" the inner call gives 3 and this one
            // -3. A sign before a value that is not a number gives none.
            if (const auto operand = ConstantValue(*operation->operands[0])) return Negated(*operand);
        }
    }
    return std::nullopt;
}

template <class Entries>
auto& Scopes::PlaceIn(Entries& entries, const Symbol* owner, Key key) {
    // Symbols lie a symbol's size apart and keys count up from zero: a multiplication spreads them, and the upper
    // half of the product depends on every bit of both.
    const std::uint64_t mixed =
        (reinterpret_cast<std::uintptr_t>(owner) * 31 + static_cast<std::uint64_t>(key)) * 0x9E3779B97F4A7C15U;
    // The mask works only for a power of two: 64 places give 63, and a probe at 63 goes on at 0.
    const std::size_t mask = entries.size() - 1;
    for (std::size_t i = (mixed >> 32) & mask;; i = (i + 1) & mask) {
        auto& entry = entries[i];
        // A free place is known by its null symbol, not by its owner, because kEverywhere is a
        // null owner with names of its own.
        if (!entry.symbol || (entry.owner == owner && entry.key == key)) return entry;
    }
}

const Symbol* Scopes::Find(const Symbol* owner, Key key) const {
    return entries_.empty() ? nullptr : PlaceIn(entries_, owner, key).symbol;
}

Scopes::Entry& Scopes::PlaceFor(const Symbol* owner, Key key) {
    constexpr std::size_t kFirstSize = 64;
    // With 64 places the 48th name still fits (192 > 192 is false) and the 49th doubles the table
    // (196 > 192).
    if (4 * (taken_ + 1) > 3 * entries_.size()) {  // probes stay short while a quarter of the places are free
        std::vector<Entry> entries(std::max(kFirstSize, 2 * entries_.size()));
        // Places depend on the mask, so every entry is placed anew. Growth also invalidates
        // references to entries, so a returned place must be used before the next call.
        for (const Entry& entry : entries_) {
            if (entry.symbol) PlaceIn(entries, entry.owner, entry.key) = entry;
        }
        entries_ = std::move(entries);
    }
    return PlaceIn(entries_, owner, key);
}

void Scopes::Take(Entry& place, const Symbol* owner, Key key, const Symbol& symbol) {
    // Only the address is kept: the symbol must outlive the table.
    place = {owner, key, &symbol};
    ++taken_;
}

void Scopes::Declare(const Symbol* owner, const ast::Name& name, const Symbol& symbol) {
    Entry& place = PlaceFor(owner, name.key());
    if (place.symbol) throw CompileError{name.at, Quoted(name.text()) + " is already declared"};
    Take(place, owner, name.key(), symbol);
}

void Scopes::Offer(const Symbol* owner, Key key, const Symbol& symbol) {
    Entry& place = PlaceFor(owner, key);
    if (place.symbol) {
        // The place was taken already, so the count stays, and later offers leave it ambiguous.
        place.symbol = &kAmbiguous;
    } else {
        Take(place, owner, key, symbol);
    }
}

const Symbol* SymbolTable::FindMember(const Symbol& owner, Key key) const {
    // The owner comes before its bases, so a redeclared member hides the inherited one.
    for (const Symbol* scope = &owner; scope != nullptr; scope = scope->base) {
        if (const Symbol* member = members.Find(scope, key)) return member;
    }
    return nullptr;
}

const Symbol* SymbolTable::FindType(const Symbol& element, Key key) const {
    const Symbol* local = types.Find(&element, key);
    return local ? local : types.Find(kEverywhere, key);
}

}  // namespace devhost::zelkan

#include "devhost/compiler/semantics/symbols.h"

namespace devhost::zelkan {
namespace {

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

bool DerivesFrom(const Symbol* type, const Symbol* ancestor) {
    while (type && type != ancestor) type = type->base;
    return type != nullptr;
}

std::optional<ast::Value> ConstantValue(const ast::Expression& expression) {
    if (const auto* literal = expression.As<ast::Literal>()) return literal->value;
    if (const auto* path = expression.As<ast::Path>()) {
        const Symbol* symbol = path->steps.back().symbol;
        if (symbol && symbol->kind == Symbol::Kind::Constant) return std::get<ast::Value>(symbol->detail);
    }
    if (const auto* operation = expression.As<ast::Operation>()) {
        if (operation->code == ast::NodeCode::PlusUnaire) return ConstantValue(*operation->operands[0]);
        if (operation->code == ast::NodeCode::MoinsUnaire) {
            if (const auto operand = ConstantValue(*operation->operands[0])) return Negated(*operand);
        }
    }
    return std::nullopt;
}

const Symbol* Scopes::Find(const Symbol* owner, Key key) const {
    const auto found = symbols_.find({owner, key});
    return found == symbols_.end() ? nullptr : found->second;
}

void Scopes::Declare(const Symbol* owner, const ast::Name& name, const Symbol& symbol) {
    if (!symbols_.try_emplace({owner, name.key()}, &symbol).second) {
        throw CompileError{name.at, Quoted(name.text()) + " is already declared"};
    }
}

void Scopes::Offer(const Symbol* owner, Key key, const Symbol& symbol) {
    const auto [entry, is_new] = symbols_.try_emplace({owner, key}, &symbol);
    if (!is_new) entry->second = &kAmbiguous;
}

const Symbol* SymbolTable::FindMember(const Symbol& owner, Key key) const {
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

#include "devhost/compiler/lowering/type_describer.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/code/type_descriptions.h"
#include "support/values/any.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;

// 0 for anything but a constant integer.
std::int32_t IntegerOf(const ast::Expression& expression) {
    const std::optional<ast::Value> value = ConstantValue(expression);
    const auto* integer = value ? std::get_if<std::int64_t>(&*value) : nullptr;
    return integer && std::in_range<std::int32_t>(*integer) ? static_cast<std::int32_t>(*integer) : 0;
}

CTString TextOf(const ast::Value& value) {
    if (const auto* text = std::get_if<CTStringView>(&value)) return CTString(*text);
    if (const auto* boolean = std::get_if<bool>(&value)) return *boolean ? u"1" : u"0";
    char digits[32];
    char* end = digits;
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        end = std::to_chars(digits, std::end(digits), *integer).ptr;
    if (const auto* real = std::get_if<double>(&value)) end = std::to_chars(digits, std::end(digits), *real).ptr;
    return CTString(digits, end);
}

std::uint32_t FlagsOf(ast::Modifiers modifiers) {
    return (modifiers.is_static ? kMembreStatique : 0) | (modifiers.access == ast::Access::Private ? kMembrePrive : 0) |
           (modifiers.access == ast::Access::Protected ? kMembreProtege : 0);
}

}  // namespace

std::shared_ptr<const CAny> MakeAny(const ast::Value& value) {
    CAny any;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        any = CAny::Entier(*integer, std::in_range<std::int32_t>(*integer) ? ZKI4 : ZKI8);
    } else if (const auto* text = std::get_if<CTStringView>(&value)) {
        any = CAny::Chaine(*text);
    } else if (const auto* real = std::get_if<double>(&value)) {
        any = CAny::Reel(*real);
    } else if (const auto* boolean = std::get_if<bool>(&value)) {
        any = CAny::Booleen(*boolean);
    } else {
        any.FixeType(ZKI4);
        any.AjouteDrapeaux(kDrapeauNull);
    }
    return std::make_shared<const CAny>(std::move(any));
}

UstValeurTypee TypeDescriber::Describe(const ast::Type* type) {
    if (!type) return {ZKCONVOYEUR};
    if (type->code == ZKINSTANCE && !type->symbol) return {kTypeObjetDynamique};
    UstValeurTypee described = type->symbol ? Describe(*type->symbol) : UstValeurTypee{type->code};
    if (type->dynamic) described.nType |= kDrapeauDynamique;
    if (type->code == ZKTABLEAU || type->code == ZKASSOCIATIF) {
        const std::scoped_lock lock(mutex_);  // most types have no description to share, and take no lock
        auto& description = arrays_[type];
        if (!description)
            description = type->code == ZKTABLEAU ? DescribeArray(*type) : DescribeAssociativeArray(*type);
        described.pDescription = description;
    }
    return described;
}

UstValeurTypee TypeDescriber::Describe(const Symbol& named_type) {
    const std::scoped_lock lock(mutex_);
    auto& description = names_[&named_type];
    if (!description) {
        auto made = std::make_shared<CZKCommunClass>(CTString(named_type.name));
        if (const auto* row = std::get_if<const stTypeAvance*>(&named_type.detail)) {
            made->nFamille = (*row)->nFamille;
            made->nNumero = (*row)->nNumero;
        }
        description = std::move(made);
    }
    return {TypeCodeOf(named_type), 0, description};
}

std::shared_ptr<const CBaseTypeStructure> TypeDescriber::DescribeArray(const ast::Type& type) {
    auto array = std::make_shared<CZKCompilArray>();
    if (!type.element) return array;
    array->stElement = Describe(type.element);
    for (const ast::Expression* dimension : type.arguments) array->bAjouteDimension(IntegerOf(*dimension));
    if (type.arguments.empty()) array->bAjouteDimension(0);
    return array;
}

std::shared_ptr<const CBaseTypeStructure> TypeDescriber::DescribeAssociativeArray(const ast::Type& type) {
    auto array = std::make_shared<CAssociatifCompil>();
    array->stElement = Describe(type.element);
    const ast::Expressions options = type.arguments;
    if (options.size() > 0) array->nOptions = IntegerOf(*options[0]);
    if (const auto value = options.size() > 1 ? ConstantValue(*options[1]) : std::nullopt)
        array->pDefaut = MakeAny(*value);
    if (options.size() > 2) array->nTypeCle = IntegerOf(*options[2]);
    if (options.size() > 3) array->nTailleInitiale = IntegerOf(*options[3]);
    return array;
}

std::shared_ptr<const CZKCommunClass> TypeDescriber::DescribeInFull(const Symbol& record) {
    const std::scoped_lock lock(mutex_);
    auto& description = records_[&record];
    if (description) return description;
    auto described = std::make_shared<CZKCommunClass>(CTString(record.name));
    described->nLigne = static_cast<int>(record.Record().name.at.line);
    for (const ast::Member& member : record.Record().members) {
        described->tabMembres.push_back({
            .sNom = CTString(member.name.text()),
            .stType = Describe(member.type),
            .nDrapeaux = FlagsOf(member.modifiers),
            .sValeurDefaut = member.initial_value ? TextOf(*ConstantValue(*member.initial_value)) : u"",
            .nLigne = static_cast<int>(member.name.at.line),
        });
    }
    if (record.kind == Symbol::Kind::Class) AddClassParts(record, *described);
    return description = described;
}

void TypeDescriber::AddClassParts(const Symbol& type, CZKCommunClass& described) {
    // The generator only warns about the bases after the first, so their names are enough.
    for (const ast::Name& base : type.Record().bases) {
        described.tabAncetres.push_back(described.tabAncetres.empty()
                                            ? DescribeInFull(*type.base)
                                            : std::make_shared<CZKCommunClass>(CTString(base.text())));
    }
    for (const ast::Record& structure : type.file->structures)
        described.tabStructures.push_back(DescribeInFull(*structure.symbol));
    for (const ast::Routine& routine : type.file->routines) {
        if (routine.kind == ast::Routine::Kind::Event) continue;
        const UstSyntaxeMethode syntax{FlagsOf(routine.modifiers), routine.returns_value,
                                       static_cast<int>(routine.parameters.size())};
        described.tabMethodes.push_back({CTString(routine.name.text()), {syntax}});
    }
}

}  // namespace devhost::zelkan

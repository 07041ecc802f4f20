#include "devhost/compiler/semantics/builtins.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/builtin_members.h"
#include "hostapi/catalog/functions.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;
using Kind = Symbol::Kind;

constexpr Symbol kValues[] = {
    {.kind = Kind::Keyword, .name = u"MoiMême", .record = EGenreValeur::MoiMeme},
    {.kind = Kind::Keyword, .name = u"MaFenêtre", .record = EGenreValeur::MaFenetre},
    {.kind = Kind::Keyword, .name = u"MonParent", .record = EGenreValeur::MonParent},
    {.kind = Kind::Keyword, .name = u"MaSource", .record = EGenreValeur::MaSource},
    {.kind = Kind::Keyword, .name = u"MaFenêtreFille", .record = EGenreValeur::MaFenetreFille},
    {.kind = Kind::Keyword, .name = u"Objet", .record = EGenreValeur::ObjetCourant},
    {.kind = Kind::Keyword, .name = u"Ancêtre", .record = EGenreValeur::Ancetre},
    {.kind = Kind::Constant, .name = u"RC", .detail = ast::Value(std::u16string_view(u"\r\n"))},
    {.kind = Kind::Constant, .name = u"TAB", .detail = ast::Value(std::u16string_view(u"\t"))},
};

Symbol PropertySymbol(std::u16string_view name, EGenreValeur record,
                      Symbol::PropertyNumber number = {EGroupePropriete::SansCatalogue, UstNoeudValeur::kSansSyntaxe}) {
    return {.kind = Kind::Property, .name = name, .record = record, .detail = number};
}

}  // namespace

Builtins::Builtins(SymbolTable& table) : table_(table) {
    for (const Symbol& symbol : kValues) values_.emplace(table_.words.Intern(symbol.name).key, &symbol);
}

template <class Search>
const Symbol* Builtins::Cached(Cache& cache, const Word& name, Search search) {
    const auto [entry, is_new] = cache.try_emplace(name.key);
    if (is_new) {
        if (const std::optional<Symbol> symbol = search()) entry->second = &table_.New(*symbol);
    }
    return entry->second;
}

const Symbol* Builtins::FindFunction(const Word& name) {
    return Cached(functions_, name, [&]() -> std::optional<Symbol> {
        const stFonction* row = pChercheFonction(name.text);
        if (!row) return std::nullopt;
        return Symbol{.kind = Kind::Function, .name = row->sNom, .detail = row};
    });
}

const Symbol* Builtins::FindValue(const Word& name) {
    return Cached(values_, name, [&]() -> std::optional<Symbol> {
        const stVariablePredefinie* row = pGetVariableJava(name.text, kToutesCibles);
        if (!row) return std::nullopt;
        return Symbol{.kind = Kind::BuiltinVariable, .name = row->sNom, .record = EGenreValeur::VariablePredefinie};
    });
}

const Symbol* Builtins::FindAdvancedType(const Word& name) {
    return Cached(advanced_types_, name, [&]() -> std::optional<Symbol> {
        const stTypeAvance* row = pGetDinoJava(name.text, kToutesCibles);
        if (!row) return std::nullopt;
        return Symbol{.kind = Kind::AdvancedType, .name = row->sNom, .detail = row};
    });
}

const Symbol* Builtins::FindProperty(const Word& name, EGroupePropriete group) {
    return Cached(properties_[group], name, [&]() -> std::optional<Symbol> {
        if (const stPropriete* row = pCherchePropriete(tabProprietes(group), name.text)) {
            return PropertySymbol(row->sNom, EGenreValeur::ProprieteParNumero, {group, row->nNumero});
        }
        for (const auto catalogue : {tabProprietes(EGroupePropriete::Champ), tabProprietes(EGroupePropriete::Date),
                                     tabProprietes(EGroupePropriete::Fichier), tabProprietesAvancees()}) {
            const stPropriete* row = pCherchePropriete(catalogue, name.text);
            if (row) return PropertySymbol(row->sNom, EGenreValeur::ProprieteParNom);
        }
        return std::nullopt;
    });
}

const Symbol* Builtins::FindAdvancedProperty(const Word& name) {
    return Cached(advanced_properties_, name, [&]() -> std::optional<Symbol> {
        const stAccesseur* accessor = pGetAccesseurJava(name.text, kToutesCibles);
        if (accessor) return PropertySymbol(accessor->sNom, EGenreValeur::AccesseurAvance);
        const stPropriete* row = pCherchePropriete(tabProprietesAvancees(), name.text);
        if (row) return PropertySymbol(row->sNom, EGenreValeur::ProprieteAvancee);
        return std::nullopt;
    });
}

const ast::Type* Builtins::SimpleType(std::uint16_t code) {
    if (code == ZKVIDE || code > ZKBIN) return nullptr;
    return &simple_types_.try_emplace(code, ast::Type{.code = static_cast<ECodeType>(code)}).first->second;
}

}  // namespace devhost::zelkan

/*
 * Turns a name into the symbol of a keyword, a constant or a catalogue row. A lookup goes through
 * Cached, which calls its lambda on a miss: an instance in front passes the question on to the
 * project's, which searches the catalogue and keeps a new symbol in its arena. The symbols thus
 * live in the project's instance or in kValues, and the project's instance must outlive those in
 * front of it.
 */
#include "devhost/compiler/semantics/builtins.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/builtin_members.h"
#include "hostapi/catalog/functions.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;
using Kind = Symbol::Kind;

// Static storage lets values_ point straight at these symbols, with no copy in the arena.
// OfferValues reads the same table, so a row added here is both found and suggested.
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

// The default number marks a property without one; FindProperty passes a real pair when the
// requested group has the row.
Symbol PropertySymbol(std::u16string_view name, EGenreValeur record,
                      Symbol::PropertyNumber number = {EGroupePropriete::SansCatalogue, UstNoeudValeur::kSansSyntaxe}) {
    return {.kind = Kind::Property, .name = name, .record = record, .detail = number};
}

}  // namespace

// Keywords and constants enter the cache beforehand, so FindValue meets them before it searches
// the catalogue, and they win over a variable of the same name. An instance in front gets neither
// these entries nor the type codes, and asks the project's for both.
Builtins::Builtins(WordTable& words) : words_(words) {
    for (const Symbol& symbol : kValues) values_.emplace(words.Intern(symbol.name).key, &symbol);
    for (std::size_t code = 0; code < simple_types_.size(); ++code) {
        simple_types_[code].code = static_cast<ECodeType>(code);
    }
}

// The lock covers find() too, since Keep adds to an arena that threads share. The mutex is not
// recursive: a find() of the project's instance must not call another cached lookup of that same
// instance.
template <class Find>
const Symbol* Builtins::Cached(Cache& cache, const Word& name, Find find) {
    std::unique_lock lock(mutex_, std::defer_lock);
    if (!project_) lock.lock();  // one in front is one thread's
    // The key of a word that is new to the project holds only in the table of words that gave it.
    if (!words_.Gave(name.key)) return find();
    const auto [entry, is_new] = cache.try_emplace(name.key);
    // Null is stored as well, so a name that the catalogue lacks is not searched for again.
    if (is_new) entry->second = find();
    return entry->second;
}

const Symbol* Builtins::FindFunction(const Word& name) {
    return Cached(functions_, name, [&]() -> const Symbol* {
        if (project_) return project_->FindFunction(name);
        const stFonction* row = pChercheFonction(name.text);
        return row ? Keep({.kind = Kind::Function, .name = row->sNom, .detail = row}) : nullptr;
    });
}

const Symbol* Builtins::FindValue(const Word& name) {
    return Cached(values_, name, [&]() -> const Symbol* {
        if (project_) return project_->FindValue(name);
        const stVariablePredefinie* row = pGetVariableJava(name.text, kToutesCibles);
        return row ? Keep(
                         {.kind = Kind::BuiltinVariable, .name = row->sNom, .record = EGenreValeur::VariablePredefinie})
                   : nullptr;
    });
}

const Symbol* Builtins::FindAdvancedType(const Word& name) {
    return Cached(advanced_types_, name, [&]() -> const Symbol* {
        if (project_) return project_->FindAdvancedType(name);
        const stTypeAvance* row = pGetDinoJava(name.text, kToutesCibles);
        return row ? Keep({.kind = Kind::AdvancedType, .name = row->sNom, .detail = row}) : nullptr;
    });
}

// Caches are split by group because a name can have a number in one group and be known just by its
// name in another. `group` indexes the array, so it must not lie beyond Element.
const Symbol* Builtins::FindProperty(const Word& name, EGroupePropriete group) {
    return Cached(properties_[static_cast<std::size_t>(group)], name, [&]() -> const Symbol* {
        if (project_) return project_->FindProperty(name, group);
        if (const stPropriete* row = pCherchePropriete(tabProprietes(group), name.text)) {
            return Keep(PropertySymbol(row->sNom, EGenreValeur::ProprieteParNumero, {group, row->nNumero}));
        }
        // The requested group lacks the name, so the object's nature is open. A hit in one of
        // these catalogues proves that the property exists, and the symbol carries no number.
        for (const auto catalogue : {tabProprietes(EGroupePropriete::Champ), tabProprietes(EGroupePropriete::Date),
                                     tabProprietes(EGroupePropriete::Fichier), tabProprietesAvancees()}) {
            const stPropriete* row = pCherchePropriete(catalogue, name.text);
            if (row) return Keep(PropertySymbol(row->sNom, EGenreValeur::ProprieteParNom));
        }
        return nullptr;
    });
}

const Symbol* Builtins::FindAdvancedProperty(const Word& name) {
    return Cached(advanced_properties_, name, [&]() -> const Symbol* {
        if (project_) return project_->FindAdvancedProperty(name);
        // Accessors come first: a name that is both an accessor and an advanced property becomes
        // AccesseurAvance.
        const stAccesseur* accessor = pGetAccesseurJava(name.text, kToutesCibles);
        if (accessor) return Keep(PropertySymbol(accessor->sNom, EGenreValeur::AccesseurAvance));
        const stPropriete* row = pCherchePropriete(tabProprietesAvancees(), name.text);
        if (row) return Keep(PropertySymbol(row->sNom, EGenreValeur::ProprieteAvancee));
        return nullptr;
    });
}

void Builtins::OfferFunctions(NearestWords& nearest) {
    for (const stFonction& row : tabFonctions()) nearest.Offer(row.sNom);
}

void Builtins::OfferValues(NearestWords& nearest) {
    for (const Symbol& symbol : kValues) nearest.Offer(symbol.name);
    for (const stVariablePredefinie& row : tabVariablesPredefinies()) {
        // The same mask as in FindValue, so that no name is suggested which the lookup would
        // refuse.
        if (bCiblesCommunes(row.nCibles, kToutesCibles)) nearest.Offer(row.sNom);
    }
}

const ast::Type* Builtins::SimpleType(std::uint16_t code) {
    if (project_) return project_->SimpleType(code);
    // ZKBIN is the last code with an entry; ZKBIN + 1 already gives null. No lock is needed, as
    // the array is filled in the constructor and just read afterwards.
    if (code == ZKVIDE || code >= simple_types_.size()) return nullptr;
    return &simple_types_[code];
}

}  // namespace devhost::zelkan

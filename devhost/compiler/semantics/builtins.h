// The names that no project declares: keywords, and the rows of the catalogues shared with the module. A row becomes a
// symbol when it is first met. Whether a platform has it is for the generator to say.
#pragma once

#include <map>

#include "devhost/compiler/semantics/symbols.h"

namespace devhost::zelkan {

class Builtins {
public:
    explicit Builtins(SymbolTable& table);

    // Each answers null for an unknown name.
    const Symbol* FindFunction(const Word& name);
    // A keyword, a constant or a variable, such as "MoiMême", "RC" or "Email.Sujet".
    const Symbol* FindValue(const Word& name);
    const Symbol* FindAdvancedType(const Word& name);
    // By its number when `group` has it, else by its name.
    const Symbol* FindProperty(const Word& name, vxjava::EGroupePropriete group);
    const Symbol* FindAdvancedProperty(const Word& name);

    // The type of that code; null for a code that says nothing of the value.
    const ast::Type* SimpleType(std::uint16_t code);

private:
    using Cache = std::unordered_map<Key, const Symbol*>;

    template <class Search>
    const Symbol* Cached(Cache& cache, const Word& name, Search search);

    SymbolTable& table_;
    Cache functions_;
    Cache values_;
    Cache advanced_types_;
    Cache advanced_properties_;
    std::map<vxjava::EGroupePropriete, Cache> properties_;
    std::map<std::uint16_t, ast::Type> simple_types_;
};

}  // namespace devhost::zelkan

// The names that no project declares: keywords, and the rows of the catalogues shared with the module. A row becomes a
// symbol when it is first met. Whether a platform has it is for the generator to say.
//
// The project's instance may be called from any thread. Threads that look names up all the time each use one of their
// own in front of it instead, which asks it once for each name: they would wait for each other otherwise.
#pragma once

#include <array>
#include <mutex>

#include "devhost/compiler/semantics/symbols.h"

namespace devhost::zelkan {

class Builtins {
public:
    // The project's; `words` is the project's table.
    explicit Builtins(WordTable& words);
    // One thread's, in front of the project's.
    explicit Builtins(Builtins& project) : project_(&project), words_(project.words_) {}
    Builtins(const Builtins&) = delete;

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

    // Offers the names of the functions, or of the keywords, constants and variables, that FindFunction or FindValue
    // find.
    static void OfferFunctions(NearestWords& nearest);
    static void OfferValues(NearestWords& nearest);

private:
    using Cache = std::unordered_map<Key, const Symbol*>;

    // What find() answers for the name, kept for the next time.
    template <class Find>
    const Symbol* Cached(Cache& cache, const Word& name, Find find);
    const Symbol* Keep(const Symbol& symbol) { return symbols_.New(symbol); }

    Builtins* project_ = nullptr;
    const WordTable& words_;
    std::mutex mutex_;  // of the project's, over its caches and symbols
    Arena symbols_;
    Cache functions_;
    Cache values_;
    Cache advanced_types_;
    Cache advanced_properties_;
    std::array<Cache, static_cast<std::size_t>(vxjava::EGroupePropriete::Element) + 1> properties_;  // by group
    std::array<ast::Type, vxjava::ZKBIN + 1> simple_types_;  // of the project's, by code; never changed
};

}  // namespace devhost::zelkan

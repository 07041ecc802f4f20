// The names that one piece of code can see: those of its routine, of its element, of the project, and the built-in
// ones.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "devhost/compiler/semantics/builtins.h"

namespace devhost::zelkan {

// How many reports of unknown names, the first ones, are told the nearest known names.
inline constexpr int kMostNearest = 20;

// What resolving the code of one element adds that is its own: the words that it is the first to use, and its local
// variables. While the routines of several elements are resolved at the same time, each has a table of words in front
// of the project's (see WordTable), so that nothing of the project changes meanwhile.
struct ElementStore {
    WordTable& words;
    Arena& arena;
};

class NameContext {
public:
    // `has_object` is true inside a method that is not static.
    // With `locals_end_with_block` a local ends with the block that declares it, as the project's option asks.
    NameContext(SymbolTable& table, Builtins& builtins, ElementStore own, const Symbol& element,
                bool has_object = false, bool locals_end_with_block = false)
        : table(table),
          builtins(builtins),
          own(own),
          element(element),
          has_object(has_object),
          locals_end_with_block_(locals_end_with_block) {}

    SymbolTable& table;
    Builtins& builtins;
    const ElementStore own;
    const Symbol& element;
    const bool has_object;

    // What the head of a path stands for, or null. A call passes over whatever is not a routine, so that a variable
    // hides no function.
    const Symbol* FindValue(const ast::Name& name) const;
    const Symbol* FindRoutine(const ast::Name& name) const;
    // A class, a structure or an advanced type, in the singular or the plural; or null.
    const Symbol* FindType(const Word& name) const;

    // The names that FindValue, or FindRoutine, would find here that are nearest to this one. The locals are looked at
    // now, while they are known, and the rest when the answer is asked. Past the first few of the routine, none.
    Nearest NearestNames(const ast::Name& name, bool routines_only) const;
    // The same with the members of the owner, as the table finds them.
    Nearest NearestMembers(const Symbol& owner, const ast::Name& name) const;

    // These throw CompileError when the name is taken.
    void DeclareLocal(const ast::Name& name, const Symbol& symbol);
    // Adds a symbol to the element; every element sees those of the project and of the collections. This changes the
    // project's tables, so it is for declaration code, which is resolved one element after the other.
    void DeclareInElement(const ast::Name& name, Symbol symbol);

    // In declaration code, a global whose declaration is still to come: it has no value yet, so naming it is refused
    // until it is reached.
    void DeclareAhead(const Symbol& global) { ahead_.insert(&global); }
    void Reach(const Symbol& global) { ahead_.erase(&global); }

    // Ends a loop variable. Another loop may take its name, but no declaration: Java would find it declared twice,
    // because local variables are moved to the top of their method.
    void EndLoopVariable(const ast::Name& name) { locals_[name.key()] = nullptr; }

    // Where a block begins, and its end: the locals that it declared end there when the project asks for it. Their
    // names are free again, unless `in_try`: what an ESSAYER declares outside its inner blocks goes in front of the
    // whole statement, where Java would find those names declared twice.
    std::size_t OpenBlock() const { return declared_.size(); }
    void CloseBlock(std::size_t opened, bool in_try);

private:
    const Symbol* FindDeclared(const ast::Name& name, bool routines_only) const;

    std::unordered_map<Key, const Symbol*> locals_;
    std::vector<Key> declared_;  // in the order of their declarations
    std::unordered_set<const Symbol*> ahead_;
    mutable int nearest_asked_ = 0;
    bool locals_end_with_block_;
};

}  // namespace devhost::zelkan

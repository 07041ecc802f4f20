// The code of a project, parsed and resolved once. When it has no diagnostics, any routine can be lowered without
// error.
#pragma once

#include <deque>
#include <vector>

#include "devhost/compiler/semantics/element_resolver.h"

namespace devhost::zelkan {

class Program {
public:
    // With `locals_end_with_block` a local variable ends with the block that declares it, not with its routine.
    explicit Program(std::vector<ElementSource> sources, bool locals_end_with_block = false);
    Program(const Program&) = delete;

    // By file, then by place. The first syntax error of a file ends its reading, and names are looked at only when no
    // file has one; a reserved word used as a name is reported, and read as a name.
    const std::vector<Diagnostic>& Diagnostics() const { return diagnostics_; }

    const std::vector<Element>& Elements() const { return elements_; }
    // Null when there is no such element. The project is found by its type alone.
    const Element* Find(vxjava::ETypeElement type, std::u16string_view name) const;

    // The names that code of the element sees. It declares nothing.
    NameContext NamesOf(const Element& element) {
        return {table_, builtins_, {table_.words, table_.arena}, *element.symbol};
    }

private:
    // Parses the files at the same time, and takes their new words over in their order. Answers whether every tree
    // is whole.
    bool Parse();
    void Resolve();

    // What the tree of a file points into, and the locals of its routines. Files are parsed at the same time, and so
    // are routines resolved; the words that each adds are joined in the order of the files: those of its text while
    // the files after it are parsed, those of its routines afterwards.
    struct File {
        explicit File(const WordTable* project) : words(project) {}

        WordTable words;
        Arena arena;
    };

    std::deque<File> files_;
    std::vector<Element> elements_;
    std::unordered_map<std::u16string, const Element*> by_name_;
    SymbolTable table_;
    Builtins builtins_{table_.words};
    // What the files are parsed in front of, so that the project's table can take their words over meanwhile.
    const WordTable words_before_parsing_{WordTable::Unchanging{table_.words}};
    std::vector<Diagnostic> diagnostics_;
    bool locals_end_with_block_;
};

}  // namespace devhost::zelkan

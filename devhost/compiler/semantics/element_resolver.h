// Resolves one element, in passes. Each pass must have run on every element before the next begins, so that files can
// name each other in any order.
#pragma once

#include <string_view>
#include <vector>

#include "devhost/compiler/semantics/name_context.h"
#include "devhost/compiler/sources.h"

namespace devhost::zelkan {

// A source, its tree and the symbol that stands for it. It stays where its program made it, since its lines are views
// of its text.
struct Element {
    ElementSource source;
    ast::File tree = {};
    Symbol* symbol = nullptr;
    // Those of the source, split while it is parsed, for the routines that hand them out.
    std::vector<std::u16string_view> lines = {};
};

class ElementResolver {
public:
    // Only ResolveRoutines() leaves the project's tables as they are, so it may run for several elements at a time,
    // each with a store and diagnostics of its own, and `builtins` of its thread. The other passes declare into
    // `table`.
    ElementResolver(SymbolTable& table, Builtins& builtins, ElementStore own, Element& element,
                    std::vector<Diagnostic>& diagnostics, bool locals_end_with_block = false)
        : table_(table),
          builtins_(builtins),
          own_(own),
          element_(element),
          reporter_{element.source.file, diagnostics},
          locals_end_with_block_(locals_end_with_block) {}

    // The passes, in order.
    void DeclareTypes();
    void ResolveBases();
    void DeclareMembers();
    void ResolveDeclarationCode();
    void ResolveRoutines();

private:
    NameContext Context(bool has_object = false) const {
        return {table_, builtins_, own_, *element_.symbol, has_object, locals_end_with_block_};
    }
    ast::Name NameOf(std::u16string_view text) const { return {&own_.words.Intern(text), {1, 1}}; }

    void DeclareElement();
    void DeclareControls(const Symbol& parent, const std::vector<ControlOutline>& controls);
    void DeclareRecordMembers(const Symbol& record);
    void ResolveRecordMembers(const ast::Record& record);
    void DeclareProcedure(ast::Routine& routine);
    void CheckImplicitConstructions();
    void ResolveEvent(ast::Routine& routine);

    SymbolTable& table_;
    Builtins& builtins_;
    ElementStore own_;
    Element& element_;
    Reporter reporter_;
    bool locals_end_with_block_;
};

}  // namespace devhost::zelkan

// Resolves the names of one routine, statement by statement. A statement that is wrong is reported, and the next is
// read.
#pragma once

#include "devhost/compiler/semantics/expression_resolver.h"

namespace devhost::zelkan {

class RoutineResolver {
public:
    RoutineResolver(NameContext& names, const Reporter& reporter, ast::Routine& routine)
        : names_(names), expressions_(names), reporter_(reporter), routine_(routine) {}

    // Declaration code only, before anything is resolved: declares the parameters, variables and constants that stand
    // outside any block, so that other code sees them whatever the order of the files.
    void DeclareGlobals();

    void Resolve();

private:
    bool IsDeclarationCode() const { return routine_.kind == ast::Routine::Kind::Declarations; }
    // DeclareGlobals has seen the statement being resolved.
    bool IsAlreadyDeclared() const { return IsDeclarationCode() && open_blocks_ == 1; }
    // Visits the globals of a declaration that DeclareGlobals has seen.
    template <class Visit>
    void ForEachGlobal(const ast::Declaration& declaration, Visit visit) const;
    void DeclareVariable(const ast::Name& name, const ast::Type* type, vxjava::EGenreValeur record);
    void Declare(ast::Declaration& declaration);
    void Declare(ast::Constants& constants);
    void DeclareParameters();
    void ResolveConstruction(ast::Step& call);
    // A block may end the locals that it declares; the parts of an ESSAYER never do, because the generated code
    // declares those in front of the whole statement.
    void ResolveBlock(ast::Block& block, bool may_end_locals = true);
    // Reports instead of throwing, so that the body under a wrong heading is still read.
    const ast::Type* ResolveHeading(ast::Expression* expression);

    void Resolve(ast::Declaration& declaration);
    void Resolve(ast::Constants& constants);
    void Resolve(ast::Assignment& assignment);
    void Resolve(ast::Command& command);
    void Resolve(ast::If& choice);
    void Resolve(ast::Switch& choice);
    void Resolve(ast::Loop& loop);
    void Resolve(ast::For& loop);
    void Resolve(ast::ForEach& loop);
    void Resolve(ast::Try& block);

    void OpenLoopVariable(ast::LoopVariable& variable, const ast::Type* type, vxjava::EGenreValeur record);
    void ResolveLoopBody(ast::Block& body, std::span<ast::LoopVariable> variables);

    NameContext& names_;
    ExpressionResolver expressions_;
    const Reporter& reporter_;
    ast::Routine& routine_;
    int open_blocks_ = 0;
    int open_tries_ = 0;
};

}  // namespace devhost::zelkan

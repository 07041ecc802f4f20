// Finds what every name of an expression or a type stands for, and writes that into the tree. Throws CompileError at
// the first name that is unknown or misused. Operators are not typed here: the translator does that.
#pragma once

#include "devhost/compiler/semantics/name_context.h"

namespace devhost::zelkan {

class ExpressionResolver {
public:
    explicit ExpressionResolver(NameContext& names) : names_(names) {}

    // Answers the type of the value; null when it is not a path, or is known only at run time.
    const ast::Type* ResolveValue(ast::Expression& expression);
    void ResolveValues(ast::Expressions expressions);
    // A path that is written to.
    void ResolveTarget(ast::Expression& path);
    // A call whose result, if any, is dropped.
    void ResolveCall(ast::Expression& path);
    ast::Value ResolveConstant(ast::Expression& expression);

    // The names in a type. It is enough for a type to be used in paths.
    void ResolveTypeName(ast::Type& type);
    // The dimensions and options in a type.
    void ResolveTypeArguments(ast::Type& type);
    // Checks arguments against the constructor of a class.
    void CheckConstruction(const Symbol& type, std::size_t count, Position at) const;

private:
    const ast::Step& ResolvePath(ast::Path& path);
    std::size_t ResolveHead(std::span<ast::Step> steps);
    void ResolveNext(ast::Step& previous, ast::Step& step);
    void ResolveIndex(const ast::Step& previous, ast::Step& step) const;
    void ResolveProperty(const ast::Step& previous, ast::Step& step) const;
    void ResolveMember(ast::Step& previous, ast::Step& step);
    const Symbol& FindMember(const Symbol& owner, const ast::Name& name) const;

    // How a member or a method is reached.
    enum class Through { Nothing, Owner, This, Object };
    void Bind(ast::Step& step, const Symbol& symbol, Through through);
    void BindKeyword(ast::Step& step, const Symbol& keyword) const;
    void BindClassMember(ast::Step& step, const Symbol& member, Through through) const;
    void BindFunction(ast::Step& step);

    void ResolveClassName(ast::Expression& path) const;
    void ResolveAllocation(ast::Type& type);

    NameContext& names_;
};

}  // namespace devhost::zelkan

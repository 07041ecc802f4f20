/*
 * Builds expression trees in the arena from a token stream, by recursive descent driven by two
 * operator tables. ParseExpression handles the conditional form and leaves the rest to
 * ParseOperators, which reads an operand through ParsePrefixed and ParseOperand and then folds in
 * infix operators by level. Names, calls, indexes and properties are gathered into a single path
 * node. Nodes are made through Make, which refuses a tree that is too deep, while Nesting objects
 * are held during the recursion of the parser itself.
 */
#include "devhost/compiler/syntax/expression_parser.h"

#include <algorithm>
#include <charconv>

#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

using ast::Expression;
using ast::NodeCode;
using ast::Step;
using enum TokenKind;

// From the loosest to the tightest.
enum Level { kOr, kAnd, kNot, kComparison, kBitOr, kBitAnd, kShift, kSum, kProduct, kSign, kPower };

// One row of an operator table. The token is either a punctuation kind or a keyword, and Matches
// compares whichever of the two the row holds.
struct Operator {
    std::variant<TokenKind, Key> token;
    NodeCode code;
    Level level;

    bool Matches(const Token& found) const {
        return std::visit([&](auto wanted) { return found.Is(wanted); }, token);
    }
};

constexpr Operator kInfixOperators[] = {
    {Plus, NodeCode::Plus, kSum},
    {Minus, NodeCode::Moins, kSum},
    {Star, NodeCode::Multiplie, kProduct},
    {Slash, NodeCode::Divise, kProduct},
    {Key::Modulo, NodeCode::Modulo, kProduct},
    {Caret, NodeCode::Puissance, kPower},
    {Equal, NodeCode::Egal, kComparison},
    {NotEqual, NodeCode::Different, kComparison},
    {Less, NodeCode::Inferieur, kComparison},
    {LessEqual, NodeCode::InferieurOuEgal, kComparison},
    {Greater, NodeCode::Superieur, kComparison},
    {GreaterEqual, NodeCode::SuperieurOuEgal, kComparison},
    {LooseEqual, NodeCode::PresqueEgal, kComparison},
    {Key::Commence, NodeCode::CommencePar, kComparison},
    {Key::Dans, NodeCode::Dans, kComparison},
    {Key::DansLazy, NodeCode::DansParesseux, kComparison},
    {Key::Est, NodeCode::EstInstanceDe, kComparison},
    {Key::Et, NodeCode::Et, kAnd},
    {Key::EtLazy, NodeCode::EtParesseux, kAnd},
    {Key::Ou, NodeCode::Ou, kOr},
    {Key::OuLazy, NodeCode::OuParesseux, kOr},
    {Bar, NodeCode::OuBinaire, kBitOr},
    {Key::Oux, NodeCode::OuExclusifBinaire, kBitOr},
    {Ampersand, NodeCode::EtBinaire, kBitAnd},
    {ShiftLeft, NodeCode::DecalageGauche, kShift},
    {ShiftRight, NodeCode::DecalageDroite, kShift},
};

// Kept apart from the infix table because `-` and `+` are in both: the place in the expression
// decides which table is searched.
constexpr Operator kPrefixOperators[] = {
    {Key::Non, NodeCode::Non, kNot},
    {Minus, NodeCode::MoinsUnaire, kSign},
    {Plus, NodeCode::PlusUnaire, kSign},
    {Tilde, NodeCode::NonBinaire, kSign},
};

const Operator* FindOperator(std::span<const Operator> table, const Token& token) {
    const auto row = std::ranges::find_if(table, [&](const Operator& op) { return op.Matches(token); });
    return row == table.end() ? nullptr : &*row;
}

bool IsLess(NodeCode code) {
    return code == NodeCode::Inferieur || code == NodeCode::InferieurOuEgal;
}

// The pointers must not be null; an empty list gives 0.
int Deepest(std::span<Expression* const> expressions) {
    int depth = 0;
    for (const Expression* expression : expressions) depth = std::max(depth, expression->depth);
    return depth;
}

// Types can hold expressions, so their depth has to count in the node that holds the type. A null
// type gives 0, which ends the recursion.
int Deepest(const ast::Type* type) {
    return type ? std::max(Deepest(type->arguments), Deepest(type->element)) : 0;
}

[[noreturn]] void FailOnNumber(const Token& token) {
    throw CompileError{token.at, Quoted(token.text) + " is not a valid number"};
}

// The whole token must be consumed. The lexer passes `1.2.3` on as one Real token; from_chars
// stops at the second dot, so the end check rejects it. A value out of range, such as `1e400`,
// fails through the error code.
double RealValue(const Token& token) {
    const std::string text = vxjava::sVersUtf8(token.text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) FailOnNumber(token);
    return value;
}

// Drops the outer quotes and halves the doubled ones: `"a""b"` becomes a"b. Only a text with
// quotes inside is copied to the arena; the others stay views into the source, which must
// therefore outlive the tree.
std::u16string_view TextValue(const Token& token, Arena& arena) {
    const std::u16string_view inside = token.text.substr(1, token.text.size() - 2);
    return vxjava::bContient(inside, u"\"") ? arena.Copy(vxjava::sRemplace(inside, u"\"\"", u"\"")) : inside;
}

}  // namespace

// Both branches are full expressions, so `a ? b : c ? d : e` groups as `a ? b : (c ? d : e)`. A
// line may break after `?` or `:`, because line ends are skipped there, but outside brackets not
// before them.
Expression* ExpressionParser::ParseExpression() {
    Expression* condition = ParseOperators(kOr);
    if (!tokens_.Accept(Question)) return condition;
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Operator);
    tokens_.SkipLineEnds();
    Expression* when_true = ParseExpression();
    tokens_.Expect(Colon);
    tokens_.SkipLineEnds();
    return MakeOperation(condition->at, NodeCode::Conditionnelle, {condition, when_true, ParseExpression()});
}

// Starts one level above comparisons, so it stops at a `<` or `=` and leaves it to the caller.
// ParseComparison relies on this to see the second half of an interval.
Expression* ExpressionParser::ParseArithmetic() {
    return ParseOperators(kBitOr);
}

// Precedence climbing: an operand, then every operator that is at least as tight as `level`.
Expression* ExpressionParser::ParseOperators(int level) {
    Expression* left = ParsePrefixed(level);
    while (true) {
        const Operator* op = FindOperator(kInfixOperators, tokens_.Current());
        if (op == nullptr || op->level < level) return left;
        // Comparisons leave the common path because their right side has several forms: a list, a
        // class name, or an interval with three operands.
        if (op->level == kComparison) {
            left = ParseComparison(left);
            continue;
        }
        tokens_.Take();
        tokens_.SkipLineEnds();
        // Released at the end of each round, so a long chain such as `a + b + c` does not add up
        // here; the depth check in Make is what limits it.
        const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Operator);
        // Asking for one level more makes operators group to the left: `a - b - c` is `(a - b) -
        // c`. A power asks for kSign instead, which allows `2 ^ -3` and groups to the right: `2 ^
        // 3 ^ 2` is `2 ^ (3 ^ 2)`.
        left = MakeOperation(left->at, op->code, {left, ParseOperators(op->level == kPower ? kSign : op->level + 1)});
    }
}

Expression* ExpressionParser::ParsePrefixed(int level) {
    const Operator* op = FindOperator(kPrefixOperators, tokens_.Current());
    if (op == nullptr) return ParseOperand();
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Operator);
    const Position at = tokens_.Take().at;
    // The operand takes in operators at least as tight as the prefix, so `-a ^ b` is `-(a ^ b)`
    // and `NON a = b` negates the comparison. The maximum keeps a loose prefix inside a tight
    // context from going further: in `a * NON b = c`, NON covers only `b`.
    return MakeOperation(at, op->code, {ParseOperators(std::max<int>(level, op->level))});
}

std::optional<NodeCode> ExpressionParser::AcceptComparison() {
    const Operator* op = FindOperator(kInfixOperators, tokens_.Current());
    if (op == nullptr || op->level != kComparison) return std::nullopt;
    tokens_.Take();
    tokens_.SkipLineEnds();
    return op->code;
}

Expression* ExpressionParser::ParseComparison(Expression* left) {
    // The caller has already seen a comparison operator, so the optional holds a value.
    const NodeCode code = *AcceptComparison();
    if (code == NodeCode::Dans || code == NodeCode::DansParesseux) {
        const Position opening = tokens_.Current().at;
        tokens_.Expect(LeftParen);
        if (tokens_.At(RightParen)) tokens_.FailExpecting("a value");
        std::vector<Expression*> operands = ParseListUpTo(opening, RightParen);
        // The tested value goes first and the candidates follow: `x DANS (1, 2)` has the operands
        // x, 1, 2.
        operands.insert(operands.begin(), left);
        return MakeOperation(left->at, code, operands);
    }
    if (code == NodeCode::EstInstanceDe) {
        if (!tokens_.Accept(Key::Une)) tokens_.Expect(Key::Un);
        return MakeOperation(left->at, code, {left, ParseVariable()});
    }
    if (code == NodeCode::CommencePar) tokens_.Expect(Key::Par);
    Expression* right = ParseArithmetic();
    // Only `<` and `<=` chain into an interval: `1 <= x < 10` becomes one node with 1, x and 10,
    // strict at the high end only. Other chains go back to the loop in ParseOperators and group to
    // the left.
    if (!IsLess(code) || !tokens_.At(Less, LessEqual)) return MakeOperation(left->at, code, {left, right});

    const NodeCode second = *AcceptComparison();
    Expression* interval = MakeOperation(left->at, NodeCode::Intervalle, {left, right, ParseArithmetic()});
    auto& operation = std::get<ast::Operation>(interval->node);
    operation.low_is_strict = code == NodeCode::Inferieur;
    operation.high_is_strict = second == NodeCode::Inferieur;
    return interval;
}

Expression* ExpressionParser::ParseOperand() {
    const Position at = tokens_.Current().at;
    if (tokens_.AtName() || tokens_.At(LeftBrace)) return ParsePath();
    if (const std::optional<ast::Value> value = AcceptLiteral()) return Make(at, 0, ast::Literal{*value});
    if (tokens_.Accept(LeftBracket)) return MakeOperation(at, NodeCode::Serie, ParseListUpTo(at, RightBracket));
    if (tokens_.Accept(Key::Nouveau)) {
        ast::Type* type = ParseType();
        return Make(at, Deepest(type), ast::Allocation{type});
    }
    if (!tokens_.Accept(LeftParen)) tokens_.FailExpecting("a value");
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Bracket, at);
    Expression* inside = ParseExpression();
    tokens_.ExpectClosing(RightParen, at);
    // The brackets stay in the tree as a node of their own.
    return MakeOperation(at, NodeCode::Parentheses, {inside});
}

std::optional<ast::Value> ExpressionParser::AcceptLiteral() {
    if (tokens_.At(Integer)) return ParseInteger();
    if (tokens_.At(Real)) return RealValue(tokens_.Take());
    if (tokens_.At(Text)) return TextValue(tokens_.Take(), arena_);
    if (tokens_.At(Key::Vrai, Key::Faux)) return tokens_.Take().Is(Key::Vrai);
    // A null literal is an optional that holds a default Value, unlike nullopt, which means that
    // no literal was found and no token was taken.
    if (tokens_.Accept(Key::Null)) return ast::Value();
    return std::nullopt;
}

std::int64_t ExpressionParser::ParseInteger() {
    if (!tokens_.At(Integer)) tokens_.FailExpecting("an integer");
    const Token token = tokens_.Take();
    const bool hexadecimal = token.text.starts_with(u"0x") || token.text.starts_with(u"0X");
    // The prefix is cut off before conversion: `0x1F` is read as `1F` in base 16, which is 31.
    const auto value = hexadecimal ? vxjava::LitEntier(token.text.substr(2), 16) : vxjava::LitEntier(token.text);
    if (!value) FailOnNumber(token);
    return *value;
}

Expression* ExpressionParser::ParsePath() {
    std::vector<Step> steps;
    if (tokens_.At(LeftBrace)) {
        const Position at = tokens_.Take().at;
        const ast::Expressions operands = arena_.Copy(ParseListUpTo(at, RightBrace));
        if (operands.empty() || operands.size() > 2) throw CompileError{at, "an indirection holds a name and its kind"};
        steps.push_back({.form = Step::Form::Indirection, .name = {.at = at}, .arguments = operands});
    } else {
        steps.push_back(ParseNameOrCall());
    }
    while (true) {
        if (tokens_.At(LeftBracket)) {
            steps.push_back(ParseIndex());
        } else if (tokens_.Accept(Dot)) {
            steps.push_back(ParseNameOrCall());
        } else if (tokens_.Accept(DotDot)) {
            // Tests for a word instead of calling ExpectName, so a keyword can serve as a property
            // too.
            if (!tokens_.At(TokenKind::Word)) tokens_.FailExpecting("a property");
            const Token property = tokens_.Take();
            steps.push_back({.form = Step::Form::Property, .name = {property.word, property.at}});
        } else {
            return MakePath(steps);
        }
    }
}

Expression* ExpressionParser::ParseVariable() {
    return MakePath({{.form = Step::Form::Name, .name = tokens_.ExpectName()}});
}

Step ExpressionParser::ParseNameOrCall() {
    const ast::Name name = tokens_.ExpectName();
    const Position opening = tokens_.Current().at;
    if (!tokens_.Accept(LeftParen)) return {.form = Step::Form::Name, .name = name};
    return {.form = Step::Form::Call, .name = name, .arguments = arena_.Copy(ParseListUpTo(opening, RightParen))};
}

// The forms are `t[:b]` (UpTo), `t[a:]` (From), `t[a:b]` (Between), `t[a SUR n]` (Counted) and
// `t[a, b]`, plain indexes without a slice. In `t[a ? b : c]` ParseExpression takes the colon, so
// no slice is seen.
Step ExpressionParser::ParseIndex() {
    const Position opening = tokens_.Current().at;
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Bracket, opening);
    Step step{.form = Step::Form::Index, .name = {.at = tokens_.Take().at}};
    if (tokens_.Accept(Colon)) step.slice = ast::Slice::UpTo;
    std::vector<Expression*> operands{ParseExpression()};
    if (step.slice == ast::Slice::None) {
        if (tokens_.Accept(Colon)) {
            step.slice = tokens_.At(RightBracket) ? ast::Slice::From : ast::Slice::Between;
        } else if (tokens_.Accept(Key::Sur)) {
            step.slice = ast::Slice::Counted;
        }
    }
    // UpTo and From keep one operand. Commas are accepted only without a slice, so one after a
    // slice fails at the closing bracket.
    if (step.slice == ast::Slice::Between || step.slice == ast::Slice::Counted) operands.push_back(ParseExpression());
    while (step.slice == ast::Slice::None && tokens_.Accept(Comma)) operands.push_back(ParseExpression());
    tokens_.ExpectClosing(RightBracket, opening);
    step.arguments = arena_.Copy(operands);
    return step;
}

// An empty list is allowed here, and callers that need a value check for it themselves. A trailing
// comma fails, since an expression must follow it. Line ends need no skipping because the lexer
// drops them inside brackets.
std::vector<Expression*> ExpressionParser::ParseListUpTo(Position opening, TokenKind closing) {
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Bracket, opening);
    std::vector<Expression*> list;
    if (tokens_.Accept(closing)) return list;
    do {
        list.push_back(ParseExpression());
    } while (tokens_.Accept(Comma));
    tokens_.ExpectClosing(closing, opening);
    return list;
}

template <class Node>
Expression* ExpressionParser::Make(Position at, int depth, Node node) {
    if (depth > TokenStream::kMostOperators) throw CompileError{at, "this expression is too long"};
    return arena_.New(Expression{at, depth, node});
}

// Brackets are not operators: they have a limit of their own.
Expression* ExpressionParser::MakeOperation(Position at, NodeCode code, const std::vector<Expression*>& operands) {
    // `(a + b) * c` has depth 2: 1 for the sum, nothing for the brackets, 1 for the product.
    const int depth = Deepest(operands) + (code == NodeCode::Parentheses ? 0 : 1);
    return Make(at, depth, ast::Operation{code, arena_.Copy(operands)});
}

// Each step after the first counts as an operator.
Expression* ExpressionParser::MakePath(const std::vector<Step>& steps) {
    int depth = Deepest(steps.front().arguments);
    // For `a.b[i + j]` the depth goes 0, 1, then 2, the larger of 1 + 1 and the 1 of the index.
    // The list of steps must not be empty.
    for (const Step& step : std::span(steps).subspan(1)) depth = std::max(depth + 1, Deepest(step.arguments));
    return Make(steps.front().name.at, depth, ast::Path{arena_.Copy(steps)});
}

}  // namespace devhost::zelkan

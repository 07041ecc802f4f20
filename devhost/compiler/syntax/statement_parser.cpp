/*
 * Reads statements by recursive descent: ParseBody takes a routine up to its FIN through
 * ParseStatements and ParseStatement, and the block constructs come back to ParseStatements
 * through ParseBlock. Expressions, paths and types are left to expressions_, and finished nodes
 * and lists go into the arena. Three pieces of state travel with the recursion: enclosing_ decides
 * which jumps are allowed, returns_ how the routine may return, and open_ with unclosed_ which
 * block is blamed for a missing FIN. A construct that ends in FIN must create its Opened before it
 * calls ExpectEnd, which reads the innermost entry of open_.
 */
#include "devhost/compiler/syntax/statement_parser.h"

#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

using ast::Assignment;
using ast::Command;
using ast::Expression;
using ast::NodeCode;
using ast::StatementCode;
using enum TokenKind;

constexpr std::pair<TokenKind, StatementCode> kAssignments[] = {
    {Equal, StatementCode::Affectation},    {PlusEqual, StatementCode::PlusEgal},
    {MinusEqual, StatementCode::MoinsEgal}, {PlusPlus, StatementCode::Increment},
    {MinusMinus, StatementCode::Decrement}, {LessEqual, StatementCode::Copie},
    {Exchange, StatementCode::Echange},
};

// The words that start a statement or end a block, which a misspelt one is taken for.
constexpr Key kStatementWords[] = {
    Key::Si,     Key::Sinon,     Key::Fin,      Key::Selon,     Key::Cas,       Key::Autre,    Key::TantQue,
    Key::Boucle, Key::Pour,      Key::Essayer,  Key::Constante, Key::Liberer,   Key::Renvoyer, Key::Retour,
    Key::Sortir, Key::Continuer, Key::Relancer, Key::Procedure, Key::Evenement,
};

// The statement words that a word may be a typing slip for, as messages show them.
const std::vector<std::u16string>& StatementWordTexts() {
    static const std::vector<std::u16string> texts = [] {
        std::vector<std::u16string> all;
        for (const Key key : kStatementWords) all.push_back(vxjava::sDepuisUtf8(KeywordText(key)));
        return all;
    }();
    return texts;
}

// "<-" is two tokens, so that "a<-1" can be a comparison.
bool AcceptArrow(TokenStream& tokens) {
    // Once "<" is taken there is no way back: a statement such as "a < b" is refused at b, where
    // "-" was expected.
    if (!tokens.Accept(Less)) return false;
    tokens.Expect(Minus);
    return true;
}

}  // namespace

StatementParser::Opened::Opened(StatementParser& parser, std::string_view word, Position at) : open_(parser.open_) {
    // A new outermost block starts with no suspect, so that one noted in the routine before is not
    // blamed in this one.
    if (open_.empty()) parser.unclosed_.reset();
    open_.push_back({word, at});
}

// Alternates between statements and labels: each round reads up to a word that ends a block, then
// takes a label or leaves the loop for the FIN of the routine. Labels become statements of the
// same flat list, not blocks of their own.
void StatementParser::ParseBody(ast::Routine& routine, Position heading) {
    const Opened opened(*this, routine.kind == ast::Routine::Kind::Event ? "EVENEMENT" : "PROCEDURE", heading);
    tokens_.ExpectEndOfStatement();
    // A declared result counts as a return with a value, so even the first bare RETOUR is refused.
    // Without one, the first return met decides for the routine.
    Returns returns{.with_value = routine.result != nullptr};
    returns_ = &returns;
    std::vector<ast::Statement*> statements;
    std::vector<StatementCode> labels;
    while (true) {
        ParseStatements(statements);
        const Position at = tokens_.Current().at;
        const std::optional<StatementCode> label = AcceptLabel();
        if (!label) break;
        // After "CAS ERREUR" a "CAS EXCEPTION" passes, but a second "CAS ERREUR" does not, and
        // once "FIN :" is in the list any further label is refused.
        if (std::ranges::count(labels, *label) || std::ranges::count(labels, StatementCode::Fin)) {
            throw CompileError{at, "each label stands once in a routine, and 'FIN :' last"};
        }
        labels.push_back(*label);
        statements.push_back(arena_.New(ast::Statement{at, Command{*label}}));
        // RELANCER is allowed from the CAS EXCEPTION label up to the next label, which sets this
        // back to false.
        enclosing_.handler = *label == StatementCode::CasException;
    }
    // Read before ExpectEnd, which takes the FIN and moves the current token on.
    routine.last_line = tokens_.Current().at.line;
    ExpectEnd();
    routine.body = arena_.Copy(statements);
    routine.returns_value = returns.with_value;
    returns_ = nullptr;
    enclosing_ = {};
}

// FIN is a label only with a colon after it; without one it is left in place for ExpectEnd. After
// the two CAS labels the colon is optional.
std::optional<StatementCode> StatementParser::AcceptLabel() {
    std::optional<StatementCode> label;
    if (tokens_.AcceptPair(Key::Cas, Key::Erreur)) {
        label = StatementCode::CasErreur;
    } else if (tokens_.AcceptPair(Key::Cas, Key::Exception)) {
        label = StatementCode::CasException;
    } else if (tokens_.At(Key::Fin) && tokens_.Following().Is(Colon)) {
        tokens_.Take();
        label = StatementCode::Fin;
    }
    if (label) tokens_.Accept(Colon);
    return label;
}

bool StatementParser::AtEndOfBlock() const {
    return tokens_.At(Key::Fin, Key::Sinon, Key::Cas, Key::Autre) || AtNextRoutine();
}

bool StatementParser::AtNextRoutine() const {
    if (tokens_.At(Key::Procedure, Key::Evenement, EndOfFile)) return true;
    return tokens_.At(Key::Public, Key::Protege, Key::Prive, Key::Global) && tokens_.Following().Is(Key::Procedure);
}

void StatementParser::ParseStatements(std::vector<ast::Statement*>& statements) {
    tokens_.SkipEmptyStatements();
    // A reserved word used as a name is tested first: "fin est un entier" would otherwise end the
    // block at its first word.
    while (tokens_.AtReservedDeclaration() || !AtEndOfBlock()) {
        statements.push_back(ParseStatement());
        tokens_.ExpectEndOfStatement();
    }
}

ast::Block StatementParser::ParseBlock(Enclosing enclosing, Position opening) {
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Block, opening);
    // The swap leaves the outer constructs in the parameter, and the second swap puts them back
    // once the block is read.
    std::swap(enclosing_, enclosing);
    std::vector<ast::Statement*> statements;
    ParseStatements(statements);
    std::swap(enclosing_, enclosing);
    return arena_.Copy(statements);
}

ast::Block StatementParser::ParseLoopBody(Position opening) {
    tokens_.ExpectEndOfStatement();
    // A loop hides the SELON around it, so SORTIR SELON is refused inside it. The handler flag is
    // passed on, so RELANCER still works in a loop within a CAS EXCEPTION.
    const ast::Block body = ParseBlock({.loop = true, .switch_case = false, .handler = enclosing_.handler}, opening);
    ExpectEnd();
    return body;
}

// Leaves the end of the line untaken, so that ParseIf can find a SINON on the same line. It counts
// as a block, which bounds chains such as "SI a ALORS SI b ALORS ...".
ast::Block StatementParser::ParseInlineBlock(Position opening) {
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Block, opening);
    return arena_.Copy(std::vector{ParseStatement()});
}

void StatementParser::ExpectEnd() {
    const Opener& block = open_.back();
    const Position end = tokens_.Current().at;
    if (tokens_.Accept(Key::Fin)) {
        // With a TANTQUE at column 1, a SI in it at column 4 and a FIN at column 1, the SI takes
        // that FIN, but 1 < 4 and 1 <= 1 mark the SI as the suspect. The size is tested first
        // because the outermost block has no entry before it.
        const bool outer_ones =
            open_.size() > 1 && end.column < block.at.column && end.column <= open_[open_.size() - 2].at.column;
        // The first suspect stays, since the blocks around it lose their own FIN in turn: after a
        // block at column 7 takes a FIN at column 4, the block at column 4 takes one at column 1
        // and looks suspect too.
        if (outer_ones && !unclosed_) unclosed_ = block;
        return;
    }
    FailUnlessUnclosed("the FIN of line " + std::to_string(block.at.line));
}

void StatementParser::FailUnlessUnclosed(std::string_view what) const {
    // The file or the next routine starts inside a block: the FIN that one of those open lacks is most likely that of
    // the block whose FIN another took.
    if (AtNextRoutine()) {
        const Opener& missing = unclosed_.value_or(open_.back());
        throw CompileError{missing.at, "the " + std::string(missing.word) + " of line " +
                                           std::to_string(missing.at.line) + " has no FIN"};
    }
    tokens_.FailExpecting(what);
}

bool StatementParser::AcceptComma() {
    if (!tokens_.Accept(Comma)) return false;
    tokens_.SkipLineEnds();
    return true;
}

ast::Statement* StatementParser::ParseStatement() {
    const Position at = tokens_.Current().at;
    const auto make = [&](auto node) { return arena_.New(ast::Statement{at, node}); };
    // Tested before the keywords, or "si est un entier" would be read as a condition.
    if (tokens_.AtReservedDeclaration()) return make(ParseDeclaration());
    if (tokens_.AtName()) {
        const Token next = tokens_.Following();
        const bool declares = next.Is(Key::Est) || next.Is(Comma);
        return declares ? make(ParseDeclaration()) : ParseAssignmentOrCall();
    }
    if (tokens_.At(LeftBrace)) return ParseAssignmentOrCall();
    if (tokens_.Accept(Key::Si)) return make(ParseIf(at));
    if (tokens_.Accept(Key::Selon)) return make(ParseSwitch(at));
    if (tokens_.At(Key::TantQue, Key::Boucle)) return make(ParseLoop(at));
    if (tokens_.Accept(Key::Pour)) {
        // "POUR tout = 1 A 10" counts with a variable named tout, so an "=" after the word rules
        // out the loop over elements.
        const bool each = tokens_.At(Key::Tout, Key::Toute) && !tokens_.Following().Is(Equal);
        return each ? make(ParseForEach(at)) : make(ParseFor(at));
    }
    if (tokens_.Accept(Key::Essayer)) return make(ParseTry(at));
    if (tokens_.Accept(Key::Constante)) return make(ParseConstants());
    if (tokens_.Accept(Key::Liberer)) return make(Command{StatementCode::Liberer, expressions_.ParsePath()});
    if (tokens_.At(Key::Renvoyer, Key::Retour)) return make(ParseReturn());
    if (tokens_.At(Key::Sortir, Key::Continuer, Key::Relancer)) return make(ParseJump());
    tokens_.FailExpecting("a statement");
}

ast::Declaration StatementParser::ParseDeclaration() {
    std::vector<ast::Name> names;
    do {
        names.push_back(tokens_.ExpectName());
    } while (AcceptComma());
    ast::Declaration declaration{arena_.Copy(names), ParseTypeClause()};
    declaration.takes_reference = AcceptArrow(tokens_);
    if (declaration.takes_reference || tokens_.Accept(Equal)) {
        if (names.size() > 1) throw CompileError{names[1].at, "an initial value is for one variable"};
        declaration.value = expressions_.ParseExpression();
    }
    return declaration;
}

ast::Type* StatementParser::ParseTypeClause() {
    if (tokens_.Accept(Key::Sont)) {
        tokens_.Expect(Key::Des);
    } else {
        tokens_.Expect(Key::Est);
        if (!tokens_.Accept(Key::Une)) tokens_.Expect(Key::Un);
    }
    return expressions_.ParseType();
}

ast::Constants StatementParser::ParseConstants() {
    std::vector<ast::Name> names;
    std::vector<Expression*> values;
    do {
        names.push_back(tokens_.ExpectName());
        tokens_.Expect(Equal);
        values.push_back(expressions_.ParseExpression());
    } while (AcceptComma());
    return {arena_.Copy(names), arena_.Copy(values)};
}

ast::Statement* StatementParser::ParseAssignmentOrCall() {
    Expression* target = expressions_.ParsePath();
    Assignment assignment{StatementCode::PriseReference, target};
    if (!AcceptArrow(tokens_)) {
        const auto row = std::ranges::find(kAssignments, tokens_.Current().kind, [](auto pair) { return pair.first; });
        if (row == std::end(kAssignments)) {
            // Returns unless it throws. What is left then is a path with no assignment sign after
            // it, which is a statement only if its last step is a call.
            RefuseCompoundAssignment();
            if (target->As<ast::Path>()->steps.back().form != ast::Step::Form::Call) FailAfter(*target);
            return arena_.New(ast::Statement{target->at, Command{StatementCode::Expression, target}});
        }
        tokens_.Take();
        assignment.code = row->second;
    }
    // The value is on the line of the sign: one that ends there leaves the statement open, and a value on the next
    // line is most likely a statement of its own.
    if (assignment.code != StatementCode::Increment && assignment.code != StatementCode::Decrement) {
        const bool exchanges = assignment.code == StatementCode::Echange;
        assignment.value = exchanges ? expressions_.ParsePath() : expressions_.ParseExpression();
    }
    return arena_.New(ast::Statement{target->at, assignment});
}

// "n *= 2" is written as other languages have it.
void StatementParser::RefuseCompoundAssignment() const {
    // Plus and minus are absent because "+=" and "-=" are single tokens, found in kAssignments
    // before this is called. For "n *= 2" the current token is "*" and the next is "=", which
    // gives the "*=" of the message.
    constexpr TokenKind kOperators[] = {Star, Slash, Caret, Ampersand, Bar};
    const Token& sign = tokens_.Current();
    if (std::ranges::find(kOperators, sign.kind) == std::end(kOperators) || !tokens_.Following().Is(Equal)) return;
    throw CompileError{sign.at, "Zelkan has no " + Quoted(std::u16string(sign.text) + u"=") +
                                    ": its only compound assignments are '+=' and '-='"};
}

void StatementParser::FailAfter(const Expression& target) const {
    const std::span<const ast::Step> steps = target.As<ast::Path>()->steps;
    if (steps.size() != 1 || steps[0].form != ast::Step::Form::Name) tokens_.FailExpecting("an assignment or a call");
    // A statement that is one word, or a word and what follows it, starts with a misspelt keyword more often than not.
    const std::u16string_view word = steps[0].name.word->text;
    NearestWords nearest(word);
    for (const std::u16string& keyword : StatementWordTexts()) nearest.Offer(keyword);
    if (!nearest.Empty()) throw CompileError{target.at, Quoted(word) + " is not a keyword" + nearest.Suggestion()};
    tokens_.FailExpecting("an assignment or a call after " + Quoted(word));
}

Command StatementParser::ParseReturn() {
    const Token word = tokens_.Take();
    const bool with_value = word.Is(Key::Renvoyer);
    if (returns_ == nullptr) {
        if (with_value) throw CompileError{word.at, "declaration code returns no value"};
    } else {
        (with_value ? returns_->with_value : returns_->without_value) = true;
        // The second kind met is refused in either order, so a RENVOYER after a RETOUR fails here
        // too, at the RENVOYER.
        if (returns_->with_value && returns_->without_value) {
            throw CompileError{word.at, "RETOUR cannot end a routine that returns a value"};
        }
    }
    return with_value ? Command{StatementCode::Renvoyer, expressions_.ParseExpression()}
                      : Command{StatementCode::Retour};
}

Command StatementParser::ParseJump() {
    const Token word = tokens_.Take();
    const auto only_if = [&](bool allowed, StatementCode code, const char* message) {
        if (!allowed) throw CompileError{word.at, message};
        return Command{code};
    };
    if (word.Is(Key::Relancer)) {
        return only_if(enclosing_.handler, StatementCode::LeveException, "RELANCER stands outside a CAS EXCEPTION");
    }
    if (word.Is(Key::Continuer))
        return only_if(enclosing_.loop, StatementCode::Continuer, "CONTINUER stands outside a loop");
    // A SELON inside a loop keeps the loop flag, so a plain SORTIR in one of its cases leaves the
    // loop; the word SELON after it is what makes it leave the SELON.
    if (tokens_.Accept(Key::Selon)) {
        return only_if(enclosing_.switch_case, StatementCode::SortirSelon,
                       "SORTIR SELON stands outside a SELON, or in a loop inside it");
    }
    return only_if(enclosing_.loop, StatementCode::Sortir, "SORTIR stands outside a loop");
}

ast::If StatementParser::ParseIf(Position at) {
    const Opened opened(*this, "SI", at);
    Expression* condition = expressions_.ParseExpression();
    std::vector<ast::Branch> branches;
    // Something after ALORS on its line makes the short form: one statement for each branch, and
    // no FIN. ALORS at the end of the line goes on to the block form, where the word is optional.
    if (tokens_.Accept(Key::Alors) && !tokens_.AtEndOfStatement()) {
        branches.push_back({condition, ParseInlineBlock(at)});
        if (tokens_.Accept(Key::Sinon)) branches.push_back({nullptr, ParseInlineBlock(at)});
        return {arena_.Copy(branches)};
    }
    while (true) {
        tokens_.ExpectEndOfStatement();
        branches.push_back({condition, ParseBlock(enclosing_, at)});
        // A null condition marks the final SINON. It is tested first so that a second SINON is
        // left for ExpectEnd to refuse.
        if (condition == nullptr || !tokens_.Accept(Key::Sinon)) break;
        // "SINON SI" on one line adds a branch that shares the FIN; a SI on the line after SINON
        // is a statement inside that last branch.
        condition = tokens_.Accept(Key::Si) ? expressions_.ParseExpression() : nullptr;
        if (condition != nullptr) tokens_.Accept(Key::Alors);
    }
    ExpectEnd();
    return {arena_.Copy(branches)};
}

ast::Switch StatementParser::ParseSwitch(Position at) {
    const Opened opened(*this, "SELON", at);
    Expression* selector = expressions_.ParseExpression();
    tokens_.ExpectEndOfStatement();
    std::vector<ast::Case> cases;
    bool has_default = false;
    // AUTRE CAS comes last: the loop ends after it, and ExpectEnd refuses another CAS. Its list of
    // tests stays empty.
    while (!has_default && tokens_.At(Key::Cas, Key::Autre)) {
        has_default = tokens_.Accept(Key::Autre);
        tokens_.Expect(Key::Cas);
        std::vector<ast::CaseTest> tests;
        while (!has_default && (tests.empty() || AcceptComma())) tests.push_back(ParseCaseTest());
        if (!tokens_.Accept(Colon)) tokens_.ExpectEndOfStatement();
        const Enclosing enclosing{.loop = enclosing_.loop, .switch_case = true, .handler = enclosing_.handler};
        cases.push_back({arena_.Copy(tests), ParseBlock(enclosing, at)});
    }
    ExpectEnd();
    return {selector, arena_.Copy(cases)};
}

// Reads four forms: "> 5", "1 A 10", "1 < * <= 10" and a plain value, which tests for equality.
// The operands are arithmetic, so that a "<" after the first is left for the form with the star.
// In "1 < * <= 10" the low end is strict and the high end is not.
ast::CaseTest StatementParser::ParseCaseTest() {
    if (tokens_.At(Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, LooseEqual)) {
        return {*expressions_.AcceptComparison(), expressions_.ParseArithmetic()};
    }
    Expression* first = expressions_.ParseArithmetic();
    if (tokens_.Accept(Key::A)) return {NodeCode::Intervalle, first, expressions_.ParseArithmetic()};
    if (!tokens_.At(Less, LessEqual)) return {NodeCode::Egal, first};

    const bool low_is_strict = tokens_.Take().Is(Less);
    tokens_.Expect(Star);
    if (!tokens_.At(Less, LessEqual)) tokens_.FailExpecting("'<' or '<='");
    const bool high_is_strict = tokens_.Take().Is(Less);
    return {NodeCode::Intervalle, first, expressions_.ParseArithmetic(), low_is_strict, high_is_strict};
}

ast::Loop StatementParser::ParseLoop(Position at) {
    using Kind = ast::Loop::Kind;
    const bool is_while = tokens_.Take().Is(Key::TantQue);
    const Opened opened(*this, is_while ? "TANTQUE" : "BOUCLE", at);
    // The braces fix the order: the condition is parsed before the body. Plain call arguments
    // would leave that order open.
    if (is_while) return {Kind::While, expressions_.ParseExpression(), ParseLoopBody(at)};
    if (!tokens_.AtEndOfStatement()) return {Kind::Counted, expressions_.ParseExpression(), ParseLoopBody(at)};
    const ast::Block body = ParseLoopBody(at);
    // TANTQUE belongs to this loop only on the line of its FIN. On the next line an end of line
    // stands before it, and it starts a loop of its own.
    if (!tokens_.Accept(Key::TantQue)) return {Kind::Endless, nullptr, body};
    return {Kind::DoWhile, expressions_.ParseExpression(), body};
}

ast::For StatementParser::ParseFor(Position at) {
    const Opened opened(*this, "POUR", at);
    ast::For loop{{expressions_.ParseVariable()}};
    tokens_.Expect(Equal);
    loop.first = expressions_.ParseExpression();
    loop.last_once = tokens_.Accept(Key::AOnce);
    if (!loop.last_once) tokens_.Expect(Key::A);
    loop.last = expressions_.ParseExpression();
    loop.step_once = tokens_.Accept(Key::PasOnce);
    // The step is optional, unlike the two bounds. PasOnce is tried first, and step_once records
    // which of the two words was there.
    if (loop.step_once || tokens_.Accept(Key::Pas)) loop.step = expressions_.ParseExpression();
    loop.body = ParseLoopBody(at);
    return loop;
}

ast::ForEach StatementParser::ParseForEach(Position at) {
    using Kind = ast::ForEach::Kind;
    const Opened opened(*this, "POUR", at);
    tokens_.Take();
    ast::ForEach loop{ParseForEachKind()};
    const bool over_rows = loop.kind == Kind::Rows || loop.kind == Kind::SelectedRows;
    const std::size_t most_variables = loop.kind == Kind::Positions ? 2 : 3;
    std::vector<ast::LoopVariable> variables;
    // Rows can be walked with no variable at all, as in "POUR TOUTE LIGNE DE t".
    if (!over_rows || !tokens_.At(Key::De)) {
        do {
            variables.push_back({expressions_.ParseVariable()});
        } while (variables.size() < most_variables && AcceptComma());
    }
    loop.variables = arena_.Copy(variables);
    tokens_.Expect(Key::De);
    loop.source = expressions_.ParseArithmetic();
    if (loop.kind == Kind::Positions) tokens_.Expect(Key::Dans);
    // Positions need the second operand, after DANS; pieces take one only after SEPAREE PAR, and
    // the other kinds have none.
    if (loop.kind == Kind::Positions || (loop.kind == Kind::Pieces && tokens_.AcceptPair(Key::Separee, Key::Par))) {
        loop.other = expressions_.ParseArithmetic();
    }
    loop.body = ParseLoopBody(at);
    return loop;
}

ast::ForEach::Kind StatementParser::ParseForEachKind() {
    using Kind = ast::ForEach::Kind;
    // A kind word can also be the name of the variable, so the token after it decides. LIGNE is
    // tried before the DE test because "LIGNE DE t" has no variable, while in "position DE t" the
    // word is the variable.
    const Token next = tokens_.Following();
    if (next.Is(Comma)) return Kind::Elements;
    if (tokens_.Accept(Key::Ligne)) return tokens_.Accept(Key::Selectionnee) ? Kind::SelectedRows : Kind::Rows;
    if (next.Is(Key::De)) return Kind::Elements;  // the word is the variable
    if (tokens_.Accept(Key::Chaine)) return Kind::Pieces;
    if (tokens_.Accept(Key::Position)) return Kind::Positions;
    tokens_.Accept(Key::Element);
    return Kind::Elements;
}

ast::Try StatementParser::ParseTry(Position at) {
    const Opened opened(*this, "ESSAYER", at);
    tokens_.ExpectEndOfStatement();
    ast::Try block{ParseBlock(enclosing_, at)};
    if (!tokens_.AcceptPair(Key::Cas, Key::Exception)) FailUnlessUnclosed("CAS EXCEPTION");
    tokens_.Accept(Colon);
    block.handler = ParseBlock({.loop = enclosing_.loop, .switch_case = enclosing_.switch_case, .handler = true}, at);
    // This block is read under the constructs around the ESSAYER, so RELANCER is refused in it
    // unless the whole ESSAYER stands in a handler.
    if (tokens_.Accept(Key::Sinon)) block.otherwise = ParseBlock(enclosing_, at);
    ExpectEnd();
    return block;
}

}  // namespace devhost::zelkan

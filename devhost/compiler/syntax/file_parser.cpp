/*
 * Parses a whole source file in one pass over a single token stream, sorting what it meets into
 * routines, structures, at most one class and loose statements. Headings are read here;
 * statements, bodies and declarations go to the statement parser, and types and values to the
 * expression parser. Several keywords double as ordinary names, so the choice of a branch often
 * looks one or more tokens ahead before anything is taken. Lists grow in vectors and are copied to
 * the arena when complete, so the returned tree does not depend on the parser.
 */
#include "devhost/compiler/syntax/file_parser.h"

#include <algorithm>

#include "devhost/compiler/syntax/statement_parser.h"
#include "support/text/string.h"

namespace devhost::zelkan {
namespace {

using ast::Routine;
using enum TokenKind;

class FileParser {
public:
    FileParser(std::u16string_view source, WordTable& words, Arena& arena, std::vector<CompileError>& noted)
        : tokens_(source, words, noted), arena_(arena), expressions_(tokens_, arena), statements_(tokens_, arena) {}

    ast::File Parse() {
        ast::File file;
        std::vector<ast::Statement*> code;
        std::vector<ast::Record> structures;
        std::vector<Routine> routines;
        tokens_.SkipEmptyStatements();
        // Without the bracket, the word is left to the loop, which reads it as the start of a
        // statement.
        if (tokens_.At(Key::Parametres) && tokens_.Following().Is(LeftParen)) {
            file.declarations.name = tokens_.ExpectName();
            file.declarations.parameters = ParseParameters();
            tokens_.ExpectEndOfStatement();
        }
        while (!tokens_.At(EndOfFile)) {
            if (tokens_.At(Key::Procedure) || AtModifier()) {
                routines.push_back(ParseProcedure());
            } else if (tokens_.At(Key::Evenement)) {
                routines.push_back(ParseEvent());
            } else if (tokens_.At(Key::Classe) && FollowedByName()) {
                if (file.class_record) throw CompileError{tokens_.Current().at, "a file declares one class"};
                file.class_record = arena_.New(ParseClass());
            } else if (AtStructure()) {
                structures.push_back(ParseStructure());
            } else {
                // Statements outside routines may stand between them; they are gathered in source
                // order and become the body of `declarations`.
                code.push_back(statements_.ParseStatement());
            }
            tokens_.ExpectEndOfStatement();
        }
        file.declarations.body = arena_.Copy(code);
        file.structures = arena_.Copy(structures);
        file.routines = arena_.Copy(routines);
        return file;
    }

private:
    // True when a word follows that is not reserved. This tells a keyword that introduces a name
    // from the same word used as a name itself.
    bool FollowedByName() const {
        const Token next = tokens_.Following();
        return next.word != nullptr && !IsReserved(next.word->key);
    }

    // A modifier word counts only before a name or PROCEDURE, so `public = 1` is still an
    // assignment to a variable.
    bool AtModifier() const {
        return tokens_.At(Key::Public, Key::Protege, Key::Prive, Key::Global) &&
               (FollowedByName() || tokens_.Following().Is(Key::Procedure));
    }

    // "Name est une Structure"
    bool AtStructure() const {
        if (!tokens_.AtName()) return false;
        // Looks ahead on a copy, so the real stream does not move and ParseStructure can read the
        // same tokens again.
        TokenStream ahead = tokens_;
        ahead.Take();
        return ahead.AcceptPair(Key::Est, Key::Une) && ahead.At(Key::Structure);
    }

    // Reads at least one item, so callers deal with empty lists beforehand. A line may break after
    // a separator.
    template <class ParseItem>
    auto ParseSeparated(TokenKind separator, ParseItem parse_item) {
        std::vector items{parse_item()};
        while (tokens_.Accept(separator)) {
            tokens_.SkipLineEnds();
            items.push_back(parse_item());
        }
        return arena_.Copy(items);
    }

    std::span<ast::Name> ParseNames(TokenKind separator) {
        return ParseSeparated(separator, [&] { return tokens_.ExpectName(); });
    }

    ast::Modifiers ParseModifiers() {
        ast::Modifiers modifiers;
        // PUBLIC is taken but changes nothing, leaving the access as it was. When both PROTEGE and
        // PRIVE appear, the last one wins.
        while (AtModifier()) {
            const Token word = tokens_.Take();
            if (word.Is(Key::Global)) modifiers.is_static = true;
            if (word.Is(Key::Protege)) modifiers.access = ast::Access::Protected;
            if (word.Is(Key::Prive)) modifiers.access = ast::Access::Private;
        }
        return modifiers;
    }

    ast::Record ParseStructure() {
        ast::Record record{tokens_.ExpectName()};
        tokens_.AcceptPair(Key::Est, Key::Une);
        tokens_.Expect(Key::Structure);
        record.members = ParseMembers(false);
        return record;
    }

    ast::Record ParseClass() {
        tokens_.Expect(Key::Classe);
        ast::Record record{tokens_.ExpectName()};
        if (tokens_.AcceptPair(Key::Herite, Key::De)) record.bases = ParseNames(Comma);
        record.members = ParseMembers(true);
        return record;
    }

    std::span<ast::Member> ParseMembers(bool with_modifiers) {
        std::vector<ast::Member> members;
        // The end of statement is required after the heading and after each member line, before
        // FIN is looked for. FIN right after the heading gives an empty list.
        for (tokens_.ExpectEndOfStatement(); !tokens_.Accept(Key::Fin); tokens_.ExpectEndOfStatement()) {
            if (!tokens_.AtName()) tokens_.FailExpecting("a member or FIN");
            const ast::Modifiers modifiers = with_modifiers ? ParseModifiers() : ast::Modifiers();
            const ast::Declaration line = statements_.ParseDeclaration();
            if (line.takes_reference) throw CompileError{line.value->at, "a member cannot start as a reference"};
            // One line can declare several names: `a, b est un entier` adds two members that share
            // the same type and value nodes.
            for (const ast::Name& name : line.names) members.push_back({modifiers, name, line.type, line.value});
        }
        return arena_.Copy(members);
    }

    Routine ParseProcedure() {
        const Position heading = tokens_.Current().at;
        Routine routine{.kind = Routine::Kind::Procedure, .modifiers = ParseModifiers()};
        tokens_.Expect(Key::Procedure);
        // JAVA marks the kind only when a name follows, so a procedure can itself be called Java.
        if (tokens_.At(Key::Java) && FollowedByName()) {
            tokens_.Take();
            routine.kind = Routine::Kind::JavaProcedure;
        }
        routine.name = tokens_.ExpectName();
        routine.parameters = ParseParameters();
        if (tokens_.Accept(Colon)) {
            // The colon has two meanings: after a constructor it lists calls such as `Base(x),
            // y(1)`, elsewhere it gives the result type.
            if (routine.name.key() == Key::Constructeur) {
                routine.constructions = ParseSeparated(Comma, [&] { return expressions_.ParseNameOrCall(); });
            } else {
                routine.result = expressions_.ParseType();
            }
        }
        routine.returns_value = routine.result != nullptr;
        if (routine.kind == Routine::Kind::JavaProcedure) {
            // Read before the skip, which moves the current token past the Java lines.
            routine.heading_end = tokens_.Current().at.line;
            routine.last_line = tokens_.SkipJavaLines();
        } else {
            statements_.ParseBody(routine, heading);
        }
        return routine;
    }

    Routine ParseEvent() {
        const Position heading = tokens_.Take().at;
        Routine routine{.kind = Routine::Kind::Event, .name = {.at = tokens_.Current().at}};
        // `1.513` reaches this point as a Real token, because the lexer takes the dot for a
        // decimal point; its text is split again in ParseEventNumber.
        if (tokens_.At(Integer, Real)) {
            routine.event_code = ParseEventNumber();
        } else {
            routine.name = tokens_.ExpectName();
        }
        // The control is a path with dots, outermost name first as written. Parameters are
        // optional for an event, while a procedure needs its brackets even when they are empty.
        if (tokens_.Accept(Key::De)) routine.control = ParseNames(Dot);
        if (tokens_.At(LeftParen)) routine.parameters = ParseParameters();
        statements_.ParseBody(routine, heading);
        return routine;
    }

    // "18" or "1.513": the family goes into the high half.
    std::uint32_t ParseEventNumber() {
        const Token token = tokens_.Take();
        std::uint32_t code = 0;
        for (const std::u16string_view half : vxjava::Decoupe(token.text, u".")) {
            const std::int64_t value = vxjava::LitEntier(half).value_or(-1);
            // A half that cannot be read counts as -1 and is refused. The test on `code` keeps the
            // shift from pushing bits out of the 32.
            if (value < 0 || value > UINT16_MAX || code > UINT16_MAX)
                throw CompileError{token.at, "no event has this number"};
            // `1.513` gives 1 << 16 | 513, which is 66049; `18` alone stays 18.
            code = code << 16 | static_cast<std::uint32_t>(value);
        }
        return code;
    }

    std::span<ast::Parameter> ParseParameters() {
        const Position opening = tokens_.Current().at;
        tokens_.Expect(LeftParen);
        if (tokens_.Accept(RightParen)) return {};
        const std::span parameters = ParseSeparated(Comma, [&] { return ParseParameter(); });
        tokens_.ExpectClosing(RightParen, opening);
        // Once a parameter has a default, those after it need one too: `(a = 1, b)` is refused at
        // b. The search stops on the left one of the pair, so `gap[1]` exists whenever a gap is
        // found.
        const auto gap = std::ranges::adjacent_find(parameters, [](const auto& left, const auto& right) {
            return left.default_value != nullptr && right.default_value == nullptr;
        });
        if (gap != parameters.end()) throw CompileError{gap[1].name.at, "this parameter needs a default value too"};
        return parameters;
    }

    ast::Parameter ParseParameter() {
        ast::Parameter parameter;
        // The order matters: LOCAL is taken only after both tests hold, so `(local)` declares a
        // parameter with that name.
        parameter.by_value = tokens_.At(Key::Local) && FollowedByName() && tokens_.Accept(Key::Local);
        parameter.name = tokens_.ExpectName();
        if (tokens_.At(Key::Est)) parameter.type = statements_.ParseTypeClause();
        if (tokens_.Accept(Equal)) parameter.default_value = expressions_.ParseExpression();
        return parameter;
    }

    // Must stay the first member: the two parsers are built from it, and members are initialized
    // in the order of their declaration.
    TokenStream tokens_;
    Arena& arena_;
    ExpressionParser expressions_;
    StatementParser statements_;
};

}  // namespace

ast::File ParseFile(std::u16string_view source, WordTable& words, Arena& arena, std::vector<CompileError>& noted) {
    return FileParser(source, words, arena, noted).Parse();
}

}  // namespace devhost::zelkan

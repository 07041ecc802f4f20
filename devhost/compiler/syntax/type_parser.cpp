// The part of ExpressionParser that reads types.
#include <algorithm>
#include <bit>

#include "devhost/compiler/syntax/expression_parser.h"

namespace devhost::zelkan {
namespace {

using ast::NodeCode;
using namespace vxjava;

constexpr std::size_t kMaxDimensions = 10;
constexpr std::size_t kMaxAssociativeOptions = 4;

struct SimpleType {
    Key name;
    ECodeType code;
    NodeCode node = NodeCode::Reference;
};

constexpr SimpleType kSimpleTypes[] = {
    {Key::Entier, ZKI4, NodeCode::TypeEntier},
    {Key::Chaine, ZKDSTRW, NodeCode::TypeChaine},
    {Key::Booleen, ZKBOOL, NodeCode::TypeBooleen},
    {Key::Reel, ZKR8, NodeCode::TypeReel},
    {Key::Monetaire, ZKCY, NodeCode::TypeMonetaire},
    {Key::Numerique, ZKDECIMAL, NodeCode::TypeNumerique},
    {Key::Caractere, ZKCARW, NodeCode::TypeCaractere},
    {Key::Buffer, ZKBIN, NodeCode::TypeBuffer},
    {Key::Date, ZKDATEW},
    {Key::Heure, ZKTIMEW},
    {Key::DateHeure, ZKDATETIME},
    {Key::Duree, ZKDUREE},
    {Key::Variant, ZKVARIANT},
    {Key::Connexion, ZKDESC_CONNEXION},
    {Key::Source, ZKSOURCE_DONNEES},
};

// By the base-2 logarithm of the size.
constexpr ECodeType kSignedIntegers[] = {ZKI1, ZKI2, ZKI4, ZKI8};
constexpr ECodeType kUnsignedIntegers[] = {ZKUI1, ZKUI2, ZKUI4, ZKUI8};

}  // namespace

std::optional<ECodeType> SimpleTypeCode(Key name) {
    const auto row = std::ranges::find(kSimpleTypes, name, &SimpleType::name);
    return row == std::end(kSimpleTypes) ? std::nullopt : std::optional(row->code);
}

ast::Type* ExpressionParser::ParseType() {
    const TokenStream::Nesting nesting(tokens_, TokenStream::Level::Bracket);
    if (!tokens_.AtName()) tokens_.FailExpecting("a type");
    const Key key = tokens_.CurrentSingular();
    ast::Type& type = *arena_.New(ast::Type{.name = tokens_.ExpectName()});
    if (key == Key::Tableau || key == Key::Tableaux) {
        ParseArrayType(type);
        return &type;
    }
    const auto row = std::ranges::find(kSimpleTypes, key, &SimpleType::name);
    if (row == std::end(kSimpleTypes)) {
        ParseNamedType(type, key);
        return &type;
    }
    type.code = row->code;
    type.node = row->node;
    if (key == Key::Entier || key == Key::Reel) {
        ParseNumberType(type);
    } else if (key == Key::Chaine && tokens_.Accept(Key::Unicode)) {
        type.node = NodeCode::TypeChaineUnicode;
    } else if (key == Key::Chaine && tokens_.Accept(Key::Ansi)) {
        type.node = NodeCode::TypeChaineAnsi;
        type.code = ZKDSTRA;
    } else if (key == Key::Source) {
        tokens_.Expect(Key::De);
        tokens_.Expect(Key::Donnees);
    }
    return &type;
}

void ExpressionParser::ParseNumberType(ast::Type& type) {
    const bool is_integer = type.code == ZKI4;
    if (is_integer && tokens_.AcceptSingular(Key::Systeme)) {
        type.node = NodeCode::TypeEntierSysteme;
        type.code = ZKUIX;
        return;
    }
    const bool is_unsigned = is_integer && tokens_.AcceptPair(Key::Sans, Key::Signe);
    if (is_unsigned) {
        type.node = NodeCode::TypeEntierSansSigne;
        type.code = ZKUI4;
    }
    if (!tokens_.Accept(Key::Sur)) return;

    const Position at = tokens_.Current().at;
    const std::int64_t size = ParseInteger();
    if (size != 4 && size != 8 && !(is_integer && (size == 1 || size == 2))) {
        throw CompileError{at, is_integer ? "an integer has 1, 2, 4 or 8 bytes" : "a real has 4 or 8 bytes"};
    }
    if (!tokens_.AcceptSingular(Key::Octet)) tokens_.FailExpecting("OCTETS");
    type.size = static_cast<std::uint8_t>(size);
    const int rank = std::countr_zero(type.size);
    type.code = !is_integer ? (size == 4 ? ZKR4 : ZKR8) : is_unsigned ? kUnsignedIntegers[rank] : kSignedIntegers[rank];
}

void ExpressionParser::ParseArrayType(ast::Type& type) {
    const bool is_associative = tokens_.AcceptSingular(Key::Associatif);
    const bool is_fixed = !is_associative && tokens_.AcceptSingular(Key::Fixe);
    type.code = is_associative ? ZKASSOCIATIF : ZKTABLEAU;
    type.node = is_associative ? NodeCode::TableauAssociatif
                : is_fixed     ? NodeCode::TableauFixe
                               : NodeCode::TableauDynamique;
    type.dynamic = type.node == NodeCode::TableauDynamique;
    if (type.dynamic && tokens_.AcceptSingular(Key::Dynamique)) return;

    const Position opening = tokens_.Current().at;
    if (is_associative && tokens_.Accept(TokenKind::LeftParen)) {
        type.arguments = arena_.Copy(ParseListUpTo(opening, TokenKind::RightParen));
        if (type.arguments.size() > kMaxAssociativeOptions) {
            throw CompileError{type.arguments[kMaxAssociativeOptions]->at,
                               "an associative array has at most 4 options"};
        }
    } else if (!is_associative && tokens_.Accept(TokenKind::LeftBracket)) {
        type.arguments = arena_.Copy(ParseListUpTo(opening, TokenKind::RightBracket));
        if (type.arguments.size() > kMaxDimensions) {
            throw CompileError{type.arguments[kMaxDimensions]->at, "an array has at most 10 dimensions"};
        }
    }
    if (is_fixed && type.arguments.empty()) tokens_.FailExpecting("the dimensions of the array");
    tokens_.Expect(Key::De);
    type.element = ParseType();
}

void ExpressionParser::ParseNamedType(ast::Type& type, Key singular) {
    type.dynamic = tokens_.AcceptSingular(Key::Dynamique);
    if (type.dynamic && singular == Key::Objet) type.code = ZKINSTANCE;
    const Position opening = tokens_.Current().at;
    if (!type.dynamic && tokens_.Accept(TokenKind::LeftParen)) {
        type.arguments = arena_.Copy(ParseListUpTo(opening, TokenKind::RightParen));
    }
}

}  // namespace devhost::zelkan

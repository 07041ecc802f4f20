/*
 * Offers the conversions, arithmetic, comparisons and logic to the framework as a table of
 * function addresses looked up by name. For arithmetic, ResultType derives the type of the result
 * from those of the operands, and Compute then works in texts, doubles or exact decimals
 * accordingly. The ordered tests share Compare, and the lenient ones compare simplified texts.
 * InstallHostServices registers the text service and the allocator and binds the table.
 */
#include "devhost/values/value_machine.h"

#include <unicode/uchar.h>

#include <cmath>
#include <functional>
#include <map>

#include "devhost/text/text_service.h"
#include "devhost/values/conversion.h"

namespace devhost {

using namespace vxjava;

namespace {

// Arithmetic.

enum class Operator { Add, Subtract, Multiply, Divide, Modulo };

// One such operand is enough to make the result of an operation ZKCONVOYEUR, and CanCompare
// accepts it beside any other type.
bool IsLateTyped(ECodeType type) {
    return type == ZKCONVOYEUR || type == ZKVARIANT || type == ZKVARIANT_COMPILATEUR;
}

// ZKUI4 belongs here because its upper half does not fit a signed integer of 4 bytes.
bool IsWideInteger(ECodeType type) {
    return type == ZKI8 || type == ZKUI8 || type == ZKUI4;
}

bool IsSimple(uint16_t type) {
    return KindOf(type) != Kind::Other;
}

// The order of the tests is the precedence of the types. ZKVIDE stands for operands that the
// operator does not accept.
template <Operator op>
uint16_t ResultType(uint16_t word_a, uint16_t word_b, int options) {
    const ECodeType a = eCodeType(word_a), b = eCodeType(word_b);
    const auto either = [&](Kind kind) { return KindOf(a) == kind || KindOf(b) == kind; };
    if (IsLateTyped(a) || IsLateTyped(b)) return ZKCONVOYEUR;
    // Addition also concatenates: bytes prevail over text, and text over numbers, so a text plus
    // an integer is a text.
    if (op == Operator::Add && IsSimple(a) && IsSimple(b)) {
        if (either(Kind::Bytes)) return ZKBIN;
        if (either(Kind::Text)) return options & kOptionChainesAnsi ? ZKDSTRA : ZKDSTRW;
    }
    if (!IsNumeric(a) || !IsNumeric(b)) return ZKVIDE;
    // Comes before the test for reals, so a decimal with a real stays a decimal.
    if (either(Kind::Decimal)) return ZKDECIMAL;
    // The framework computes a currency with a real as reals.
    if (either(Kind::Currency) && !either(Kind::Real)) return ZKCY;
    // Division of two integers gives a real: 7 / 2 is 3.5.
    if (either(Kind::Real) || op == Operator::Divide) return ZKR8;
    return IsWideInteger(a) || IsWideInteger(b) ? ZKI8 : ZKI4;
}

template <Operator op>
double Apply(double a, double b) {
    switch (op) {
        case Operator::Add: return a + b;
        case Operator::Subtract: return a - b;
        case Operator::Multiply: return a * b;
        case Operator::Divide: return a / b;
        case Operator::Modulo: break;
    }
    // std::fmod takes the sign of the first operand, as ExactNumber::Modulo does.
    return std::fmod(a, b);
}

template <Operator op>
std::optional<ExactNumber> Apply(const ExactNumber& a, const ExactNumber& b) {
    switch (op) {
        case Operator::Add: return a.Plus(b);
        case Operator::Subtract: return a.Minus(b);
        case Operator::Multiply: return a.Times(b);
        case Operator::Divide: return a.DividedBy(b);
        case Operator::Modulo: break;
    }
    return a.Modulo(b);
}

template <Operator op>
EStatut Compute(const CAny& a, const CAny& b, CAny& result, int options) {
    const ECodeType type = eCodeType(ResultType<op>(a.wType(), b.wType(), options));
    // Also turns away ZKCONVOYEUR and ZKVIDE: ResultType can announce a late-typed result, but
    // nothing is computed for it here.
    if (!IsSimple(type)) return kStatutNonSupporte;
    if (!IsNumeric(type)) {
        // Operands are joined as a program shows them, so a real contributes at most 15
        // significant digits.
        const auto text_a = TextOf(a), text_b = TextOf(b);
        if (!text_a || !text_b) return kStatutNonSupporte;
        return Convert(CAny::Chaine(*text_a + *text_b), type, result, 0, 0);
    }
    // Precedes both numeric paths, so that a zero divisor gets its own status. On the exact path
    // it would otherwise end as an overflow.
    if ((op == Operator::Divide || op == Operator::Modulo) && RealOf(b) == 0) return kStatusDivisionByZero;
    if (type == ZKR8) {
        // A ZKR8 result implies two numeric operands, which is why RealOf is dereferenced without
        // a test.
        result = CAny::Reel(Apply<op>(*RealOf(a), *RealOf(b)));
        return std::isfinite(result.dReel()) ? kStatutOk : kStatusOverflow;
    }
    // A real combined with a decimal enters the exact computation with its 15 digits.
    const auto exact_a = ExactOf(a), exact_b = ExactOf(b);
    const auto exact = exact_a && exact_b ? Apply<op>(*exact_a, *exact_b) : std::nullopt;
    // Strict, so a result that its integer type cannot hold is an overflow and does not wrap
    // around.
    return exact ? FromExact(*exact, type, true, result) : kStatusOverflow;
}

EStatut Negate(const CAny& a, CAny& result) {
    // Reals are negated directly: a subtraction would widen ZKR4 to ZKR8 and turn 0 into 0 instead
    // of -0. For the rest, subtracting from zero brings the range check of Compute with it.
    if (KindOf(a.wType()) != Kind::Real) return Compute<Operator::Subtract>(CAny::Entier(0), a, result, 0);
    result = CAny::Reel(-a.dReel(), a.eType());
    return kStatutOk;
}

// Comparisons and logic.

bool CanCompare(uint16_t a, uint16_t b) {
    // The last test admits two values of the same type even when that type has no simple kind, as
    // Compare does for two dates or two durations.
    return IsLateTyped(eCodeType(a)) || IsLateTyped(eCodeType(b)) || (IsSimple(a) && IsSimple(b)) ||
           eCodeType(a) == eCodeType(b);
}

template <class T>
int Order(const T& a, const T& b) {
    return (a > b) - (a < b);
}

EStatut Compare(const CAny& a, const CAny& b, int& order, int /*options*/) {
    // Handled before the test for texts, since these values are ordered by their stored integers
    // and need no text.
    if (a.eType() == b.eType() && (a.eType() == ZKDATETIME || a.eType() == ZKDUREE)) {
        order = Order(a.nEntier(), b.nEntier());
    } else if (!TextOf(a) || !TextOf(b)) {
        return kStatutNonSupporte;
    } else if (!IsNumeric(a.wType()) && !IsNumeric(b.wType())) {
        // Without a number on either side the texts are ordered by unit, so "10" comes before "9".
        order = Order(*TextOf(a), *TextOf(b));
    } else if (KindOf(a.wType()) == Kind::Integer && KindOf(b.wType()) == Kind::Integer) {
        order = ExactOf(a)->Compare(*ExactOf(b));
    } else {
        // One number suffices to compare as numbers: "12abc" equals 12. Reals meet at 15 digits,
        // so 0.1 + 0.2 equals 0.3.
        const auto number_a = LanguageNumberOf(a), number_b = LanguageNumberOf(b);
        if (!number_a || !number_b) return kStatutNonSupporte;
        order = number_a->Compare(*number_b);
    }
    return kStatutOk;
}

// Equality with the expected order works because Compare yields exactly -1, 0 or 1. A failed
// comparison answers 0 along with its status.
template <int expected_order>
EStatut HasOrder(const CAny& a, const CAny& b, int& answer, int options) {
    int order = 0;
    const EStatut status = Compare(a, b, order, options);
    answer = bEstSucces(status) && order == expected_order;
    return status;
}

enum class Leniency { None, Flexible, VeryFlexible };
enum class Match { Whole, Start };

std::u16string Simplified(std::u16string text, Leniency leniency) {
    if (leniency == Leniency::None) return text;
    // Spaces and punctuation go wherever they stand, so "École-A" becomes ECOLEA here, but ECOLE-A
    // under Flexible, where only the trim and the folding apply.
    if (leniency == Leniency::VeryFlexible)
        std::erase_if(text, [](char16_t unit) { return u_isspace(unit) || u_ispunct(unit); });
    return TextService().sConvertit(kLocaleFrance, kSansCasseNiAccents, sRogne(text, u" "));
}

template <Match match, Leniency leniency>
EStatut MatchTexts(const CAny& a, const CAny& b, int& answer, int /*options*/) {
    if (!TextOf(a) || !TextOf(b)) return kStatutNonSupporte;
    // Both sides are simplified alike. A pattern that is empty, or becomes so, matches the start
    // of any text.
    const std::u16string text = Simplified(*TextOf(a), leniency), pattern = Simplified(*TextOf(b), leniency);
    answer = match == Match::Whole ? text == pattern : text.starts_with(pattern);
    return kStatutOk;
}

template <class Connective>
EStatut Connect(const CAny& a, const CAny& b, int& answer, int /*options*/) {
    if (!RealOf(a) || !RealOf(b)) return kStatutNonSupporte;
    // Both operands are evaluated beforehand, so there is no short circuit, and an operand without
    // a number fails the call even if the other would decide.
    answer = Connective()(RealOf(a) != 0, RealOf(b) != 0);
    return kStatutOk;
}

EStatut Not(const CAny& a, int& answer) {
    // An absent number is not equal to 0, so the answer is then 0, beside a failing status.
    answer = RealOf(a) == 0;
    return RealOf(a) ? kStatutOk : kStatutNonSupporte;
}

// The library.

class Decimals final : public IGestionnaireDecimaux {
public:
    std::shared_ptr<const IDecimal> pCree(std::string_view bytes) const override {
        const auto number = ExactNumber::FromBytes(bytes);
        // Bytes whose digits or scale exceed the limits of ExactNumber give a null pointer.
        return number ? std::make_shared<ExactNumber>(*number) : nullptr;
    }
};

void* QueryProxy(int number) {
    static Decimals decimals;
    // The cast to the interface must come before the one to void*, because the caller can only
    // cast back to the interface and its address may differ from that of the object.
    return number == IGestionnaireDecimaux::kNumeroProxy ? static_cast<IGestionnaireDecimaux*>(&decimals) : nullptr;
}

void EndConversion(CAny& result) {
    result.Vide();
}

// Naming the signature makes the compiler check what the module will cast the address to.
template <class Signature>
void* Export(Signature* function) {
    return reinterpret_cast<void*>(function);
}

class ValueMachine final : public IModule {
public:
    void* pAdresseExport(const char* name) const override {
        // Looks up by content, as the keys are string views. They view literals, which last as
        // long as the program.
        const auto entry = exports_.find(name);
        return entry == exports_.end() ? nullptr : entry->second;
    }

private:
    // Operator, order, match and leniency are template arguments because a bare address carries no
    // extra parameter: each entry needs a function of its own with the exact signature. A new
    // entry must name the signature that the framework expects under that name.
    const std::map<std::string_view, void*> exports_ = {
        {"nConversionDepassementExt", Export<TConversion>(Convert)},
        {"FinConversion", Export<TFinConversion>(EndConversion)},
        {"pQueryProxy", Export<TProxyMachine>(QueryProxy)},
        {"bCanCompareEx", Export<TComparabilite>(CanCompare)},
        {"wAjouteEx", Export<TRegleDeType>(ResultType<Operator::Add>)},
        {"wSoustraitEx", Export<TRegleDeType>(ResultType<Operator::Subtract>)},
        {"wMultiplieEx", Export<TRegleDeType>(ResultType<Operator::Multiply>)},
        {"wDiviseEx", Export<TRegleDeType>(ResultType<Operator::Divide>)},
        {"wModuloEx", Export<TRegleDeType>(ResultType<Operator::Modulo>)},
        {"nComparaisonEx", Export<TTest>(Compare)},
        {"nEgaliteEx", Export<TTest>(HasOrder<0>)},
        {"nSuperieurEx", Export<TTest>(HasOrder<1>)},
        {"nInferieurEx", Export<TTest>(HasOrder<-1>)},
        {"nPresqueEgalEx", Export<TTest>(MatchTexts<Match::Whole, Leniency::Flexible>)},
        {"nSoupleEgalEx", Export<TTest>(MatchTexts<Match::Whole, Leniency::VeryFlexible>)},
        {"nCommencePar", Export<TTest>(MatchTexts<Match::Start, Leniency::None>)},
        {"nCommenceParSoupleEx", Export<TTest>(MatchTexts<Match::Start, Leniency::Flexible>)},
        {"nCommenceParTresSoupleEx", Export<TTest>(MatchTexts<Match::Start, Leniency::VeryFlexible>)},
        {"nETLogiqueEx", Export<TTest>(Connect<std::logical_and<>>)},
        {"nOULogiqueEx", Export<TTest>(Connect<std::logical_or<>>)},
        {"nNONLogiqueEx", Export<TTestUnaire>(Not)},
        {"nNegationEx", Export<TOperationUnaire>(Negate)},
        {"nAdditionEx", Export<TOperation>(Compute<Operator::Add>)},
        {"nSoustractionEx", Export<TOperation>(Compute<Operator::Subtract>)},
        {"nMultiplicationEx", Export<TOperation>(Compute<Operator::Multiply>)},
        {"nDivisionEx", Export<TOperation>(Compute<Operator::Divide>)},
        {"nModuloEx", Export<TOperation>(Compute<Operator::Modulo>)},
    };
};

}  // namespace

const IModule& ValueMachineModule() {
    // Built at the first call and kept until the program ends, so a reference to it stays valid
    // for whoever binds to it.
    static const ValueMachine machine;
    return machine;
}

void InstallHostServices() {
    // Passes the address of a static object, which remains valid after this function returns.
    FixeServiceTexte(&TextService());
    FixeAllocateurChaines(&StringAllocator());
    bLieConversions(ValueMachineModule(), kValueMachineVersion, kValueMachineSubVersion);
    bLieCalculs(ValueMachineModule(), kValueMachineVersion, kValueMachineSubVersion);
}

}  // namespace devhost

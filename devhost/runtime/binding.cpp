/*
 * Connects a loaded library to a WindowRuntime by installing a Binding as the library's backend
 * and answering the calls that arrive through it. Arguments come one by one through Push and wait
 * on a stack until Call or Write takes them. Guard runs the work of most entry points: it turns a
 * result or an exception into a return code and keeps the text that Operation hands out later.
 */
#include "devhost/runtime/binding.h"

#include "support/values/any.h"

namespace devhost::runtime {

using namespace vxjava;

namespace {

constexpr int kFailed = 1;
constexpr std::uint32_t kOtherError = 1;

Backend* Install(const IModule& library, Backend* backend) {
    return library.pExport<Backend*(Backend*)>("InstallBackend")(backend);
}

ETypeMoteur TypeOf(const Value& value) {
    if (value.Is<bool>()) return ETypeMoteur::Booleen;
    if (value.Is<int>()) return ETypeMoteur::Entier;
    return value.Is<std::string>() ? ETypeMoteur::Texte : ETypeMoteur::Vide;
}

}  // namespace

Binding::Binding(WindowRuntime& runtime, std::u16string_view library) : runtime_(runtime) {
    CTString reason;
    library_ = pChargeModule(library, reason);
    if (!library_) throw Error(sVersUtf8(reason));
    previous_ = Install(*library_, this);
}

Binding::~Binding() {
    // Bindings on the same library must end in the reverse order of their making, so that each
    // puts back a backend that still exists.
    Install(*library_, previous_);
}

int Binding::Guard(Context context, const std::function<Value()>& body) {
    const auto fail = [&](std::uint32_t code, const std::exception& error) {
        context->pErreur->nCode = code;
        error_text_ = sDepuisUtf8(error.what());
        return kFailed;
    };
    try {
        const Value result = body();
        *context->pResultat = {.eType = TypeOf(result), .nEntier = result.Int()};
        // The text does not travel in the result: it stays here until Operation asks for it, and
        // the next success replaces it.
        result_text_ = sDepuisUtf8(result.Text());
        return kMoteurSucces;
    } catch (const UnknownProcedure& error) {
        // The two special cases must precede std::exception, which would catch them too. Only the
        // last handler also reports a fault to the script.
        return fail(kErreurProcedureInconnue, error);
    } catch (const Declined& error) {
        return fail(kOtherError, error);
    } catch (const std::exception& error) {
        runtime_.script().Fault(error.what());
        return fail(kOtherError, error);
    }
}

Values Binding::Pop(int count) {
    if (count < 0 || count > std::ssize(stack_)) throw Error("too few arguments were pushed");
    // Takes the last values in the order they were pushed: after 1, 2, 3, Pop(2) returns 2, 3 and
    // leaves 1.
    Values arguments(stack_.end() - count, stack_.end());
    stack_.erase(stack_.end() - count, stack_.end());
    return arguments;
}

Element& Binding::Find(Text name) {
    return runtime_.Find(sVersUtf8(name));
}

int Binding::OpenLibrary(Context context, Text path) {
    return Guard(context, [&] { return runtime_.OpenLibrary(path), Value(); });
}

int Binding::SetCallback(Context, RappelMoteur function, void* value) {
    runtime_.Listen({function, value});
    return kMoteurSucces;
}

// The only language that the stand-in runs is that of its scripts.
int Binding::Execute(Context context, Text code) {
    return Guard(context, [&] {
        for (const Line& line : SplitLines(sVersUtf8(code), "code")) PlayLine(runtime_, line);
        return Value();
    });
}

// The type says how to read the pointer: Booleen and Entier as the address of a 32-bit integer,
// Texte as the text itself.
int Binding::Push(Context context, const void* value, ETypeMoteur type) {
    switch (type) {
        case ETypeMoteur::Booleen: stack_.emplace_back(*static_cast<const std::int32_t*>(value) != 0); break;
        case ETypeMoteur::Entier: stack_.emplace_back(*static_cast<const std::int32_t*>(value)); break;
        case ETypeMoteur::Texte: stack_.emplace_back(sVersUtf8(static_cast<Text>(value))); break;
        default: return Unsupported(context, "an argument of this type");
    }
    return kMoteurSucces;
}

int Binding::Call(Context context, int family, int function, int count) {
    return Guard(context, [&] {
        // Pop runs inside Guard, so a count larger than the stack becomes an error code and no
        // exception reaches the library.
        return CallFunction(runtime_, EFonctionMoteur{family * kFonctionsParFamille + function}, Pop(count));
    });
}

int Binding::RunProcess(Context context, Text element, int process) {
    return Guard(context, [&] { return runtime_.Run(sVersUtf8(element), ETraitement{process}, {}); });
}

int Binding::Read(Context context, Text element, std::optional<int> index, int property) {
    return Guard(context, [&] { return Target{Find(element), index, Property{property}}.Read(); });
}

int Binding::ReadAny(Context context, Text element, int property, CAny* value) {
    return Guard(context, [&] {
        Value read = Find(element).Read(Property{property});
        // A value of none of these types leaves *value as it was.
        if (read.Is<std::string>()) *value = CAny::Chaine(sDepuisUtf8(read.Text()));
        if (read.Is<int>()) *value = CAny::Entier(read.Int());
        if (read.Is<bool>()) *value = CAny::Booleen(read.Int() != 0);
        return read;
    });
}

int Binding::ReadCell(Context context, Text table, int row, int column, int property) {
    return Guard(context, [&] { return Find(table).As<Table>().Cell(row, column)[Property{property}]; });
}

int Binding::Write(Context context, Text element, std::optional<int> index, int property) {
    return Guard(context, [&] {
        // The caller pushes the value beforehand; it leaves the stack even if the write then
        // fails.
        const Value value = Pop(1).front();
        Target{Find(element), index, Property{property}}.Write(value);
        return Value();
    });
}

int Binding::Operation(Context context, int operation) {
    switch (operation) {
        // Answered without Guard, whose success would overwrite the result text being asked for.
        // The pointer holds only until that text next changes.
        case kOperationTexteResultat: context->pResultat->pszTexte = result_text_.c_str(); return kMoteurSucces;
        case kOperationTexteErreur: context->pErreur->pszMessage = error_text_.c_str(); return kMoteurSucces;
        default: return Unsupported(context, "this operation");
    }
}

int Binding::Unsupported(Context context, const char* entry_point) {
    // Throwing inside Guard sends this down the path of other failures: error text, code and a
    // fault in the script.
    return Guard(context, [&]() -> Value { throw Error(std::string("the runtime does not offer ") + entry_point); });
}

}  // namespace devhost::runtime

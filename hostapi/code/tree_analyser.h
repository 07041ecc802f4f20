// What the IDE's compiler may ask back of the generator while it compiles a path for it.
#pragma once

#include <memory>
#include <optional>

#include "hostapi/code/error_item.h"
#include "hostapi/code/expression.h"

namespace vxjava {

class IHoteCode;

// A variable, a parameter, a loop variable or an external name of the routine being translated.
struct UstSymboleLocal {
    EGenreValeur eGenre;
    UstValeurTypee stType;
};

// Valid only for the length of the request that carries it.
class IAnalyseArbreZK {
public:
    virtual ~IAnalyseArbreZK() = default;

    // Whether the generator can answer at all; the compiler asks before anything else.
    virtual bool bDisponible() const = 0;
    virtual IHoteCode& ContexteHote() const = 0;
    // That of the path being compiled.
    virtual UstPosition stPositionCourante() const = 0;
    // What the name stands for on that line; none when the routine has not declared it by then.
    virtual std::optional<UstSymboleLocal> SymboleDeLigne(CTStringView sNom, int nLigne) const = 0;
    // Types and folds an expression. Null when it is not constant.
    virtual std::shared_ptr<const CAny> pEvalue(UstExpression& stNoeud) = 0;
    // Places an error of the compiler at the path being compiled. The compiler lists its own errors: the generator
    // keeps no copy.
    virtual void SignaleErreur(UstErreurHote& stErreur) = 0;
};

}  // namespace vxjava

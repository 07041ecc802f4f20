// Works out the type that the type part of a declaration, or the operand of an allocation, stands for.
//
// A type that is malformed is refused without a message, since the IDE's compiler has already reported it, and becomes
// ZKCONVOYEUR so that its variable can still be declared.
#pragma once

#include <optional>

#include "hostapi/code/expression.h"
#include "translator/expressions/writer.h"
#include "translator/types/evaluation.h"

namespace vxjava {

enum class EStatutType {
    Declaration = 0,  // the node declares a class, a structure or the like, and gives no variable a type
    Type = 1,
    Refuse = 2,
};

struct stTypeDeclare {
    EStatutType eStatut = EStatutType::Refuse;
    UstValeurTypee stType = {ZKCONVOYEUR};
    // The extension attributes written on the type.
    std::optional<CListeAttributCommun> Attributs = {};
    // What follows a type's name: its dimensions, or the arguments of its constructor, in the node's list.
    UstExpression* pSuite = nullptr;
};

// Options of the inference. The IDE receives them with the names it is asked to resolve.
inline constexpr uint32_t kAccepteMotGenre = 0x01;
inline constexpr uint32_t kDimensionsVariables = 0x02;
inline constexpr uint32_t kSansControleAttributs = 0x08;
inline constexpr uint32_t kApresDescription = 0x10;
inline constexpr uint32_t kProcedureParNom = 0x20;
inline constexpr uint32_t kElementTableauFixe = 0x200;

class CInferenceTypes : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // sNomDeclare is the name that the declaration gives, when it gives one.
    stTypeDeclare stTypeExpressionLocale(UstExpression* pType, CTStringView sNomDeclare = {},
                                         uint32_t nOptions = kDimensionsVariables);

    // The type of what a Nouveau node allocates.
    stEvaluation stTypeExpression(UstExpression& stNouveau);
};

}  // namespace vxjava

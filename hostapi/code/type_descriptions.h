// Descriptions of the compound types: arrays, associative arrays, lists, stacks and queues.
//
// The translator's type inference builds them for declarations, and the IDE for the members of its
// classes. The expression nodes they point to belong to the routine being translated.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/code/attributes.h"
#include "hostapi/code/typed_value.h"

namespace vxjava {

struct UstExpression;

struct UstDimension {
    std::int32_t nTaille = 0;
    // Dynamic arrays: what gives the size at run time. Null when the size was left out.
    UstExpression* pExpression = nullptr;
};

// A fixed or dynamic array. One without dimensions is a bare reference to any array.
struct CZKCompilArray : CBaseTypeStructure {
    static constexpr std::size_t kDimensionsMax = 10;
    static constexpr std::uint32_t kOptionAgrandissement = 1;

    UstValeurTypee stElement;
    CListeAttributCommun Attributs;
    std::vector<UstDimension> tabDimensions;
    std::uint32_t nOptions = 0;

    // False, and nothing is added, when the array already has kDimensionsMax dimensions.
    bool bAjouteDimension(std::int32_t nTaille, UstExpression* pExpression = nullptr) {
        if (tabDimensions.size() == kDimensionsMax) return false;
        tabDimensions.push_back({nTaille, pExpression});
        return true;
    }
};

// An associative array. Each expression, when there is one, stands for the constant of the same name.
struct CAssociatifCompil : CBaseTypeStructure {
    UstValeurTypee stElement;
    CListeAttributCommun Attributs;

    std::uint32_t nOptions = 0;
    std::shared_ptr<const CAny> pDefaut;  // null stands for the empty Unicode text
    std::uint32_t nTypeCle = ZKDSTRW;
    std::uint32_t nTailleInitiale = 0;

    UstExpression* pExpressionOptions = nullptr;
    UstExpression* pExpressionDefaut = nullptr;
    UstExpression* pExpressionTypeCle = nullptr;
    UstExpression* pExpressionTaille = nullptr;
};

enum class EGenreConteneur : std::uint32_t { Liste = 1, Pile = 2, File = 3 };

// A list, a stack or a queue.
struct CConteneurCommun : CBaseTypeStructure {
    EGenreConteneur eGenre = EGenreConteneur::Liste;
    UstValeurTypee stElement;
    CListeAttributCommun Attributs;
    std::uint32_t nOptions = 0;

    // The number by which the IDE knows the kind.
    int nCodeGenre() const { return eGenre == EGenreConteneur::Liste ? 14 : eGenre == EGenreConteneur::Pile ? 12 : 13; }
};

}  // namespace vxjava

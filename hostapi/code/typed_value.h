// A Zelkan type as the IDE's compiler describes it: a type word and what that word alone cannot say.
//
// The same record types an expression, a variable, a member, a parameter and an array element. It is
// a plain value; copies share the description, which is never changed once it is published.
#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/code/type_words.h"

namespace vxjava {

// Base of the descriptions of compound and named types (type_descriptions.h, class_description.h).
class CBaseTypeStructure {
public:
    virtual ~CBaseTypeStructure() = default;
};

struct UstValeurTypee {
    // The type code in the low byte, and the flags kDrapeauNull, kDrapeauDynamique and kDrapeauObjetLibre.
    MotType nType = ZKVIDE;

    // Texts and buffers: the declared length, 0 for none. Decimals: (digits << 8) | decimals.
    // Kind words: an EMotGenre.
    std::uint32_t nTaille = 0;

    // Arrays: CZKCompilArray. Associative arrays: CAssociatifCompil. Lists, stacks and queues:
    // CConteneurCommun. Classes, structures, advanced types and every other named type: CZKCommunClass.
    std::shared_ptr<const CBaseTypeStructure> pDescription = nullptr;

    // The type code alone.
    MotType nCode() const { return eCodeType(nType); }

    // The type word without its NULL flag.
    MotType nMot() const { return nType & ~kDrapeauNull; }

    bool bEstDynamique() const { return (nType & kDrapeauDynamique) != 0; }

    // The description when it is a T, else null.
    template <class T>
    const T* pDescriptionDe() const {
        return dynamic_cast<const T*>(pDescription.get());
    }
};

// A kind word is a word of the language that names a type only together with another one.
// The values 5 to 10 all name containers.
enum class EMotGenre : std::uint32_t {
    Source = 1,
    Donnees = 2,
    DonneesEnTete = 3,  // "data" where it comes before "source"
    Description = 4,
    PremierConteneur = 5,
    Fichier = 7,
    DernierConteneur = 10,
};

}  // namespace vxjava

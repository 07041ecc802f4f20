// The names under which messages speak of Zelkan types, and the types that the target replaces by nearer ones.
#pragma once

#include <optional>

#include "hostapi/code/attributes.h"
#include "hostapi/code/typed_value.h"

namespace vxjava {

// The name of a type code; the flags of the word are ignored.
CTString NomTypeValeur(MotType nType);

// The same with the name of a class or an advanced type, and with "dynamique" or "avec agrandissement" where due.
CTString NomTypeVariable(const UstValeurTypee& stType, const CListeAttributCommun* pAttributs = nullptr);

struct stTypeSubstitut {
    CTStringView sTypeJava;
    MotType nType;
};

// None when variables of the type are generated as they are declared.
std::optional<stTypeSubstitut> TypeSubstitut(MotType nType);

}  // namespace vxjava

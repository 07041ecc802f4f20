// What follows from a type alone: whether it equals another, and how much room a value of it takes in the IDE.
#pragma once

#include "hostapi/code/typed_value.h"

namespace vxjava {

// Named types are equal when their names are, and arrays whatever the sizes of their dimensions.
bool bValeursTypeesEgales(const UstValeurTypee& a, const UstValeurTypee& b);

// The ways in which the IDE's engines lay values out. The numbers left out are unused.
enum class EDispositionMemoire { Bureau32 = 0, Mobile32 = 1, Bureau64 = 3, Serveur32 = 6, Serveur64 = 7 };

// In bytes. bUnicode widens the 8-bit types of the first layout.
uint32_t nTailleValeurTypee(const UstValeurTypee& stType,
                            EDispositionMemoire eDisposition = EDispositionMemoire::Bureau32, bool bUnicode = false);

// The 8-bit form of a date, a time or a data source; any other type as it is.
MotType nConvertitCodeDateHeure(MotType nType);

// The simple type that an advanced type stands for; ZKVIDE when there is none.
MotType nCodeTypeAvance(const UstValeurTypee& stType);

}  // namespace vxjava

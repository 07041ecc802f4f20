// How Zelkan types become Java types. The functions of a type word read its type code only.
#pragma once

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/type_words.h"
#include "support/text/string.h"

namespace vxjava {

// The Java side of a result kind. A text is empty where the kind has nothing of the sort.
struct stGenreJava {
    CTStringView sAccesseur;  // takes the value out of a framework object
    CTStringView sEnveloppe;  // the framework class that holds the value
    CTStringView sTypeJava;
    EGenreResultat eElement;  // for an array, the kind of its elements
};

const stGenreJava& GenreJava(EGenreResultat eGenre);

EGenreResultat eGenreDuType(MotType nType);

// The one code by which the framework knows a whole family of types.
MotType nTypeCanonique(MotType nType);

// Whether the framework has a class for the type. It has none for an array that grows by itself.
bool bTypeGere(MotType nType, bool bAgrandissement = false);

}  // namespace vxjava

// How Java code and XML files refer to a file of the generated-file table. Each answers none for an unknown key.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CTableFichiersGeneres;

// "song_3", "R.raw.song_3" and "@raw/song_3".
std::optional<CTString> CalculeNomRessource(const CTableFichiersGeneres& table, CTStringView sCle);
std::optional<CTString> CalculeRefRessourceJava(const CTableFichiersGeneres& table, CTStringView sCle);
std::optional<CTString> CalculeRefRessourceXML(const CTableFichiersGeneres& table, CTStringView sCle);

}  // namespace vxjava

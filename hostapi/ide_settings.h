// The IDE's settings that the module reads, each with the values that it can take. The IDE refuses any other name or
// value before the module runs, so that a typing slip is told instead of passing for a setting left at its default.
#pragma once

#include <optional>
#include <span>

#include "support/text/string.h"

namespace vxjava {

enum class EGenreReglage {
    Interrupteur,  // 0 or 1
    Entier,        // a 32-bit signed integer
    Secondes,      // a count of seconds from 0, 0 for no limit
    Texte,         // at most kLongueurMaxReglageTexte characters, as the IDE keeps them
    Dossier,       // a folder of the IDE, any path
};

struct stReglageIDE {
    CTStringView sNom;
    EGenreReglage eGenre;
};

// The capacity of a text setting of the IDE.
inline constexpr std::size_t kLongueurMaxReglageTexte = 260;

std::span<const stReglageIDE> ReglagesIDE();
const stReglageIDE* pChercheReglageIDE(CTStringView sNom);

// Whether the setting can hold this value.
bool bValeurReglageAdmise(const stReglageIDE& reglage, CTStringView sValeur);

}  // namespace vxjava

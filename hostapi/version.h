// The version of an application, as the IDE edits it and the exporters store it.
#pragma once

#include <array>
#include <cstdint>

#include "support/text/string.h"

namespace vxjava {

enum class EModeVersion : std::uint32_t { Aucun = 0, Texte = 1, Numeros = 2 };

struct stVersion {
    EModeVersion eMode = EModeVersion::Texte;
    CTString sTexte;
    std::array<std::uint16_t, 4> tabNumeros{};
    CTString sSuffixe;  // follows the numbers
    CTString sForcee;   // when not empty, wins over the text and the numbers

    bool operator==(const stVersion&) const = default;
};

}  // namespace vxjava

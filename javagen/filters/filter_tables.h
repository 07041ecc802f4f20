// The tables from which a platform's filter answers: one word for each kind, one for each (property, kind), and the
// lists of values that some of those words point to. They are constant data, built by the compiler from rows.
#pragma once

#include <cstdint>
#include <span>

#include "hostapi/catalog/targets.h"
#include "hostapi/filters.h"

namespace vxjava {

inline constexpr int kNombreGenresFiltre = 108;  // kinds 1 to 108
inline constexpr int kNombreFamilles = 244;      // properties 0 to 243
inline constexpr int kPremiereFamilleEditeur = 10001;
inline constexpr int kNombreFamillesEditeur = 481;  // the editor's properties 10001 to 10481
// An answer that depends on the value holds, above its kind, the index of its list of values.
inline constexpr int kDecalageListeFiltre = 16;

struct stTablesFiltre {
    std::span<const std::uint32_t> tabIdentifiants;
    std::span<const std::uint32_t> tabFamilles;
    std::span<const std::uint32_t> tabFamillesEditeur;
    // Each ends with its closing row.
    std::span<const UstListeValeursFiltre> tabListes;
    std::span<const UstListeValeursFiltre> tabListesEditeur;
};

// nCible is one platform: the desktop, an activity or a home-screen widget.
const stTablesFiltre& TablesFiltre(MasqueCibles nCible);

// -1 outside the table.
constexpr int nIndiceIdentifiantFiltre(int nGenre) {
    return nGenre >= 1 && nGenre <= kNombreGenresFiltre ? nGenre - 1 : -1;
}

// A kind outside 1 to 108 has no entry: it must not read the next property's row. -1 outside the table.
constexpr int nIndiceFamilleFiltre(int nPropriete, int nGenre, int nPremiere, int nFamilles) {
    if (nIndiceIdentifiantFiltre(nGenre) < 0 || nPropriete < nPremiere || nPropriete >= nPremiere + nFamilles) {
        return -1;
    }
    return (nPropriete - nPremiere) * kNombreGenresFiltre + nGenre - 1;
}

}  // namespace vxjava

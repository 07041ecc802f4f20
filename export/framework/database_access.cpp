/*
 * Looks up the project's access kinds and features, both lists of numbers, in two tables, and
 * merges the bits found into one mask. The mask becomes 0 when the framework can read the
 * project's files without the engine.
 */
#include "export/framework/database_access.h"

#include <algorithm>
#include <span>

#include "hostapi/project_data.h"

namespace vxjava {
namespace {

struct stBit {
    int nNumero;
    std::uint32_t nBit;
};

// Several numbers may share a bit: 16, 57 and 67 each give 0x20. A number found in neither table
// adds nothing.
constexpr stBit kGenresAcces[] = {
    {7, kAccesFichiersLocaux},
    {30, kAccesAncienMoteur},
    {32, 0x4},
    {34, 0x8},
    {15, 0x10},
    {16, 0x20},
    {57, 0x20},
    {67, 0x20},
    {35, 0x40},
    {33, 0x80},
    {17, 0x100},
    {100, 0x200},
    {47, 0x400},
    {14, kAccesTransactions},
};
constexpr stBit kFonctionnalites[] = {{71, kAccesReseau}, {63, kAccesSansMoteurNatif}, {72, kAccesBalayage}};

// The framework reads files of this type by itself.
constexpr int kTypeFichierSansMoteur = 8;

std::uint32_t nBits(std::span<const stBit> table, const std::vector<int>& tabNumeros) {
    std::uint32_t nResultat = 0;
    for (const stBit& bit : table) {
        if (std::ranges::find(tabNumeros, bit.nNumero) != tabNumeros.end()) nResultat |= bit.nBit;
    }
    return nResultat;
}

}  // namespace

std::uint32_t CalculeAccesBaseDeDonnees(const stDonneesProjet& donnees) {
    const std::uint32_t nAcces =
        nBits(kGenresAcces, donnees.tabGenresAcces) | nBits(kFonctionnalites, donnees.tabFonctionnalites);
    // The swipe bit does not count as data access: mask 0x4001 with file types {8, 8} returns 0.
    // Without a list of types the mask is kept, whereas an empty list passes all_of.
    const bool bSansMoteur =
        (nAcces & ~kAccesBalayage) == kAccesFichiersLocaux && donnees.tabTypesFichiers &&
        std::ranges::all_of(*donnees.tabTypesFichiers, [](int nType) { return nType == kTypeFichierSansMoteur; });
    return bSansMoteur ? 0 : nAcces;
}

}  // namespace vxjava

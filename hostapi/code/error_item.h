// Error items: what the IDE lists in its error pane, and what its compiler leaves on a value it
// could not compile.
#pragma once

#include <cstdint>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

// One row of an error table, the IDE's or the module's.
struct UstDefinitionErreur {
    int nCode = 0;
    int nNiveau = 0;  // 6 for an error, 4 for a warning
    int nIdMessage = 0;
    std::uint32_t nDrapeaux = 0;
};

// How much of a position is meaningful.
enum class EFormePosition {
    Aucune = 0,
    Lignes = 1,
    Complete = 2,
    LignesDecalees = 7,  // as Lignes, counted from the start of an inserted piece of code
    CompleteDecalee = 8,
};

// -1 where a part is not known.
struct UstPositionErreur {
    int nColonne = -1;
    int nLigne = -1;
    int nColonneFin = -1;
    int nLigneFin = -1;

    bool operator==(const UstPositionErreur&) const = default;
};

// The IDE's identification of the code being compiled. The module copies it into its items.
struct UstOrigineErreur {
    int nIdElement = -1;
    int nIdSousElement = -1;
    std::uint32_t nTypeTraitement = 0;
    std::uint32_t nIdTraitement = 0;
    // What the IDE shows as the place of the error.
    CTString sNom = {};
};

struct UstErreurHote {
    int nCode = 0;
    CTString sMessage = {};
    CTString sMessageExpansion = {};  // says where in code compiled at generation time the error lies
    std::uint32_t nDrapeaux = 0;
    EFormePosition eForme = EFormePosition::Aucune;
    UstPositionErreur stPosition = {};
    UstOrigineErreur stOrigine = {};
    // A group is only the sum of these.
    std::vector<UstErreurHote> tabSousErreurs = {};

    bool bEstGroupe() const { return !tabSousErreurs.empty(); }
};

// The error side of the IDE's compiler.
class IServiceErreursHote {
public:
    virtual ~IServiceErreursHote() = default;

    // The row of one of the IDE's own codes (those below 1000000), or null.
    virtual const UstDefinitionErreur* pDefinitionErreur(int nCode) const = 0;

    // The text of one of the IDE's messages, its inserts ("%1!s!") still in it; empty when unknown.
    virtual CTString sModeleMessage(int nIdMessage) const = 0;

    // Takes a finished item into the error pane.
    virtual void PrendErreur(UstErreurHote stErreur) = 0;
};

}  // namespace vxjava

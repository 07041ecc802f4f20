// What InfoComposante tells the IDE about the module: the constants, functions and types that it brings to Zelkan.
// The tables stay in place until the module is unloaded.
#pragma once

#include <cstdint>

namespace vxjava {

enum class EInfoComposante : int {
    VersionDescription = 0,
    NumeroComposant = 1,
    Revision = 2,
    Disponible = 3,
    Libelle = 4,  // the sub-index, 0 to 2, chooses one
    Constantes = 23,
    NombreConstantes = 24,
    Indexes = 25,
    NombreIndexes = 26,
    NomsTypes = 31,  // UTF-8 texts, "+:family:number:category:name"
    NombreNomsTypes = 32,
    Fonctions = 33,
    NombreFonctions = 34,
    LibelleSecondaire = 39,  // as Libelle
    Bloc = 40,
    TailleBloc = 41,
};

struct DescripteurConstante {
    static constexpr uint8_t kGenreTexte = 122;

    uint32_t nId;
    uint32_t nDrapeaux;
    intptr_t nValeur;  // for kGenreTexte, the address of a UTF-16 text
    uint8_t nComposant;
    uint8_t nGenre;
};

struct DescripteurIndexe {
    uint32_t nId;
    uint32_t nDrapeaux;
    uint16_t nOrdinal;
    uint8_t nComposant;
    uint8_t nGenre;
};

struct SyntaxeFonction {
    const uint32_t* pTypes;  // Zelkan type codes: the result's, one for each parameter, then 0
    uint32_t nParametres;
};

struct DescripteurFonction {
    uint32_t nId;
    uint32_t nDrapeaux;
    uint16_t nOrdinal;  // the function's number in the catalogue
    uint8_t nComposant;
    uint8_t nSyntaxes;
    const SyntaxeFonction* pSyntaxes;
};

}  // namespace vxjava

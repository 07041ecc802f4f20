// The type codes of Zelkan. A type word holds a code in its low byte and flags above it.
#pragma once

#include <cstdint>

namespace vxjava {

// Unscoped, because codes are combined with flags and stored as 16-bit words.
enum ECodeType : std::uint16_t {
    ZKVIDE = 0,
    ZKBOOL = 1,
    ZKUI1 = 2,  // unsigned integers of 1, 2, 4 and 8 bytes
    ZKUI2 = 3,
    ZKUI4 = 4,
    ZKUI8 = 5,
    ZKI1 = 6,  // signed integers of 1, 2, 4 and 8 bytes
    ZKI2 = 7,
    ZKI4 = 8,
    ZKI8 = 9,
    ZKCY = 10,  // currency
    ZKR4 = 11,
    ZKR8 = 12,
    ZKDECIMAL = 13,
    ZKUIX = 14,  // system integer
    ZKHANDLE = 15,
    ZKDSTRW = 16,  // Unicode string
    ZKCARA = 17,   // 8-bit character
    ZKPSTRA = 18,  // zero-terminated 8-bit text
    ZKDSTRA = 19,  // 8-bit string
    ZKSOURCE_DONNEES = 20,
    ZKCHAINE_PASCAL = 21,
    ZKCHAINE_FIXE = 22,
    ZKCHAINE_ASCIIZ = 23,
    ZKDATEW = 24,
    ZKTIMEW = 25,
    ZKDATETIME = 26,
    ZKDUREE = 27,
    ZKBIN = 28,     // buffer
    ZKBUFFER = 29,  // bytes owned by someone else
    ZKMEMOIMG = 30,
    ZKVARIANT = 31,
    ZKAUTOMATION = 32,
    ZKOLE = 33,
    ZKTABLEAU = 34,
    ZKCOMPOSEE = 35,
    ZKSTRUCTURE = 36,
    ZKINSTANCE = 37,  // object of a class
    ZKELEMENT = 38,
    ZKFENETRE = 39,
    ZKETAT = 40,
    ZKCHAMP = 45,
    ZKFICHIER = 47,
    ZKREQUETE = 48,
    ZKRUBRIQUE = 49,
    ZKCONVOYEUR = 50,  // known only at run time
    ZKMOT_GENRE = 52,  // a word that names a type only together with another
    ZKDESC_FICHIER = 53,
    ZKDESC_RUBRIQUE = 54,
    ZKDESC_LIAISON = 55,
    ZKLIAISON = 56,
    ZKNOM_PROCEDURE = 59,
    ZKPROCEDURE = 61,
    ZKASSOCIATIF = 62,
    ZKPOLICE = 65,
    ZKCONNEXION = 69,
    ZKDESC_CONNEXION = 70,
    ZKDOTNET = 72,
    ZKVARIANT_COMPILATEUR = 73,
    ZKCARW = 81,    // Unicode character
    ZKTABANY = 83,  // list of values
    ZKPAS_UN_TYPE = 90,
    ZKMESSAGE = 92,
    ZKOBJET_NOMME = 107,
    ZKOBJET_BASE = 108,
    ZKPSTRW = 110,  // zero-terminated Unicode text
    ZKDINO = 111,   // advanced type
    ZKTABLEAU_INTERNE = 112,
    ZKCONTENEUR = 113,
    ZKDATEA = 128,
    ZKTIMEA = 129,
    ZKDINO_INTERNE = 133,
    ZKSOURCE_DONNEES_ANSI = 134,
    ZKENUMERATION = 135,
    ZKCOMBINAISON = 136,
    ZKWINRT = 137,
};

inline constexpr std::uint16_t kDrapeauNull = 0x100;
inline constexpr std::uint16_t kDrapeauEtat = 0x400;  // the host's: carried along, never tested
inline constexpr std::uint16_t kDrapeauDynamique = 0x1000;
inline constexpr std::uint16_t kDrapeauObjetLibre = 0x4000;  // an instance of a class that is not named

// The code of a type word, without its flags.
constexpr ECodeType eCodeType(unsigned wType) {
    return static_cast<ECodeType>(wType & 0xFF);
}

}  // namespace vxjava

// The type words of the IDE's compiler: a type code in the low byte, and flags above it.
#pragma once

#include <cstdint>

#include "support/values/type_codes.h"

namespace vxjava {

using MotType = std::uint16_t;

inline constexpr MotType kTypeNull = 0x100;
inline constexpr MotType kTypeDynamique = 0x1000;
inline constexpr MotType kTypeObjetLibre = 0x4000;  // an instance of a class that is not named

inline constexpr MotType kTypeVide = 0;
inline constexpr MotType kTypeBooleen = 1;
inline constexpr MotType kTypeEntierSansSigne1 = 2;
inline constexpr MotType kTypeEntierSansSigne2 = 3;
inline constexpr MotType kTypeEntierSansSigne4 = 4;
inline constexpr MotType kTypeEntierSansSigne8 = 5;
inline constexpr MotType kTypeEntier1 = 6;
inline constexpr MotType kTypeEntier2 = 7;
inline constexpr MotType kTypeEntier = 8;
inline constexpr MotType kTypeEntier8 = 9;
inline constexpr MotType kTypeMonetaire = 10;
inline constexpr MotType kTypeReel4 = 11;
inline constexpr MotType kTypeReel = 12;
inline constexpr MotType kTypeNumerique = 13;
inline constexpr MotType kTypeEntierSysteme = 14;
inline constexpr MotType kTypeHandle = 15;
inline constexpr MotType kTypeChaineUnicode = 16;
inline constexpr MotType kTypeCaractereAnsi = 17;
inline constexpr MotType kTypeTexteAnsi = 18;  // zero-terminated
inline constexpr MotType kTypeChaineAnsi = 19;
inline constexpr MotType kTypeSourceDonnees = 20;
inline constexpr MotType kTypeChainePascal = 21;
inline constexpr MotType kTypeChaineFixe = 22;
inline constexpr MotType kTypeChaineAsciiz = 23;
inline constexpr MotType kTypeDate = 24;
inline constexpr MotType kTypeHeure = 25;
inline constexpr MotType kTypeDateHeure = 26;
inline constexpr MotType kTypeDuree = 27;
inline constexpr MotType kTypeBuffer = 28;
inline constexpr MotType kTypeVariant = 31;
inline constexpr MotType kTypeAutomation = 32;
inline constexpr MotType kTypeTableau = 34;
inline constexpr MotType kTypeCompose = 35;
inline constexpr MotType kTypeStructure = 36;
inline constexpr MotType kTypeClasse = 37;
inline constexpr MotType kTypeInconnu = 50;  // known only at run time; also what an invalid operation gives
inline constexpr MotType kTypeMotGenre = 52;
inline constexpr MotType kTypeDescriptionFichier = 53;
inline constexpr MotType kTypeDescriptionRubrique = 54;
inline constexpr MotType kTypeDescriptionLiaison = 55;
inline constexpr MotType kTypeProcedure = 61;
inline constexpr MotType kTypeAssociatif = 62;
inline constexpr MotType kTypePolice = 65;
inline constexpr MotType kTypeConnexion = 70;
inline constexpr MotType kTypeDotNet = 72;
inline constexpr MotType kTypeVariant73 = 73;
inline constexpr MotType kTypeCaractereUnicode = 81;
inline constexpr MotType kTypeSerie = 83;
inline constexpr MotType kTypePasUnType = 90;
inline constexpr MotType kTypeMessage = 92;
inline constexpr MotType kTypeObjetNomme = 107;
inline constexpr MotType kTypeTexteUnicode = 110;  // zero-terminated
inline constexpr MotType kTypeAvance = 111;
inline constexpr MotType kTypeTableau112 = 112;
inline constexpr MotType kTypeConteneur = 113;
inline constexpr MotType kTypeDateAnsi = 128;
inline constexpr MotType kTypeHeureAnsi = 129;
inline constexpr MotType kTypeAvanceInterne = 133;
inline constexpr MotType kTypeSourceDonneesAnsi = 134;
inline constexpr MotType kTypeEnumeration = 135;
inline constexpr MotType kTypeCombinaison = 136;
inline constexpr MotType kTypeWindowsRuntime = 137;

inline constexpr MotType kTypeTableauDynamique = kTypeTableau | kTypeDynamique;
inline constexpr MotType kTypeStructureDynamique = kTypeStructure | kTypeDynamique;
inline constexpr MotType kTypeClasseDynamique = kTypeClasse | kTypeDynamique;
inline constexpr MotType kTypeAvanceDynamique = kTypeAvance | kTypeDynamique;
inline constexpr MotType kTypeObjetDynamique = kTypeClasse | kTypeObjetLibre;

// The type code of a type word.
constexpr MotType nCodeDuMot(MotType nType) {
    return nType & 0xFF;
}

}  // namespace vxjava

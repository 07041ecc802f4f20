#include "javagen/names/type_mapping.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vxjava {
namespace {

using enum EGenreResultat;

// In the order of EGenreResultat.
// clang-format off
constexpr stGenreJava kGenres[kNbGenresResultat] = {
    {u".getInt()",        u"VXEntier",        u"int",       Entier},
    {u".getLong()",       u"VXEntier8",       u"long",      Entier8},
    {u".getString()",     u"VXChaineU",       u"String",    Chaine},
    {u".getDouble()",     u"VXReel",          u"double",    Reel},
    {u".getBoolean()",    u"VXBooleen",       u"boolean",   Booleen},
    {u".getDate()",       u"VXDate",          u"VXObjet",   Objet},
    {u".getHeure()",      u"VXHeure",         u"VXObjet",   Objet},
    {u".getDateHeure()",  u"VXDateHeure",     u"VXObjet",   Objet},
    {u".getDuree()",      u"VXDuree",         u"VXObjet",   Objet},
    {u".getMonetaire()",  u"VXMonetaire",     u"VXObjet",   Objet},
    {u".getConnexion()",  u"VXNX_Connexion",  u"VXObjet",   Objet},
    {u".getDataSource()", u"VXSourceDonnees", u"VXObjet",   Objet},
    {u"",                 u"VXObjet",         u"VXObjet",   Objet},
    {u"",                 u"VXObjet",         u"VXObjet",   NomTraitement},
    {u"",                 u"",                u"",          Aucun},
    {u"",                 u"VXBuffer",        u"VXObjet",   Buffer},
    {u".getDouble()",     u"VXReel",          u"double",    Reel2},
    {u"",                 u"VXObjet",         u"VXObjet",   Quelconque},
    {u"",                 u"Object",          u"Object",    ObjetCible},
    {u"",                 u"VXChaine",        u"Object",    Nom},
    {u"",                 u"",                u"",          EGenreResultat{20}},
    {u"",                 u"VXTableauSimple", u"int[]",     Entier},
    {u"",                 u"VXTableauSimple", u"String[]",  Chaine},
    {u"",                 u"VXTableauSimple", u"double[]",  Reel},
    {u"",                 u"VXTableauSimple", u"boolean[]", Booleen},
    {u"",                 u"VXTableauSimple", u"VXObjet[]", Objet},
    {u"",                 u"VXTableauSimple", u"VXObjet[]", Objet},
    {u"",                 u"VXTableauSimple", u"VXObjet[]", Objet},
    {u"",                 u"VXTableauSimple", u"VXObjet[]", Objet},
    {u"",                 u"VXObjet",         u"VXObjet[]", Objet},
    {u"",                 u"Object",          u"Object[]",  ObjetCible},
    {u"",                 u"",                u"",          Octets},
    {u"",                 u"",                u"",          Natif},
    {u".getString()",     u"VXChaineA",       u"String",    Chaine},
    {u"",                 u"",                u"",          Octets2},
};
// clang-format on

// Codes that only this file tells apart.
constexpr MotType kTypeTableauChaines = 58;
constexpr MotType kTypeTableauEntiers = 64;
constexpr MotType kTypeTableauObjets = 82;

// A type word's code is its low byte.
constexpr std::size_t kNbCodesType = 0x100;

struct stTypeJava {
    MotType nCode;
    EGenreResultat eGenre;
    MotType nCanonique = nCode;
};

// Any other type is an object, and its own canonical type.
constexpr stTypeJava kTypes[] = {
    {ZKBOOL, Booleen},
    {ZKUI1, Entier, ZKI4},
    {ZKUI2, Entier, ZKI4},
    {ZKUI4, Entier, ZKI4},
    // Of the family that holds its 8 bytes, wherever it is allocated.
    {ZKUI8, Entier8, ZKI8},
    {ZKI1, Entier, ZKI4},
    {ZKI2, Entier, ZKI4},
    {ZKI4, Entier},
    {ZKI8, Entier8},
    {ZKUIX, Entier8},
    {ZKCY, Monetaire},
    {ZKDECIMAL, Monetaire},
    {ZKR4, Reel, ZKR8},
    {ZKR8, Reel},
    {ZKDSTRW, Chaine},
    {ZKPSTRW, Chaine, ZKDSTRW},
    {ZKCARW, Chaine},
    {ZKCARA, ChaineAnsi, ZKCARW},
    {ZKPSTRA, ChaineAnsi, ZKDSTRA},
    {ZKDSTRA, ChaineAnsi},
    {ZKCHAINE_PASCAL, ChaineAnsi, ZKDSTRA},
    {ZKCHAINE_FIXE, ChaineAnsi, ZKDSTRA},
    {ZKCHAINE_ASCIIZ, ChaineAnsi, ZKDSTRA},
    {ZKSOURCE_DONNEES, SourceDonnees, ZKDSTRW},
    {ZKSOURCE_DONNEES_ANSI, SourceDonnees, ZKDSTRA},
    {ZKDESC_CONNEXION, Connexion},
    {ZKDATEW, Date},
    {ZKDATEA, Date, ZKDATEW},
    {ZKTIMEW, Heure},
    {ZKTIMEA, Heure, ZKTIMEW},
    {ZKDATETIME, DateHeure},
    {ZKDUREE, Duree},
    {ZKBIN, Buffer, ZKMEMOIMG},
    {ZKBUFFER, Buffer, ZKMEMOIMG},
    {ZKMEMOIMG, Buffer},
    {ZKAUTOMATION, Objet, ZKOLE},
    {kTypeTableauEntiers, TableauEntiers},
    {kTypeTableauChaines, TableauChaines},
    {ZKTABLEAU, TableauObjets},
    {ZKASSOCIATIF, TableauObjets},
    {kTypeTableauObjets, TableauObjets},
    {ZKTABANY, TableauObjets},
};

// The row of each code that a type word can hold, so that a look-up needs no search.
constexpr std::uint8_t kSansRang = 0xFF;
static_assert(std::size(kTypes) < kSansRang);
constexpr auto kRangsParCode = [] {
    std::array<std::uint8_t, kNbCodesType> tabRangs{};
    tabRangs.fill(kSansRang);
    for (std::size_t nRang = 0; nRang < std::size(kTypes); ++nRang) {
        std::uint8_t& nRangDuCode = tabRangs[kTypes[nRang].nCode];
        if (nRangDuCode == kSansRang) nRangDuCode = static_cast<std::uint8_t>(nRang);  // the first row holds
    }
    return tabRangs;
}();

stTypeJava stCherche(MotType nType) {
    const MotType nCode = eCodeType(nType);
    const std::uint8_t nRang = kRangsParCode[nCode];
    return nRang == kSansRang ? stTypeJava{nCode, Objet} : kTypes[nRang];
}

}  // namespace

const stGenreJava& GenreJava(EGenreResultat eGenre) {
    return kGenres[static_cast<int>(eGenre)];
}

EGenreResultat eGenreDuType(MotType nType) {
    return stCherche(nType).eGenre;
}

MotType nTypeCanonique(MotType nType) {
    return stCherche(nType).nCanonique;
}

bool bTypeGere(MotType nType, bool bAgrandissement) {
    const MotType nCode = eCodeType(nType);
    switch (eGenreDuType(nCode)) {
        case Objet: return nCode == ZKSTRUCTURE || nCode == ZKINSTANCE || nCode == ZKCONVOYEUR || nCode == ZKDINO;
        case TableauObjets: return !bAgrandissement;
        default: return true;
    }
}

}  // namespace vxjava

#include "javagen/names/type_mapping.h"

#include <algorithm>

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
constexpr MotType kTypeBufferFixe = 29;
constexpr MotType kTypeBufferLibre = 30;
constexpr MotType kTypeAutomationDynamique = 33;
constexpr MotType kTypeTableauChaines = 58;
constexpr MotType kTypeTableauEntiers = 64;
constexpr MotType kTypeTableauObjets = 82;

struct stTypeJava {
    MotType nCode;
    EGenreResultat eGenre;
    MotType nCanonique = nCode;
};

// Any other type is an object, and its own canonical type.
constexpr stTypeJava kTypes[] = {
    {kTypeBooleen, Booleen},
    {kTypeEntierSansSigne1, Entier, kTypeEntier},
    {kTypeEntierSansSigne2, Entier, kTypeEntier},
    {kTypeEntierSansSigne4, Entier, kTypeEntier},
    {kTypeEntierSansSigne8, Entier8, kTypeEntier},
    {kTypeEntier1, Entier, kTypeEntier},
    {kTypeEntier2, Entier, kTypeEntier},
    {kTypeEntier, Entier},
    {kTypeEntier8, Entier8},
    {kTypeEntierSysteme, Entier8},
    {kTypeMonetaire, Monetaire},
    {kTypeNumerique, Monetaire},
    {kTypeReel4, Reel, kTypeReel},
    {kTypeReel, Reel},
    {kTypeChaineUnicode, Chaine},
    {kTypeTexteUnicode, Chaine, kTypeChaineUnicode},
    {kTypeCaractereUnicode, Chaine},
    {kTypeCaractereAnsi, ChaineAnsi, kTypeCaractereUnicode},
    {kTypeTexteAnsi, ChaineAnsi, kTypeChaineAnsi},
    {kTypeChaineAnsi, ChaineAnsi},
    {kTypeChainePascal, ChaineAnsi, kTypeChaineAnsi},
    {kTypeChaineFixe, ChaineAnsi, kTypeChaineAnsi},
    {kTypeChaineAsciiz, ChaineAnsi, kTypeChaineAnsi},
    {kTypeSourceDonnees, SourceDonnees, kTypeChaineUnicode},
    {kTypeSourceDonneesAnsi, SourceDonnees, kTypeChaineAnsi},
    {kTypeConnexion, Connexion},
    {kTypeDate, Date},
    {kTypeDateAnsi, Date, kTypeDate},
    {kTypeHeure, Heure},
    {kTypeHeureAnsi, Heure, kTypeHeure},
    {kTypeDateHeure, DateHeure},
    {kTypeDuree, Duree},
    {kTypeBuffer, Buffer, kTypeBufferLibre},
    {kTypeBufferFixe, Buffer, kTypeBufferLibre},
    {kTypeBufferLibre, Buffer},
    {kTypeAutomation, Objet, kTypeAutomationDynamique},
    {kTypeTableauEntiers, TableauEntiers},
    {kTypeTableauChaines, TableauChaines},
    {kTypeTableau, TableauObjets},
    {kTypeAssociatif, TableauObjets},
    {kTypeTableauObjets, TableauObjets},
    {kTypeSerie, TableauObjets},
};

stTypeJava stCherche(MotType nType) {
    const MotType nCode = nCodeDuMot(nType);
    const auto* pType = std::ranges::find(kTypes, nCode, &stTypeJava::nCode);
    return pType == std::end(kTypes) ? stTypeJava{nCode, Objet} : *pType;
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
    const MotType nCode = nCodeDuMot(nType);
    switch (eGenreDuType(nCode)) {
        case Objet:
            return nCode == kTypeStructure || nCode == kTypeClasse || nCode == kTypeInconnu || nCode == kTypeAvance;
        case TableauObjets: return !bAgrandissement;
        default: return true;
    }
}

}  // namespace vxjava

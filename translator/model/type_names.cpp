/*
 * Puts types into words for messages and chooses the nearer type that generated variables get. One
 * constant table links type codes to messages. NomTypeValeur searches it by bare code, and
 * NomTypeVariable starts from that name and refines it with the flags of the word, the class
 * description and the attributes. TypeSubstitut is a separate mapping that does not use the table.
 * Nothing here keeps state between calls.
 */
#include "translator/model/type_names.h"

#include <algorithm>

#include "hostapi/code/class_description.h"
#include "support/messages/message.h"

namespace vxjava {

namespace {

// Several codes can share one message, so a row holds a list. The codes are compared after
// eCodeType, so a row must hold codes without flags.
struct stNomType {
    std::vector<MotType> tabCodes;
    CMessage message;
};

// The first row also names every code that has no row.
const stNomType kNomsTypes[] = {
    {{0x00}, {28485, u"vide"}},
    {{0x01}, {28467, u"booléen"}},
    {{0x02}, {28522, u"entier sans signe sur 1 octet"}},
    {{0x03}, {28523, u"entier sans signe sur 2 octets"}},
    {{0x04}, {28524, u"entier sans signe sur 4 octets"}},
    {{0x05}, {28525, u"entier sans signe sur 8 octets"}},
    {{0x06}, {28492, u"entier sur 1 octet"}},
    {{0x07}, {28493, u"entier sur 2 octets"}},
    {{0x08}, {28494, u"entier"}},
    {{0x09}, {28495, u"entier sur 8 octets"}},
    {{0x0A}, {28474, u"monétaire"}},
    {{0x0B}, {28510, u"réel sur 4 octets"}},
    {{0x0C}, {28512, u"réel"}},
    {{0x0D}, {28511, u"numérique"}},
    {{0x0E, 0x68}, {25525, u"entier système"}},
    {{0x0F}, {28491, u"handle"}},
    {{0x10, 0x6E, 0x79, 0x7A, 0x7E, 0x7F, 0x82, 0x83}, {28991, u"chaîne UNICODE"}},
    {{0x11, 0x51}, {28469, u"caractère"}},
    {{0x12, 0x13}, {28481, u"chaîne ANSI"}},
    {{0x14, 0x86}, {28515, u"source de données"}},
    {{0x15}, {28508, u"chaîne Pascal"}},
    {{0x16}, {28486, u"chaîne fixe"}},
    {{0x17}, {28531, u"chaîne ASCIIZ"}},
    {{0x18, 0x80}, {28475, u"date"}},
    {{0x19, 0x81}, {28517, u"heure"}},
    {{0x1A}, {28476, u"dateheure"}},
    {{0x1B}, {28483, u"durée"}},
    {{0x1C}, {28466, u"buffer"}},
    {{0x1D}, {28468, u"buffer"}},
    {{0x1E}, {28501, u"image"}},
    {{0x1F, 0x49}, {28463, u"variant"}},
    {{0x20}, {28465, u"objet Automation"}},
    {{0x21}, {28504, u"ole"}},
    {{0x22, 0x67, 0x70}, {28464, u"tableau"}},
    {{0x23}, {28470, u"variable composée"}},
    {{0x24}, {28516, u"structure"}},
    {{0x25, 0x6B, 0x6C}, {28503, u"objet"}},
    {{0x26, 0x74}, {28484, u"élément"}},
    {{0x27}, {28528, u"fenêtre"}},
    {{0x28}, {28514, u"état"}},
    {{0x29}, {28526, u"fenêtre"}},
    {{0x2A}, {28499, u"fenêtre"}},
    {{0x2B}, {28527, u"champ/fenêtre"}},
    {{0x2C}, {28500, u"champ/fenêtre"}},
    {{0x2D}, {28473, u"champ"}},
    {{0x2E}, {28496, u"champ"}},
    {{0x2F}, {28489, u"fichier NorrixSQL"}},
    {{0x30, 0x76}, {28509, u"requête"}},
    {{0x31}, {28488, u"rubrique NorrixSQL"}},
    {{0x32}, {28505, u"dynamique"}},
    {{0x35}, {28478, u"description de fichier NorrixSQL"}},
    {{0x36}, {28479, u"description de rubrique NorrixSQL"}},
    {{0x37}, {28480, u"description de liaison NorrixSQL"}},
    {{0x38}, {28490, u"liaison NorrixSQL"}},
    {{0x39, 0x7B}, {28498, u"champ"}},
    {{0x3A, 0x7D}, {28482, u"tableau de chaînes"}},
    {{0x3B, 0x43, 0x62}, {28507, u"nom de procédure"}},
    {{0x3D}, {25789, u"procédure"}},
    {{0x3E}, {28520, u"tableau associatif"}},
    {{0x3F, 0x73}, {28513, u"état"}},
    {{0x40}, {28497, u"tableau d'entiers"}},
    {{0x41}, {28506, u"police"}},
    {{0x42}, {28487, u"HDC"}},
    {{0x44}, {28529, u"nom de procédure ou de fenêtre"}},
    {{0x45}, {28471, u"connexion NorrixSQL"}},
    {{0x46}, {28477, u"connexion NorrixSQL"}},
    {{0x48}, {28997, u"objet .NET"}},
    {{0x4B}, {25857, u"chaîne"}},
    {{0x53}, {25879, u"liste de valeurs"}},
    {{0x5D}, {25876, u"sérialisable"}},
    {{0x69}, {25551, u"trigger NorrixSQL"}},
    {{0x6A}, {25552, u"groupe NorrixSQL"}},
    {{0x6F, 0x7C, 0x85}, {25586, u"avancé"}},
    {{0x71}, {25608, u"type structuré"}},
    {{0x87}, {25883, u"énumération"}},
    {{0x88}, {25884, u"combinaison"}},
    {{0x89}, {25891, u"objet Windows Runtime"}},
};

// The first and third of these words follow a name after a space; kObjetDynamique replaces the
// whole name.
const CMessage kDynamique{28532, u"dynamique"};
const CMessage kObjetDynamique{28533, u"objet dynamique"};
const CMessage kAvecAgrandissement{23574, u"avec agrandissement"};

}  // namespace

// The first row whose list contains the code wins. Code 0x68 stops at the row {0x0E, 0x68} and
// gives message 25525, while 0x33 is in no row and gives the first one, 28485.
CTString NomTypeValeur(MotType nType) {
    const auto it = std::ranges::find_if(
        kNomsTypes, [&](const stNomType& stNom) { return std::ranges::count(stNom.tabCodes, eCodeType(nType)) != 0; });
    return CTString((it == std::end(kNomsTypes) ? kNomsTypes[0] : *it).message.sTexte());
}

// Begins with the flagless name from NomTypeValeur, then switches on nMot(), where the dynamic
// forms have cases of their own. Types without a case keep the plain name.
CTString NomTypeVariable(const UstValeurTypee& stType, const CListeAttributCommun* pAttributs) {
    const CTStringView sClasse = sNomDescription(stType);
    CTString sNom = NomTypeValeur(stType.nType);
    switch (stType.nMot()) {
        case ZKINSTANCE:
        // A type that has no description yet has no class name either, so the generic word of the
        // table stands in for it.
        case ZKDINO: return sClasse.empty() ? sNom : CTString(sClasse);
        case kTypeClasseDynamique:
        case kTypeAvanceDynamique: return sClasse.empty() ? sNom : Concatene(sClasse, u' ', kDynamique.sTexte());
        // Unlike a class, a dynamic structure is announced by the generic word even when its
        // description has a name.
        case kTypeStructureDynamique: return Concatene(sNom, u' ', kDynamique.sTexte());
        case kTypeObjetDynamique: return CTString(kObjetDynamique.sTexte());
        case kTypeTableauDynamique: {
            // The text about enlargement needs a list, the attribute in it and a value other than
            // zero. When one of them is missing, the array keeps its plain name, so callers
            // without attributes can pass null.
            const CAttributCommun* pOption =
                pAttributs ? pAttributs->pChercheAttribut(kAttributAgrandissement) : nullptr;
            return pOption && pOption->nValeurEntiere() ? Concatene(sNom, u' ', kAvecAgrandissement.sTexte()) : sNom;
        }
        default: return sNom;
    }
}

// The whole word is compared, so a code with a flag matches no case and gets no substitute. The
// result pairs the text for the generated source with the type code to use from then on, and both
// must be changed together. The texts are literals, so the view in the result does not expire.
std::optional<stTypeSubstitut> TypeSubstitut(MotType nType) {
    switch (nType) {
        // The integers of one and two bytes and the unsigned one of four all end up as the signed
        // type of four bytes.
        case ZKUI1:
        case ZKUI2:
        case ZKUI4:
        case ZKI1:
        case ZKI2: return stTypeSubstitut{u"int", ZKI4};
        case ZKUI8: return stTypeSubstitut{u"long", ZKI8};
        case ZKR4: return stTypeSubstitut{u"double", ZKR8};
        case ZKDECIMAL: return stTypeSubstitut{u"monétaire", ZKCY};
        // Characters and the texts with a fixed layout all become the one text type; the declared
        // length is not part of the result.
        case ZKCARA:
        case ZKCARW:
        case ZKCHAINE_PASCAL:
        case ZKCHAINE_FIXE:
        case ZKCHAINE_ASCIIZ: return stTypeSubstitut{u"String", ZKPSTRW};
        default: return std::nullopt;
    }
}

}  // namespace vxjava

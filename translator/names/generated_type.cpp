#include "translator/names/generated_type.h"

#include "hostapi/elements/control_kind.h"
#include "support/values/type_codes.h"

namespace vxjava {
namespace {

using enum EGenreElement;

constexpr std::uint16_t kCodeFenetre = 41;
constexpr std::uint16_t kCodeFenetreInterne = 91;

template <typename... Codes>
bool bEstUnDe(std::uint16_t nCode, Codes... codes) {
    return ((eCodeType(nCode) == codes) || ...);
}

}  // namespace

bool bEstCodeTableau(std::uint16_t nCode) {
    return bEstUnDe(nCode, ZKTABLEAU, ZKASSOCIATIF);
}

bool bEstCodeObjet(std::uint16_t nCode) {
    return bEstUnDe(nCode, ZKDINO);
}

bool bEstCodeClasse(std::uint16_t nCode) {
    return bEstUnDe(nCode, ZKINSTANCE, ZKSTRUCTURE);
}

bool bEstCodeClasseOuStructure(std::uint16_t nCode) {
    return bEstCodeClasse(nCode) || bEstCodeObjet(nCode);
}

bool bEstCodeObjetExterne(std::uint16_t nCode) {
    return bEstUnDe(nCode, ZKDOTNET, ZKWINRT);
}

bool bEstCodeTypeObjet(std::uint16_t nCode) {
    return bEstCodeClasseOuStructure(nCode) || bEstCodeObjetExterne(nCode);
}

EGenreElement nGenreDepuisCodeType(std::uint16_t nCode) {
    switch (static_cast<std::uint16_t>(eCodeType(nCode))) {
        case ZKSTRUCTURE:
        case ZKINSTANCE: return Classe;
        case kCodeFenetre: return Fenetre;
        case kCodeFenetreInterne: return FenetreInterne;
        case ZKDINO: return TypeAvance;
        case ZKDOTNET: return ObjetDotNet;
        case ZKWINRT: return ObjetWinRT;
        default: return Variable;
    }
}

std::uint16_t nCodeDepuisGenre(EGenreElement eGenre) {
    switch (eGenre) {
        case Fenetre: return kCodeFenetre;
        case FenetreInterne: return kCodeFenetreInterne;
        case Classe: return ZKINSTANCE;
        case Champ:
        case ChampTable:
        case Superchamp:
        case Menu:
        case Volet:
        case ZoneRepetee: return ZKCHAMP;
        case TypeAvance: return ZKDINO;
        case ObjetDotNet: return ZKDOTNET;
        case Requete: return ZKREQUETE;
        case ObjetWinRT: return ZKWINRT;
        default: return ZKVARIANT;
    }
}

EGenreElement nGenreDepuisTypeHote(int nTypeChamp) {
    switch (static_cast<EGenreChamp>(nTypeChamp)) {
        case EGenreChamp::Fenetre: return Fenetre;
        case EGenreChamp::Table:
        case EGenreChamp::TableHierarchique: return ChampTable;
        case EGenreChamp::ZoneRepetee: return ZoneRepetee;
        case EGenreChamp::FenetreInterne: return FenetreInterne;
        case EGenreChamp::SuperChamp:
        case EGenreChamp::ModeleChamp: return Superchamp;
        case EGenreChamp::VoletOnglet: return Volet;
        default: return Champ;
    }
}

bool CTypeGen::bAttributActif(std::uint32_t nIdAttribut) const {
    const CAttributCommun* pAttribut = Attributs().pChercheAttribut(nIdAttribut);
    return pAttribut && pAttribut->nValeurEntiere() == 1;
}

}  // namespace vxjava

// What the IDE knows of a named type: a class, a structure, an advanced type, an enumeration.
//
// A type that is only referred to needs no more than its name. Giving a member's type such a
// name-only description also keeps a class that holds an instance of itself from owning itself.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/code/attributes.h"
#include "hostapi/code/typed_value.h"
#include "support/text/string.h"

namespace vxjava {

// Flags of a member and of a method's syntax. Neither private nor protected means public.
inline constexpr std::uint32_t kMembreProtege = 0x04;
inline constexpr std::uint32_t kMembrePrive = 0x08;
inline constexpr std::uint32_t kMembreStatique = 0x40;

struct UstMembre {
    CTString sNom = {};
    UstValeurTypee stType = {};
    std::uint32_t nDrapeaux = 0;
    CListeAttributCommun Attributs = {};
    // The text of a constant initial value (unquoted; "1" or "0" for a boolean); empty for none.
    CTString sValeurDefaut = {};
    int nLigne = -1;
    // An array declared "local": every instance of the class has its own copy.
    bool bInstanceLocale = false;

    bool bEstStatique() const { return (nDrapeaux & kMembreStatique) != 0; }
};

struct UstSyntaxeMethode {
    std::uint32_t nDrapeaux = 0;
    bool bTypeRetour = false;  // the method gives a value
    int nNombreParametres = 0;
};

struct UstMethode {
    CTString sNom = {};
    std::vector<UstSyntaxeMethode> tabSyntaxes = {};
};

struct CZKCommunClass : CBaseTypeStructure {
    CZKCommunClass() = default;
    explicit CZKCommunClass(CTString sNomType) : sNom(std::move(sNomType)) {}

    CTString sNom;
    int nLigne = -1;
    std::vector<std::shared_ptr<const CZKCommunClass>> tabAncetres;
    std::vector<std::shared_ptr<const CZKCommunClass>> tabStructures;  // declared inside this type
    std::vector<UstMembre> tabMembres;
    std::vector<UstMethode> tabMethodes;

    // Advanced types: the two words by which the IDE identifies the type.
    std::uint32_t nFamille = 0;
    std::uint32_t nNumero = 0;
};

// The name of a named type; empty for any other type.
inline CTStringView sNomDescription(const UstValeurTypee& stType) {
    const auto* pClasse = stType.pDescriptionDe<CZKCommunClass>();
    return pClasse ? CTStringView(pClasse->sNom) : CTStringView();
}

}  // namespace vxjava

// For the sources of this folder: how a value of each type is held.
#pragma once

#include <algorithm>

#include "support/values/currency.h"
#include "support/values/type_codes.h"
#include "support/values/value_machine.h"

namespace vxjava {

enum class EFamilleType {
    Aucune,
    Booleen,
    Naturel,
    Relatif,
    Instant,
    Reel,
    Monetaire,
    Decimal,
    TexteUnicode,
    TexteAnsi,
    Binaire,
    Tampon,
    Liste,
    Objet
};

struct stDescriptionType {
    ECodeType eType;
    EFamilleType eFamille;
    size_t nOctets = 0;         // 0 when it varies
    bool bFinitAuZero = false;  // a text that cannot hold a zero character

    constexpr bool bEstEntier() const { return eFamille >= EFamilleType::Booleen && eFamille <= EFamilleType::Instant; }
    // Held in nOctets bytes that are the value itself: booleans, integers, instants, reals and currencies.
    constexpr bool bLargeurFixe() const {
        return eFamille >= EFamilleType::Booleen && eFamille <= EFamilleType::Monetaire;
    }
    constexpr bool bEstTexte() const {
        return eFamille == EFamilleType::TexteUnicode || eFamille == EFamilleType::TexteAnsi;
    }
};

inline constexpr stDescriptionType kDescriptionsTypes[] = {
    {ZKVIDE, EFamilleType::Aucune},
    {ZKBOOL, EFamilleType::Booleen, 4},
    {ZKUI1, EFamilleType::Naturel, 1},
    {ZKUI2, EFamilleType::Naturel, 2},
    {ZKUI4, EFamilleType::Naturel, 4},
    {ZKUI8, EFamilleType::Naturel, 8},
    {ZKI1, EFamilleType::Relatif, 1},
    {ZKI2, EFamilleType::Relatif, 2},
    {ZKI4, EFamilleType::Relatif, 4},
    {ZKI8, EFamilleType::Relatif, 8},
    {ZKUIX, EFamilleType::Relatif, 4},
    {ZKDATETIME, EFamilleType::Instant, 8},
    {ZKDUREE, EFamilleType::Instant, 8},
    {ZKCY, EFamilleType::Monetaire, CMonetaire::kOctets},
    {ZKR4, EFamilleType::Reel, 4},
    {ZKR8, EFamilleType::Reel, 8},
    {ZKDECIMAL, EFamilleType::Decimal, IDecimal::kOctets},
    {ZKDSTRW, EFamilleType::TexteUnicode},
    {ZKPSTRW, EFamilleType::TexteUnicode, 0, true},
    {ZKCARW, EFamilleType::TexteUnicode, 2, true},
    {ZKDATEW, EFamilleType::TexteUnicode, 16, true},
    {ZKTIMEW, EFamilleType::TexteUnicode, 18, true},
    {ZKDSTRA, EFamilleType::TexteAnsi},
    {ZKPSTRA, EFamilleType::TexteAnsi, 0, true},
    {ZKCARA, EFamilleType::TexteAnsi, 1, true},
    {ZKDATEA, EFamilleType::TexteAnsi, 8, true},
    {ZKTIMEA, EFamilleType::TexteAnsi, 9, true},
    {ZKBIN, EFamilleType::Binaire},
    {ZKBUFFER, EFamilleType::Tampon},
    {ZKTABANY, EFamilleType::Liste},
    {ZKMEMOIMG, EFamilleType::Objet},
    {ZKCONVOYEUR, EFamilleType::Objet},
    {ZKPOLICE, EFamilleType::Objet},
    {ZKOBJET_BASE, EFamilleType::Objet},
    {ZKDINO, EFamilleType::Objet},
};

// A handle is held as an integer; a type that has no values, as the empty value.
constexpr const stDescriptionType& DescriptionType(unsigned wType) {
    const ECodeType eType = eCodeType(wType) == ZKHANDLE ? ZKI4 : eCodeType(wType);
    const auto ligne = std::ranges::find(kDescriptionsTypes, eType, &stDescriptionType::eType);
    return ligne == std::end(kDescriptionsTypes) ? kDescriptionsTypes[0] : *ligne;
}

}  // namespace vxjava

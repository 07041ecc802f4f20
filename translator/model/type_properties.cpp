/*
 * Compares types and works out the room that their values take, from the type word, the declared
 * size and the description alone. Both bValeursTypeesEgales and nTailleValeurTypee call themselves
 * for the types nested in arrays, so a description must not contain itself. Sizes come first from
 * the description, then from a declared length, and last from a table with one column for each
 * memory layout. The two functions at the end only map one type code to another.
 */
#include "translator/model/type_properties.h"

#include <algorithm>
#include <array>

#include "hostapi/code/class_description.h"
#include "hostapi/code/type_descriptions.h"

namespace vxjava {

namespace {

// By number of digits; a decimal whose precision is open takes the first.
constexpr uint8_t kOctetsNumerique[] = {18, 1, 1,  2,  2,  3,  3,  4,  4,  4,  5,  5,  6,  6,  6,  7,  7,  8,  8, 9,
                                        9,  9, 10, 10, 11, 11, 11, 12, 12, 13, 13, 13, 14, 14, 15, 15, 16, 16, 16};

// One size for each EDispositionMemoire.
using CTailles = std::array<uint8_t, 8>;

// The same size in the five layouts in use. Positions 2, 4 and 5 stay 0 because
// EDispositionMemoire has no such values; they only keep the enum value usable as an index.
constexpr CTailles Partout(uint8_t n) {
    return {n, n, 0, n, 0, 0, n, n};
}

// Four bytes in the 32-bit layouts, eight in the 64-bit ones.
constexpr CTailles kPointeur = {4, 4, 0, 8, 0, 0, 4, 8};
constexpr CTailles kCaractere = {2, 2, 0, 2, 0, 0, 4, 4};

// A type without a row is held through a pointer.
constexpr std::pair<ECodeType, CTailles> kTailles[] = {
    {ZKVIDE, Partout(0)},
    {ZKOBJET_NOMME, Partout(0)},
    {ZKBOOL, Partout(4)},
    {ZKUI1, Partout(1)},
    {ZKUI2, Partout(2)},
    {ZKUI4, Partout(4)},
    {ZKUI8, Partout(8)},
    {ZKI1, Partout(1)},
    {ZKI2, Partout(2)},
    {ZKI4, Partout(4)},
    {ZKI8, Partout(8)},
    {ZKCY, Partout(10)},
    {ZKR4, Partout(4)},
    {ZKR8, Partout(8)},
    {ZKCARA, Partout(1)},
    {ZKCARW, kCaractere},
    {ZKDATEA, Partout(9)},
    {ZKTIMEA, Partout(10)},
    {ZKDATEW, {18, 18, 0, 18, 0, 0, 36, 36}},
    {ZKTIMEW, {20, 20, 0, 20, 0, 0, 40, 40}},
    {ZKDATETIME, Partout(8)},
    {ZKDUREE, Partout(8)},
    {ZKVARIANT, {32, 32, 0, 36, 0, 0, 52, 56}},
    {ZKINSTANCE, {12, 12, 0, 20, 0, 0, 12, 20}},
};

// Both descriptions are of the class T, have the same shape and hold the same elements.
template <class T, class Forme>
bool bMemesElements(const UstValeurTypee& a, const UstValeurTypee& b, Forme bMemeForme) {
    const T* pA = a.pDescriptionDe<T>();
    const T* pB = b.pDescriptionDe<T>();
    // The null tests must come first, because bMemeForme receives the dereferenced descriptions. A
    // description that is missing or of another class makes the result false.
    return pA && pB && bMemeForme(*pA, *pB) && bValeursTypeesEgales(pA->stElement, pB->stElement);
}

// The size of a text whose length is declared; 0 for any other type.
uint32_t nTailleDeclaree(const UstValeurTypee& stType, uint32_t nCaractereAnsi, uint32_t nCaractereUnicode) {
    const uint32_t n = stType.nTaille;
    switch (stType.nMot()) {
        // One character is added to the declared length: 20 characters take 21 * 2 = 42 bytes in
        // Bureau32 and 21 * 4 = 84 in Serveur32. Without a length the 0 sends the caller on to its
        // table.
        case ZKDSTRW: return n ? (n + 1) * nCaractereUnicode : 0;
        case ZKDSTRA: return n ? (n + 1) * nCaractereAnsi : 0;
        case ZKCHAINE_PASCAL: return n ? n + 1 : 0;
        case ZKCHAINE_FIXE:
        case ZKCHAINE_ASCIIZ:
        case ZKBIN: return n;
        // The number of digits sits above the low eight bits. A size of 0x0A02 means 10 digits and
        // gives 5 bytes; a count beyond the table takes the first entry, 18. The result is thus
        // never 0 for a decimal.
        case ZKDECIMAL: return kOctetsNumerique[(n >> 8) < std::size(kOctetsNumerique) ? n >> 8 : 0];
        default: return 0;
    }
}

}  // namespace

bool bValeursTypeesEgales(const UstValeurTypee& a, const UstValeurTypee& b) {
    // The whole word counts, flags included, and so does the declared length: two texts of 10 and
    // 20 characters differ.
    if (a.nType != b.nType || a.nTaille != b.nTaille) return false;
    // Also settles the simple types, where both descriptions are null.
    if (a.pDescription == b.pDescription) return true;
    if (a.pDescriptionDe<CZKCommunClass>()) return sNomDescription(a) == sNomDescription(b);

    const auto bMemeRang = [](const auto& x, const auto& y) {
        return x.tabDimensions.size() == y.tabDimensions.size();
    };
    // The default value and the attributes of an associative array do not take part in the
    // comparison.
    const auto bMemesCles = [](const auto& x, const auto& y) {
        return x.nTypeCle == y.nTypeCle && x.nOptions == y.nOptions;
    };
    const auto bMemeGenre = [](const auto& x, const auto& y) { return x.eGenre == y.eGenre; };
    // Each call is false unless both descriptions are of its class, so descriptions of different
    // kinds fail all three.
    return bMemesElements<CZKCompilArray>(a, b, bMemeRang) || bMemesElements<CAssociatifCompil>(a, b, bMemesCles) ||
           bMemesElements<CConteneurCommun>(a, b, bMemeGenre);
}

uint32_t nTailleValeurTypee(const UstValeurTypee& stType, EDispositionMemoire eDisposition, bool bUnicode) {
    // A fixed array takes its element size times every dimension: 10 by 5 elements of 4 bytes make
    // 200. A dynamic array has another nMot() and ends at the pointer size below.
    if (const auto* pTableau = stType.nMot() == ZKTABLEAU ? stType.pDescriptionDe<CZKCompilArray>() : nullptr) {
        uint32_t nTaille = nTailleValeurTypee(pTableau->stElement, eDisposition, bUnicode);
        for (const UstDimension& dimension : pTableau->tabDimensions) nTaille *= dimension.nTaille;
        return nTaille;
    }
    const bool bAgregat = stType.nMot() == ZKSTRUCTURE || stType.nMot() == ZKCOMPOSEE;
    if (const auto* pStructure = bAgregat ? stType.pDescriptionDe<CZKCommunClass>() : nullptr) {
        // Members are added up without padding: a ZKI4 and a ZKUI1 give 5 bytes.
        uint32_t nTaille = 0;
        for (const UstMembre& membre : pStructure->tabMembres)
            nTaille += nTailleValeurTypee(membre.stType, eDisposition, bUnicode);
        return nTaille;
    }

    const auto nColonne = static_cast<size_t>(eDisposition);
    const uint32_t nCaractereAnsi = bUnicode && eDisposition == EDispositionMemoire::Bureau32 ? 2 : 1;
    if (const uint32_t nTaille = nTailleDeclaree(stType, nCaractereAnsi, kCaractere[nColonne])) return nTaille;

    const MotType nCode = stType.nCode();
    const auto it = std::ranges::find(kTailles, nCode, [](const auto& ligne) -> MotType { return ligne.first; });
    // With bUnicode in Bureau32 these sizes double, so ZKDATEA takes 9 * 2 = 18 bytes, the same as
    // ZKDATEW there.
    const bool bHuitBits = nCode == ZKCARA || nCode == ZKDATEA || nCode == ZKTIMEA;
    return (it == std::end(kTailles) ? kPointeur : it->second)[nColonne] * (bHuitBits ? nCaractereAnsi : 1);
}

// The reader of type streams uses this for kFluxVersAnsi; it makes the opposite conversion itself.
MotType nConvertitCodeDateHeure(MotType nType) {
    switch (nType) {
        case ZKSOURCE_DONNEES: return ZKSOURCE_DONNEES_ANSI;
        case ZKDATEW: return ZKDATEA;
        case ZKTIMEW: return ZKTIMEA;
        default: return nType;
    }
}

MotType nCodeTypeAvance(const UstValeurTypee& stType) {
    constexpr uint32_t kFamilleDate = 70;
    constexpr uint32_t kNumeroDate = 8;
    // The type is recognised by the family and number of its description, not by its name. Without
    // a description the answer is ZKVIDE.
    const auto* pAvance = stType.nMot() == ZKDINO ? stType.pDescriptionDe<CZKCommunClass>() : nullptr;
    return pAvance && pAvance->nFamille == kFamilleDate && pAvance->nNumero == kNumeroDate ? ZKDATEW : ZKVIDE;
}

}  // namespace vxjava

#include "javagen/filters/platform_filters.h"

#include <algorithm>

#include "hostapi/code/routine.h"
#include "javagen/controls/control_kinds.h"
#include "javagen/filters/property_coverage.h"
#include "support/values/any.h"

namespace vxjava {
namespace {

// The questions about a constant argument that every platform answers alike. The others have no name outside the IDE.
constexpr int kArgumentImage = 3;
constexpr int kArgumentEvenement = 4;
constexpr int kArgumentToujoursRefuse = 5;

constexpr EReponseFiltre eDisponibleSi(bool bCondition) {
    return bCondition ? EReponseFiltre::Disponible : EReponseFiltre::Indisponible;
}

bool bParmi(int nValeur, std::initializer_list<int> tabValeurs) {
    return std::ranges::count(tabValeurs, nValeur) != 0;
}

std::optional<int> nLitEntier(const CAny& valeur) {
    std::int32_t nValeur = 0;
    return bEstSucces(valeur.eLitEntier(nValeur)) ? std::optional(nValeur) : std::nullopt;
}

// The argument of code 0 holds a number in its low half, and options above it.
constexpr int kMasqueNumero = 0xFFFF;
constexpr int kMasqueOptions = 0xF0000;

constexpr bool bNumeroConnu(int nNumero) {
    return nNumero >= 1 && nNumero <= 10;
}

}  // namespace

EReponseFiltre CFilterFoncGen::eFiltreIdentifiant(int nGenre) const {
    return eDisponibleSi(bGenrePropose(EGenreChamp{nGenre}, m_nCible));
}

EReponseFiltre CFilterFoncGen::eFiltreFamilleNumero(int nPropriete, int nGenre) const {
    if (const auto liste = ChercheValeursPermises(EPropChamp{nPropriete}, EGenreChamp{nGenre}, m_nCible)) {
        return EReponseFiltre{static_cast<std::uint32_t>(EReponseFiltre::SelonValeur) | liste->nNumero << 16};
    }
    return eDisponibleSi(bProprieteLibre(EPropChamp{nPropriete}, EGenreChamp{nGenre}, m_nCible));
}

EReponseFiltre CFilterFoncGen::eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const {
    const auto liste = ChercheValeursPermises(EPropChamp{nPropriete}, EGenreChamp{nGenre}, m_nCible);
    if (!liste) return eFiltreFamilleNumero(nPropriete, nGenre);
    const std::optional<int> nValeur = nLitEntier(valeur);
    return eDisponibleSi(nValeur && bParmi(*nValeur, liste->tabValeurs));
}

EReponseFiltre CFilterFoncGen::eFiltreArgumentConstant(int nCode, int, const CAny& valeur,
                                                       const stElementFiltre& element) const {
    switch (nCode) {
        case kArgumentImage: return eFiltreExtensionImage(valeur.sTexte());
        case kArgumentEvenement: return eFiltreEvenement(nLitEntier(valeur).value_or(0), element);
        case kArgumentToujoursRefuse: return EReponseFiltre::Indisponible;
        case 11: return eDisponibleSi(nLitEntier(valeur) != 5);
        default: return EReponseFiltre::Disponible;
    }
}

EReponseFiltre CFilterFoncGen::eFiltreExtensionImage(CTStringView sExtension) const {
    constexpr CTStringView kExtensions[] = {u"bmp", u"jpg", u"jpeg", u"gif", u"png"};
    return eDisponibleSi(std::ranges::count(kExtensions, sMinuscules(sExtension)) != 0);
}

EReponseFiltre CFilterFoncGen::eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const {
    using enum EFamilleTraitement;
    const EFamilleTraitement eFamilleEvenement = eFamille(nEvenement);
    if (eFamilleEvenement != Evenement && eFamilleEvenement != MessageSysteme && eFamilleEvenement != Projet) {
        // The families of routines that are no events, such as procedures.
        return eDisponibleSi(bParmi(static_cast<int>(eFamilleEvenement), {2, 4, 7, 9, 10, 11, 18}));
    }
    if (element.nTypeHote != stElementFiltre::kSansTypeHote) {
        return eDisponibleSi(bEvenementDisponibleTypeHote(nEvenement, element.nTypeHote, m_nCible));
    }
    return eDisponibleSi(eFamilleEvenement == Projet || bEvenementDisponible(nEvenement, m_nCible));
}

EReponseFiltre CFilterFoncGenVXFenJava::eFiltreFamilleNumeroValeur(int nPropriete, int nGenre,
                                                                   const CAny& valeur) const {
    // A tree view is filled by code only.
    if (EPropChamp{nPropriete} == EPropChamp::SourceDonnees && EGenreChamp{nGenre} == EGenreChamp::Arbre) {
        return eDisponibleSi(nLitEntier(valeur) == 0);
    }
    return CFilterFoncGen::eFiltreFamilleNumeroValeur(nPropriete, nGenre, valeur);
}

EReponseFiltre CFilterFoncGenVXFenJava::eFiltreCodeSpecial(int nCode) const {
    return eDisponibleSi(!bParmi(nCode, {0, 2}));
}

EReponseFiltre CFilterFoncGenVXFenJava::eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                                const stElementFiltre& element) const {
    const int nValeur = nLitEntier(valeur).value_or(0);
    switch (nCode) {
        case 0: return eDisponibleSi(bNumeroConnu(nValeur) || (nValeur & kMasqueOptions));
        case 2: return eDisponibleSi(nValeur != 10);
        case 10: return eDisponibleSi(nValeur != 0x80);
        default: return CFilterFoncGen::eFiltreArgumentConstant(nCode, nContexte, valeur, element);
    }
}

EReponseFiltre CFilterFoncGenVXFenAndroid::eFiltreCodeSpecial(int nCode) const {
    return eDisponibleSi(bParmi(nCode, {4, 7, 13, 14, 15}) || nCode > 17);
}

EReponseFiltre CFilterFoncGenVXFenAndroid::eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                                   const stElementFiltre& element) const {
    const int nValeur = nLitEntier(valeur).value_or(0);
    const int nNumero = nValeur & kMasqueNumero;
    switch (nCode) {
        case 0: return eDisponibleSi(nNumero != 0 ? bNumeroConnu(nNumero) : (nValeur & kMasqueOptions) != 0);
        case 1: return eDisponibleSi(nValeur == 1);
        case 8: return eDisponibleSi(nContexte == 39 && bParmi(nValeur, {3, 6}));
        default: return CFilterFoncGen::eFiltreArgumentConstant(nCode, nContexte, valeur, element);
    }
}

}  // namespace vxjava

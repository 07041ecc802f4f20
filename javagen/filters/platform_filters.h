// What the window editor may offer on each Java platform. Every answer is a pure function of its arguments.
#pragma once

#include "hostapi/catalog/targets.h"
#include "hostapi/filters.h"

namespace vxjava {

// The answers that come from the tables of a platform.
class CFilterFoncGen : public IFilterFoncGen, private IPltFilterFoncGen {
public:
    explicit CFilterFoncGen(MasqueCibles nCible) : m_nCible(nCible) {}

    EReponseFiltre eFiltreIdentifiant(int nGenre) const final;
    EReponseFiltre eFiltreFamilleNumero(int nPropriete, int nGenre) const final;
    EReponseFiltre eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const override;
    EReponseFiltre eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                           const stElementFiltre& element) const override;
    const IPltFilterFoncGen* pGetPltFilter() const final { return this; }

private:
    EReponseFiltre eFiltreExtensionImage(CTStringView sExtension) const final;
    EReponseFiltre eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const final;

    MasqueCibles m_nCible;
};

class CFilterFoncGenVXFenJava final : public CFilterFoncGen {
public:
    CFilterFoncGenVXFenJava() : CFilterFoncGen(kCibleBureau) {}

    CTStringView pszGetNomPlateforme() const override { return u"JAVA"; }
    std::uint32_t nGetMasquePlateforme() const override { return kPlateformeJava; }
    EReponseFiltre eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const override;
    EReponseFiltre eFiltreCodeSpecial(int nCode) const override;
    EReponseFiltre eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                           const stElementFiltre& element) const override;
};

// For activities or for home-screen widgets.
class CFilterFoncGenVXFenAndroid final : public CFilterFoncGen {
public:
    using CFilterFoncGen::CFilterFoncGen;

    CTStringView pszGetNomPlateforme() const override { return u"ANDROID"; }
    std::uint32_t nGetMasquePlateforme() const override { return kPlateformeAndroid; }
    EReponseFiltre eFiltreCodeSpecial(int nCode) const override;
    EReponseFiltre eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                           const stElementFiltre& element) const override;
};

}  // namespace vxjava

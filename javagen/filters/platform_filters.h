// What the window editor may offer on each Java platform. Every answer is a pure function of its arguments.
#pragma once

#include "hostapi/catalog/targets.h"
#include "hostapi/filters.h"
#include "javagen/filters/filter_tables.h"

namespace vxjava {

// The answers that come from the tables of a platform.
class CFilterFoncGen : public IFilterFoncGen, private IPltFilterFoncGen {
public:
    explicit CFilterFoncGen(MasqueCibles nCible) : m_nCible(nCible), m_tables(TablesFiltre(nCible)) {}

    EReponseFiltre eFiltreIdentifiant(int nGenre) const final;
    EReponseFiltre eFiltreFamilleNumero(int nPropriete, int nGenre) const final;
    EReponseFiltre eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const override;
    EReponseFiltre eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                           const stElementFiltre& element) const override;
    const IPltFilterFoncGen* pGetPltFilter() const final { return this; }

    std::span<const std::uint32_t> tabIdentifiants() const final { return m_tables.tabIdentifiants; }
    int nIndiceIdentifiant(int nGenre) const final;
    std::span<const std::uint32_t> tabFamilles() const final { return m_tables.tabFamilles; }
    int nIndiceFamille(int nPropriete, int nGenre) const final;
    std::span<const std::uint32_t> tabFamillesEditeur() const final { return m_tables.tabFamillesEditeur; }
    int nIndiceFamilleEditeur(int nPropriete, int nGenre) const final;
    const UstListeValeursFiltre* pGetListeFamille(int i) const final;
    const UstListeValeursFiltre* pGetListeFamilleEditeur(int i) const final;
    EReponseFiltre eDemandeHote(int, int) const final { return EReponseFiltre::Indisponible; }

private:
    struct stEntree {
        std::uint32_t nReponse;
        bool bEditeur;  // from the table of the editor's properties
    };
    stEntree EntreeFamille(int nPropriete, int nGenre) const;

    int nGetVersion() const final { return kVersionQuestionsArguments; }
    EReponseFiltre eFiltreExtensionImage(CTStringView sExtension) const final;
    EReponseFiltre eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const final;
    EReponseFiltre eFiltreArgumentCinq(int, const CAny&, const stElementFiltre&) const final {
        return EReponseFiltre::Indisponible;
    }
    EReponseFiltre eFiltreArgumentSix(int, const CAny&, const stElementFiltre&) const final {
        return EReponseFiltre::Disponible;
    }
    EReponseFiltre eFiltreArgumentSept(int, const CAny&, const stElementFiltre&) const final {
        return EReponseFiltre::Disponible;
    }

    MasqueCibles m_nCible;
    const stTablesFiltre& m_tables;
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

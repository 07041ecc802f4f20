// While a window is edited, the IDE asks a filter what the window's platform has. A module offers its filters through
// a factory. Kinds of control, properties, events and codes are the IDE's numbers; any number may be asked about.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CAny;

enum class EReponseFiltre : std::uint32_t {
    Indisponible = 1,
    Disponible = 2,
    // In the low four bits of a table entry: the IDE is asked.
    DemandeHote = 3,
    // Available with some values only. The high 16 bits of the answer number the list of those values.
    SelonValeur = 0x12,
};

inline constexpr std::uint32_t kPlateformeJava = 0x4;
inline constexpr std::uint32_t kPlateformeAndroid = 0x400;

// What the IDE shows of an element.
struct stElementFiltre {
    static constexpr int kSousGenreWidget = 2;
    static constexpr int kSansTypeHote = -1;

    int nType = 0;  // of project element
    int nSousGenre = 0;
    std::uint32_t nPlateformes = 0;
    int nTypeHote = kSansTypeHote;  // of a control
};

// A list of the values that a property accepts on one kind. The lists of a platform end with a row whose count is -1.
struct UstListeValeursFiltre {
    std::int32_t nFamille;  // the property
    std::int32_t nNumero;   // the kind
    std::int32_t nTout;     // nonzero: no value is accepted
    std::int32_t nNombre;
    const std::int32_t* pValeurs;
};

class IPltFilterFoncGen {
public:
    // From this version on, the filters also ask the three questions of the constant arguments 5, 6 and 7.
    static constexpr int kVersionQuestionsArguments = 3;

    virtual ~IPltFilterFoncGen() = default;

    virtual int nGetVersion() const = 0;
    virtual EReponseFiltre eFiltreExtensionImage(CTStringView sExtension) const = 0;
    virtual EReponseFiltre eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const = 0;
    virtual EReponseFiltre eFiltreArgumentCinq(int nContexte, const CAny& valeur,
                                               const stElementFiltre& element) const = 0;
    virtual EReponseFiltre eFiltreArgumentSix(int nContexte, const CAny& valeur,
                                              const stElementFiltre& element) const = 0;
    virtual EReponseFiltre eFiltreArgumentSept(int nContexte, const CAny& valeur,
                                               const stElementFiltre& element) const = 0;
};

class IFilterFoncGen {
public:
    virtual ~IFilterFoncGen() = default;

    virtual CTStringView pszGetNomPlateforme() const = 0;
    virtual std::uint32_t nGetMasquePlateforme() const = 0;

    // A kind of control; a property of that kind; a value of that property.
    virtual EReponseFiltre eFiltreIdentifiant(int nGenre) const = 0;
    virtual EReponseFiltre eFiltreFamilleNumero(int nPropriete, int nGenre) const = 0;
    virtual EReponseFiltre eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const = 0;

    virtual EReponseFiltre eFiltreCodeSpecial(int nCode) const = 0;
    virtual EReponseFiltre eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                   const stElementFiltre& element) const = 0;
    virtual const IPltFilterFoncGen* pGetPltFilter() const = 0;

    // The tables behind the answers, for whoever reads them directly: kinds; properties below 10000 by kind; the
    // editor's properties by kind; the value lists of each. An index is -1 where its table has no entry, a list null.
    virtual std::span<const std::uint32_t> tabIdentifiants() const = 0;
    virtual int nIndiceIdentifiant(int nGenre) const = 0;
    virtual std::span<const std::uint32_t> tabFamilles() const = 0;
    virtual int nIndiceFamille(int nPropriete, int nGenre) const = 0;
    virtual std::span<const std::uint32_t> tabFamillesEditeur() const = 0;
    virtual int nIndiceFamilleEditeur(int nPropriete, int nGenre) const = 0;
    virtual const UstListeValeursFiltre* pGetListeFamille(int i) const = 0;
    virtual const UstListeValeursFiltre* pGetListeFamilleEditeur(int i) const = 0;

    // What a table entry marked for it answers: the IDE decides, and here it refuses.
    virtual EReponseFiltre eDemandeHote(int nPremier, int nSecond) const = 0;
};

// Filters live as long as their factory.
class IFilterFoncFactory {
public:
    virtual ~IFilterFoncFactory() = default;

    // Null, and an empty list, for an element that is not the factory's concern.
    virtual const IFilterFoncGen* pGetFiltreElement(const stElementFiltre& element) const = 0;
    virtual std::vector<const IFilterFoncGen*> pGetListeFiltres(const stElementFiltre& element) const = 0;
};

class IRegistreFiltres {
public:
    virtual ~IRegistreFiltres() = default;

    virtual void Enregistre(std::unique_ptr<IFilterFoncFactory> pFabrique) = 0;
};

}  // namespace vxjava

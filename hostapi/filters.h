// While a window is edited, the IDE asks a filter what the window's platform has. A module offers its filters through
// a factory. Kinds of control, properties, events and codes are the IDE's numbers; any number may be asked about.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CAny;

enum class EReponseFiltre : std::uint32_t {
    Indisponible = 1,
    Disponible = 2,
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

class IPltFilterFoncGen {
public:
    virtual ~IPltFilterFoncGen() = default;

    virtual EReponseFiltre eFiltreExtensionImage(CTStringView sExtension) const = 0;
    virtual EReponseFiltre eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const = 0;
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

// The stored form of types and attributes, which the module shares with the IDE's compiler.
//
// Whatever is written reads back under the same options, with one loss: a compound type without a description is stored
// as ZKCONVOYEUR. Reading trusts nothing, and answers none for data that is cut short, too deep or not a type.
#pragma once

#include <optional>

#include "hostapi/code/class_description.h"

namespace vxjava {

class CVXBuffer;

// Options of the stream.
inline constexpr uint32_t kFluxResoutExternes = 0x01;  // .NET and Windows Runtime names are looked up
inline constexpr uint32_t kFluxSansNomsDotNet = 0x02;
inline constexpr uint32_t kFluxStructuresPartagees = 0x04;
inline constexpr uint32_t kFluxEnumerationsEntieres = 0x10;  // stored whole, not by identifier
inline constexpr uint32_t kFluxChainesDuProjet = 0x80;
inline constexpr uint32_t kFluxVersUnicode = 0x100;
inline constexpr uint32_t kFluxVersAnsi = 0x200;

// What only the IDE can name or store. A lookup that fails answers null.
class IResolveurTypes {
public:
    using PDescription = std::shared_ptr<const CZKCommunClass>;

    virtual ~IResolveurTypes() = default;

    // A class, an advanced type, a .NET or a Windows Runtime type.
    virtual PDescription pChercheType(MotType nCode, CTStringView sNom) = 0;

    // Structures, composite variables and whole enumerations are in the IDE's own form.
    virtual void EcritDescription(MotType nCode, const CZKCommunClass& description, CVXBuffer& flux) = 0;
    virtual PDescription pLitDescription(MotType nCode, CVXBuffer& flux, uint32_t nOptions) = 0;

    virtual int32_t nIdentifiant(const CZKCommunClass& enumeration) = 0;
    virtual PDescription pEnumeration(int32_t nIdentifiant) = 0;

    // Whether reading may go on after a type that could not be resolved.
    virtual bool bTolereType(MotType nCode, CTStringView sNom) = 0;

    virtual bool bChainesUnicode() const = 0;
};

void EcritValeurTypee(const UstValeurTypee& stType, CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur);

// pEnglobante is the structure being read, to which its own members may refer.
std::optional<UstValeurTypee> LitValeurTypee(CVXBuffer& flux, uint32_t nOptions, IResolveurTypes& resolveur,
                                             IResolveurTypes::PDescription pEnglobante = nullptr);

void EcritAttributs(const CListeAttributCommun& liste, CVXBuffer& flux);

// Replaces the list's attributes. After a failure it holds those read so far.
bool bLitAttributs(CListeAttributCommun& liste, CVXBuffer& flux);

}  // namespace vxjava

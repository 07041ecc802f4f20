// The type of a variable, a member or an element, as the generated code sees it. Types are immutable and shared; the
// name formatter makes them.
#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/code/attributes.h"
#include "support/text/string.h"
#include "translator/element_kind.h"

namespace vxjava {

// Tests of a Zelkan type word; they look at its low byte only.
bool bEstCodeTableau(std::uint16_t nCode);            // array or associative array
bool bEstCodeObjet(std::uint16_t nCode);              // advanced type
bool bEstCodeClasse(std::uint16_t nCode);             // class or structure
bool bEstCodeClasseOuStructure(std::uint16_t nCode);  // class, structure or advanced type
bool bEstCodeObjetExterne(std::uint16_t nCode);       // .NET or Windows Runtime object
bool bEstCodeTypeObjet(std::uint16_t nCode);          // any of the above but an array

EGenreElement nGenreDepuisCodeType(std::uint16_t nCode);
std::uint16_t nCodeDepuisGenre(EGenreElement eGenre);
// The kind of a control, from the IDE's control type.
EGenreElement nGenreDepuisTypeHote(int nTypeChamp);

struct stIdentiteType {
    EGenreElement eGenre = EGenreElement::Variable;
    std::uint16_t nCode = 0;
    CTString sNomHote{};
    CTString sNomClasse{};
    CTString sNomAdapter{};
    CListeAttributCommun Attributs{};
};

class CTypeGen {
public:
    explicit CTypeGen(stIdentiteType stIdentite) : m_stIdentite(std::move(stIdentite)) {}
    virtual ~CTypeGen() = default;

    EGenreElement eGenre() const { return m_stIdentite.eGenre; }
    std::uint16_t nCode() const { return m_stIdentite.nCode; }
    // The name in the IDE.
    const CTString& sNomHote() const { return m_stIdentite.sNomHote; }
    const CTString& sNomClasse() const { return m_stIdentite.sNomClasse; }
    const CTString& sNomAdapter() const { return m_stIdentite.sNomAdapter; }
    const CListeAttributCommun& Attributs() const { return m_stIdentite.Attributs; }
    // Whether the type carries this attribute with the value 1.
    bool bAttributActif(std::uint32_t nIdAttribut) const;

    bool bEstTableau() const { return bEstCodeTableau(nCode()); }
    bool bEstObjet() const { return bEstCodeObjet(nCode()); }
    bool bEstClasseOuStructure() const { return bEstCodeClasseOuStructure(nCode()); }
    bool bEstTypeObjet() const { return bEstCodeTypeObjet(nCode()); }

    virtual EGenreResultat eGenreResultat() const = 0;
    // Whether the target has a class for this type.
    virtual bool bEstGere() const = 0;
    // The arguments with which an instance is made when the declaration gives none.
    virtual CTString sArgumentsConstruction() const { return {}; }
    /// What makes an instance when "new" does not; empty for most types.
    virtual CTStringView pszFabrique() const { return {}; }

private:
    stIdentiteType m_stIdentite;
};

using PTypeGen = std::shared_ptr<const CTypeGen>;

}  // namespace vxjava

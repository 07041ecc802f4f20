// A generation object stands for an element while it is generated: a project, a window, a control, a menu, a class.
// The drivers stack them as they walk into an element's children.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "support/text/format.h"
#include "support/text/string.h"
#include "translator/names/generated_type.h"

namespace vxjava {

class CObjectGen {
public:
    // The parent, null for an element of the project, must outlive the object.
    CObjectGen(CTStringView sNom, const CObjectGen* pParent, PTypeGen pType, CTStringView sAccesParent,
               CTString sNomMembre)
        : m_sNom(sNom),
          m_sNomQualifie(pParent ? Concatene(pParent->m_sNomQualifie, u'.', m_sNom) : m_sNom),
          m_sNomMembre(std::move(sNomMembre)),
          m_sAcces(Concatene(sAccesParent, u'.', m_sNomMembre)),
          m_pParent(pParent),
          m_pType(std::move(pType)) {}

    const CTString& sNom() const { return m_sNom; }
    // The names from the outermost element down to this one, joined by ".".
    const CTString& sNomQualifie() const { return m_sNomQualifie; }
    const CTString& sNomMembre() const { return m_sNomMembre; }
    // How generated code reaches the object from anywhere in the project.
    const CTString& sAcces() const { return m_sAcces; }
    const CTypeGen& Type() const { return *m_pType; }
    const CObjectGen* pParent() const { return m_pParent; }

    // The outermost ancestor; null for an object without a parent.
    const CObjectGen* pRacine() const { return m_pParent && m_pParent->m_pParent ? m_pParent->pRacine() : m_pParent; }

    // The target's own path to the object, worked out on the first request. It cannot change while the object lives.
    template <typename Calcul>
    const CTString& sCheminCible(Calcul calcule) const {
        if (!m_sCheminCible) m_sCheminCible = calcule();
        return *m_sCheminCible;
    }

    // The element has procedures and global variables of its own.
    bool bEstObjetConteneur() const {
        using enum EGenreElement;
        const EGenreElement eGenre = m_pType->eGenre();
        return eGenre == Projet || eGenre == Fenetre || eGenre == FenetreInterne || eGenre == Collection ||
               eGenre == Classe || eGenre == Superchamp;
    }

private:
    CTString m_sNom;
    CTString m_sNomQualifie;
    CTString m_sNomMembre;
    CTString m_sAcces;
    const CObjectGen* m_pParent;
    PTypeGen m_pType;
    mutable std::optional<CTString> m_sCheminCible;
};

}  // namespace vxjava

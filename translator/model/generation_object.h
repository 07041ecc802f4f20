// A generation object stands for an element while it is generated: a project, a window, a control, a menu, a class.
// The drivers stack them as they walk into an element's children.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CTypeGen;

class CObjectGen {
public:
    // The access path is that of the parent, "." and the member name.
    CObjectGen(CTString sNom, std::shared_ptr<const CObjectGen> pParent, std::shared_ptr<const CTypeGen> pType,
               CTString sNomQualifie, CTStringView sAccesParent, CTString sNomMembre);

    const CTString& sNom() const { return m_sNom; }
    // The names from the outermost element down to this one, joined by ".".
    const CTString& sNomQualifie() const { return m_sNomQualifie; }
    const CTString& sNomMembre() const { return m_sNomMembre; }
    // How generated code reaches the object from anywhere in the project.
    const CTString& sAcces() const { return m_sAcces; }
    const CTypeGen& Type() const { return *m_pType; }
    const std::shared_ptr<const CObjectGen>& pParent() const { return m_pParent; }

    // The outermost ancestor; null for an object without a parent.
    const CObjectGen* pRacine() const;

    // The element has a generated class of its own: a project, window, collection, class or reusable control.
    bool bEstObjetConteneur() const;

private:
    CTString m_sNom;
    CTString m_sNomQualifie;
    CTString m_sNomMembre;
    CTString m_sAcces;
    std::shared_ptr<const CObjectGen> m_pParent;
    std::shared_ptr<const CTypeGen> m_pType;
};

class CLIFOObjectGen {
public:
    using CObjets = std::vector<std::shared_ptr<const CObjectGen>>;

    const CObjectGen* Empile(std::shared_ptr<const CObjectGen> pObjet) {
        return m_tabObjets.emplace_back(std::move(pObjet)).get();
    }

    // False when the stack was empty.
    bool Depile();
    void DepileTout() { m_tabObjets.clear(); }

    // Null when the stack is empty.
    const CObjectGen* Sommet() const { return m_tabObjets.empty() ? nullptr : m_tabObjets.back().get(); }

    // The index, from the bottom, of the first object whose generated class has exactly that name.
    std::optional<size_t> Cherche(CTStringView sNomClasse) const;

    // Outermost first.
    const CObjets& Objets() const { return m_tabObjets; }

private:
    CObjets m_tabObjets;
};

}  // namespace vxjava

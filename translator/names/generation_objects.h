// The elements and controls being generated, innermost last, and every one that the run has met so far.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "support/text/string.h"
#include "translator/element_kind.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CObjectGen;
class CTypeGen;

// Objects stay valid until the end of the run, but for those below an element of the project, which go with
// LibereDescendants().
class CObjetsGen {
public:
    explicit CObjetsGen(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    // Enters an element nested in the current one. Null, after a report, when an enclosing one has the same class
    // name, which Java forbids.
    const CObjectGen* pEmpileObjetGen(EGenreElement eGenre, CTStringView sNom);
    void Empile(const CObjectGen& objet) { m_tabPile.push_back(&objet); }
    void Depile();
    void DepileTout() { m_tabPile.clear(); }
    const std::vector<const CObjectGen*>& tabPile() const { return m_tabPile; }

    // The object of that name under pParent (null for the project), made on first request.
    const CObjectGen& ObjetGenParNom(const CObjectGen* pParent, std::shared_ptr<const CTypeGen> pType,
                                     CTStringView sNom);
    // By qualified name, without regard to case or accents; null when the run has not met it.
    const CObjectGen* pCherche(CTStringView sNomQualifie) const;
    // Once an element is generated, nothing asks again for the objects of its controls and menus.
    void LibereDescendants(const CObjectGen& racine);
    void LibereObjetsParNom();

    // With an empty stack these answer for the project.
    const CObjectGen* pObjetCourant() const { return m_tabPile.empty() ? nullptr : m_tabPile.back(); }
    CTString sNomObjetCourant() const;
    EGenreElement nGenreObjetCourant() const;
    EGenreElement nGenreElementRacine() const;
    const CTString& sAccesObjetCourant() const;
    // The innermost object that has procedures and global variables of its own.
    const CObjectGen* pObjetFichierCourant() const;
    CTString sNomObjetFichierCourant() const;

    // Removes the current object's access path from the front of an expression.
    void RetireAccesObjetCourant(CTString& sExpression) const;

private:
    const CObjectGen* pParentPour(EGenreElement eGenre) const;

    CGenereCodeSourceGen& m_Gen;
    std::vector<const CObjectGen*> m_tabPile;
    using CObjetsParNom = std::unordered_map<CTString, std::shared_ptr<const CObjectGen>>;
    CObjetsParNom m_ObjetsParNom;       // without a parent
    CObjetsParNom m_DescendantsParNom;  // with one
};

}  // namespace vxjava

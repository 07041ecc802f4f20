#include "translator/names/generation_objects.h"

#include <algorithm>

#include "hostapi/project.h"
#include "translator/generator.h"
#include "translator/messages.h"
#include "translator/model/generation_object.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

const CObjectGen* CObjetsGen::pEmpileObjetGen(EGenreElement eGenre, CTStringView sNom) {
    PTypeGen pType = m_Gen.Noms().pTypeDepuisGenre(eGenre, sNom);
    const auto bMemeClasse = [&](const CObjectGen* pObjet) {
        return pObjet->Type().sNomClasse() == pType->sNomClasse();
    };
    if (eGenre != EGenreElement::FenetreInterne && std::ranges::any_of(m_tabPile, bMemeClasse)) {
        const CTString sMessage =
            msg::kObjetDansHomonyme(CValeurAffichee::Texte(sNom), CTexteDuModule(m_Gen.pszNomCible()));
        m_Gen.Erreurs().AjouteErreurSansTraitement(sMessage, static_cast<int>(msg::kObjetDansHomonyme.nId()));
        m_Gen.Erreurs().AjouteCommentaireErreur(m_Gen.Texte(), sMessage);
        return nullptr;
    }
    Empile(ObjetGenParNom(pParentPour(eGenre), std::move(pType), sNom));
    return pObjetCourant();
}

// A tab pane adds nothing to the path of its controls, nor an internal window to that of its own frame.
const CObjectGen* CObjetsGen::pParentPour(EGenreElement eGenre) const {
    const EGenreElement eGenreCourant = nGenreObjetCourant();
    if (eGenre == EGenreElement::FenetreInterne && eGenreCourant == eGenre) return nullptr;
    if (eGenreCourant == EGenreElement::Volet) return m_tabPile.size() > 1 ? m_tabPile[m_tabPile.size() - 2] : nullptr;
    return pObjetCourant();
}

void CObjetsGen::Depile() {
    if (!m_tabPile.empty()) m_tabPile.pop_back();
}

const CObjectGen& CObjetsGen::ObjetGenParNom(const CObjectGen* pParent, PTypeGen pType, CTStringView sNom) {
    auto pNouveau = std::make_shared<const CObjectGen>(sNom, pParent, std::move(pType),
                                                       pParent ? pParent->sAcces() : m_Gen.Projet().sAcces,
                                                       CFormatNameGen::FormateNomMembre(sNom));
    CObjetsParNom& objets = pParent ? m_DescendantsParNom : m_ObjetsParNom;
    return *objets.try_emplace(sCleSansCasse(pNouveau->sNomQualifie()), pNouveau).first->second;
}

const CObjectGen* CObjetsGen::pCherche(CTStringView sNomQualifie) const {
    const CTString sCle = sCleSansCasse(sNomQualifie);
    for (const CObjetsParNom* pObjets : {&m_ObjetsParNom, &m_DescendantsParNom}) {
        if (const auto it = pObjets->find(sCle); it != pObjets->end()) return it->second.get();
    }
    return nullptr;
}

void CObjetsGen::LibereDescendants(const CObjectGen& racine) {
    // An object finds its root through its parents, which are descendants too: all are found before any goes.
    std::vector<CObjetsParNom::const_iterator> tabLiberes;
    for (auto it = m_DescendantsParNom.cbegin(); it != m_DescendantsParNom.cend(); ++it) {
        if (it->second->pRacine() == &racine) tabLiberes.push_back(it);
    }
    for (const auto it : tabLiberes) m_DescendantsParNom.erase(it);
}

void CObjetsGen::LibereObjetsParNom() {
    DepileTout();
    m_DescendantsParNom.clear();
    m_ObjetsParNom.clear();
}

CTString CObjetsGen::sNomObjetCourant() const {
    return m_tabPile.empty() ? m_Gen.Export().Projet().sGetNom() : m_tabPile.back()->sNom();
}

EGenreElement CObjetsGen::nGenreObjetCourant() const {
    return m_tabPile.empty() ? EGenreElement::Projet : m_tabPile.back()->Type().eGenre();
}

EGenreElement CObjetsGen::nGenreElementRacine() const {
    return m_tabPile.empty() ? EGenreElement::Projet : m_tabPile.front()->Type().eGenre();
}

const CTString& CObjetsGen::sAccesObjetCourant() const {
    return m_tabPile.empty() ? m_Gen.Projet().sAcces : m_tabPile.back()->sAcces();
}

const CObjectGen* CObjetsGen::pObjetFichierCourant() const {
    const auto it = std::find_if(m_tabPile.rbegin(), m_tabPile.rend(),
                                 [](const CObjectGen* pObjet) { return pObjet->bEstObjetConteneur(); });
    return it == m_tabPile.rend() ? nullptr : *it;
}

CTString CObjetsGen::sNomObjetFichierCourant() const {
    const CObjectGen* pObjet = pObjetFichierCourant();
    return pObjet ? pObjet->sNom() : m_Gen.Export().Projet().sGetNom();
}

void CObjetsGen::RetireAccesObjetCourant(CTString& sExpression) const {
    if (m_tabPile.empty()) return;
    const CTString sPrefixe = sAccesObjetCourant() + u'.';
    if (sExpression.starts_with(sPrefixe)) sExpression.erase(0, sPrefixe.size());
}

}  // namespace vxjava

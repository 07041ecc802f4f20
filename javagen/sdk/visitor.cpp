/*
 * Drives the walk over a project and turns the numbers and kinds that the browser reports into
 * catalogue entries for the derived visitor. Each element goes through VisiteElement, which hands
 * this object to the browser; the reports come back through the other Visite methods.
 */
#include "javagen/sdk/visitor.h"

#include "hostapi/application.h"
#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/functions.h"
#include "hostapi/elements/open_window.h"
#include "javagen/controls/control_kinds.h"

namespace vxjava {

void CVisiteurFonctionZKBase::VisiteElementsProjet(const IProjetHote& projet) {
    VisiteElement({projet.sGetNom(), ETypeElement::Projet});
    for (const ETypeElement eType : {nTypeElementFenetre(), nTypeElementFenetreInterne()}) {
        for (const CTString& sNom : projet.Elements().ListeElements(eType)) {
            // A window that cannot be opened is skipped with all its code. It is opened here to
            // read its widget property.
            if (const auto pFenetre = pOuvreFenetre(projet, sNom))
                VisiteElement({sNom, eType, pFenetre->bEstVrai(kIdFenetre, EPropChamp::Widget)});
        }
    }
}

void CVisiteurFonctionZKBase::VisiteElement(const stElementVisite& element) {
    // Must come before the browser runs, as derived visitors attach the reports that follow to
    // this element.
    DebutElement(element);
    pGetApplicationHote()->Browser().Parcourt(element.eType, element.sNom, *this);
}

void CVisiteurFonctionZKBase::VisiteFonction(const stUsageFonction& usage) {
    if (const stFonction* pFonction = pGetFonctionJava(usage.nNumero, kCibleActivite))
        FonctionTrouvee(*pFonction, usage);
}

void CVisiteurFonctionZKBase::VisiteTypeAvance(const stUsageTypeAvance& usage) {
    if (const stTypeAvance* pType = pGetDinoJavaParFamille(usage.nFamille, usage.nNumero))
        TypeAvanceTrouve(*pType, usage);
}

void CVisiteurFonctionZKBase::VisiteChamp(EGenreChamp eGenre, CTStringView sNom) {
    if (const UstDescGenreChamp* pGenre = pDescriptionGenreChamp(eGenre)) ChampTrouve(*pGenre, sNom);
}

}  // namespace vxjava

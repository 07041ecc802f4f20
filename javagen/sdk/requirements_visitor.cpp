/*
 * Adds up into m_Besoins what the walk and the settings bring. Permissions join a list, levels
 * rise to the highest met, flags stay set and windows are counted. The order of the walk therefore
 * affects only the order of the permissions, and a second walk without Reinitialise would count
 * the windows twice.
 */
#include "javagen/sdk/requirements_visitor.h"

#include <algorithm>

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/functions.h"
#include "javagen/controls/control_kinds.h"

namespace vxjava {

void CVisiteurFonctionEtChamp::SetLibNXNative(bool bIncluse, bool bAccesServeur) {
    // Assigned, so the last call decides, whereas the permission added below stays.
    m_Besoins.bLibNXNative = bIncluse;
    if (bIncluse && bAccesServeur) AjoutePermissionInternet();
}

void CVisiteurFonctionEtChamp::SetDemarrageAuBoot(bool bDemarre) {
    if (bDemarre) AjoutePermissions(u"RECEIVE_BOOT_COMPLETED");
}

void CVisiteurFonctionEtChamp::DebutElement(const stElementVisite& element) {
    if (element.eType != nTypeElementFenetre()) return;
    ++m_Besoins.nFenetres;
    if (element.bWidget) ++m_Besoins.nWidgets;
}

void CVisiteurFonctionEtChamp::FonctionTrouvee(const stFonction& fonction, const stUsageFonction&) {
    AjoutePermissions(fonction.sPermissions);
    ExigeNiveaux(fonction.stNiveaux);
}

void CVisiteurFonctionEtChamp::TypeAvanceTrouve(const stTypeAvance& type, const stUsageTypeAvance&) {
    ExigeNiveaux(type.stNiveaux);
}

void CVisiteurFonctionEtChamp::ChampTrouve(const UstDescGenreChamp& genre, CTStringView) {
    AjoutePermissions(genre.sPermissions);
    ExigeNiveaux(genre.niveaux);
    m_Besoins.bCarte |= genre.eGenre == EGenreChamp::Carte;
    m_Besoins.bPublicite |= genre.eGenre == EGenreChamp::Publicite;
    m_Besoins.bCalendrier |= genre.eGenre == EGenreChamp::Calendrier;
}

void CVisiteurFonctionEtChamp::AjoutePermissions(CTStringView sPermissions) {
    CTStringArray& tabConnues = m_Besoins.tabPermissions;
    // One text can hold several names with tabs between them. INTERNET, a tab and
    // WRITE_EXTERNAL_STORAGE add only INTERNET to a fresh list, which already holds the other.
    for (const CTStringView sNom : Decoupe(sPermissions, u"\t")) {
        if (!sNom.empty() && std::ranges::find(tabConnues, sNom) == tabConnues.end()) tabConnues.emplace_back(sNom);
    }
}

void CVisiteurFonctionEtChamp::ExigeNiveaux(stNiveauxAPI niveaux) {
    // The levels rise separately, so the result can pair one feature's compile level with
    // another's execution level.
    m_Besoins.niveaux.nCompilation = std::max(m_Besoins.niveaux.nCompilation, niveaux.nCompilation);
    m_Besoins.niveaux.nExecution = std::max(m_Besoins.niveaux.nExecution, niveaux.nExecution);
}

}  // namespace vxjava

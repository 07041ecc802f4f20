/*
 * Answers questions about the project from one stored walk of its elements. Analyse makes that
 * walk when none is stored, then copies it and adds the current settings to the copy before
 * reading the needs. Oublie drops the stored walk, which is required for later answers to reflect
 * changed elements; changed settings need no such call.
 */
#include "android/requirements.h"

#include "android/exporter.h"
#include "export/framework/database_access.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "javagen/sdk/requirements_visitor.h"

namespace vxjava {
namespace {

constexpr int kNiveauLibNXNative = 13;

bool bUtiliseServiceWeb(const IProjetHote& projet) {
    return std::ranges::any_of(projet.Elements().ListeElements(ETypeElement::ServiceWeb), [&](const CTString& sNom) {
        // A service counts only if it is not excluded and belongs to the configuration.
        return !projet.Elements().bEstExclu(sNom) && projet.bElementDansConfiguration(sNom, ETypeElement::ServiceWeb);
    });
}

}  // namespace

CBesoinsProjet::CBesoinsProjet(CExportAndroid& exporteur) : m_Export(exporteur) {}
// Defined here because the header only forward-declares the visitor, and unique_ptr needs the
// complete type to delete it.
CBesoinsProjet::~CBesoinsProjet() = default;

void CBesoinsProjet::Oublie() {
    m_pParcours.reset();
}

void CBesoinsProjet::VisiteElementsProjet(CVisiteurFonctionZKBase& visiteur) const {
    // The caller's visitor does its own walk; the stored one is neither read nor replaced.
    visiteur.VisiteElementsProjet(*pGetProjetCourant());
    AjouteReglages(visiteur);
}

void CBesoinsProjet::AjouteReglages(CVisiteurFonctionZKBase& visiteur) const {
    visiteur.SetLibNXNative(m_Export.Options().bInclutLibNXNative(), m_Export.nAccesBaseDeDonnees() & kAccesReseau);
    visiteur.SetDemarrageAuBoot(m_Export.Parametres().bDemarrageAuBoot);
}

// The settings go to a copy of the walk's result, so that one that is switched off takes its permission with it.
stBesoinsAndroid CBesoinsProjet::Analyse() {
    if (!m_pParcours) {
        m_pParcours = std::make_unique<CVisiteurFonctionEtChamp>();
        if (bUtiliseServiceWeb(*pGetProjetCourant())) m_pParcours->AjoutePermissionInternet();
        m_pParcours->VisiteElementsProjet(*pGetProjetCourant());
    }
    CVisiteurFonctionEtChamp visiteur = *m_pParcours;
    AjouteReglages(visiteur);
    return visiteur.Besoins();
}

CTStringArray CBesoinsProjet::GetPermissionsProjet() {
    return Analyse().tabPermissions;
}

int CBesoinsProjet::nGetVersionCompilMinRequise() {
    return Analyse().niveaux.nCompilation;
}

int CBesoinsProjet::nGetVersionExecMinRequise() {
    const stBesoinsAndroid besoins = Analyse();
    // The library sets a floor, not a fixed level: with it, a need of 9 gives 13 and a need of 16
    // stays 16.
    return std::max<int>(besoins.niveaux.nExecution, besoins.bLibNXNative ? kNiveauLibNXNative : 0);
}

bool CBesoinsProjet::bUtiliseCarte() {
    return Analyse().bCarte;
}

bool CBesoinsProjet::bUtilisePublicite() {
    return Analyse().bPublicite;
}

bool CBesoinsProjet::bUtiliseControleLibSupport() {
    return Analyse().bCalendrier;
}

bool CBesoinsProjet::bOptionLibSupport() const {
    return m_Export.nAccesBaseDeDonnees() & kAccesBalayage;
}

bool CBesoinsProjet::bProjetWidgetUniquement() {
    const stBesoinsAndroid besoins = Analyse();
    // The first test keeps a project without windows or widgets, where 0 equals 0, from counting
    // as widgets only.
    return besoins.nWidgets > 0 && besoins.nWidgets == besoins.nFenetres;
}

}  // namespace vxjava

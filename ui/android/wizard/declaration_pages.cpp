/*
 * Recomputes the user's choice of permissions or features from the export's parameters and the
 * project's needs when a page is shown, and writes additions and removals back when it is stored.
 * Each table works on the m_Choix of its page, so the choice is initialised before the table is
 * filled.
 */
#include "ui/android/wizard/declaration_pages.h"

#include <utility>

#include "android/exporter.h"
#include "android/permissions/declarations.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "ui/android/wizard/messages.h"

namespace vxjava {

void CPagePermissions::Affiche() {
    const stParametresAndroid& parametres = m_Export.Parametres();
    // Copied before Initialise overwrites it, so that Rafraichit can be given the former state.
    const CFIPermissions avant = m_Choix;
    m_Choix.Initialise(parametres.tabPermissionsAjoutees, parametres.tabPermissionsRetirees,
                       m_Export.Besoins().GetPermissionsProjet());
    // exchange returns the old value: false on the first display, which fills the table, and true
    // afterwards, which refreshes it.
    std::exchange(m_bRemplie, true) ? m_Table.Rafraichit(avant) : m_Table.Remplit();
}

CVerdict CPagePermissions::Enregistre() {
    stParametresAndroid& parametres = m_Export.Parametres();
    m_Choix.GetChoixUtilisateur(parametres.tabPermissionsAjoutees, parametres.tabPermissionsRetirees);
    return {};
}

void CPagePermissions::SupprimeSelection() {
    m_Table.SupprimeSelection([](CTStringView sPermission) {
        return pGetApplicationHote()->Questions().bDemandeOuiNon(
            EIcone::Aucune, msg::kQuestionSupprimerPermission(CValeurAffichee::Texte(sPermission)));
    });
}

void CPageFeatures::Affiche() {
    const stParametresAndroid& parametres = m_Export.Parametres();
    // Features follow from the permissions too, so they are computed from the parameters as they
    // stand now.
    m_Choix.Initialise(CalculePermissionsEtFeatures(parametres, m_Export.Besoins().GetPermissionsProjet()).tabFeatures,
                       parametres.tabFeaturesAjoutees, parametres.tabFeaturesRetirees);
    m_Table.Remplit();
}

CVerdict CPageFeatures::Enregistre() {
    stParametresAndroid& parametres = m_Export.Parametres();
    m_Choix.GetChoixUtilisateur(parametres.tabFeaturesAjoutees, parametres.tabFeaturesRetirees);
    return {};
}

// An implied feature goes without a question: it is still declared, only no longer required.
void CPageFeatures::SupprimeSelection() {
    m_Table.SupprimeSelection([](CTStringView) { return true; });
}

}  // namespace vxjava

/*
 * Links the signature fields of an internal window to the exporter, in one of two modes fixed at
 * construction: naming an existing store or creating one. The mode selects the password fields,
 * the visible group, the values first shown and how strictly the fields are checked.
 */
#include "ui/signing/signature_controller.h"

#include <utility>

#include "export/java_exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

CTString NomChamp(CTStringView sChamp) {
    return sNomQualifie(u"FI_SupportSignature", sChamp);
}

}  // namespace

CFIParametreSignature::CFIParametreSignature(CExportJavaBase& exporteur, bool bCreation)
    : m_Export(exporteur),
      m_bCreation(bCreation),
      m_Champs{NomChamp(u"SAISIE_FICHIER_DE_CLE"),
               NomChamp(bCreation ? u"SAISIE_FICHIER_DE_CLE_PWD_Creation" : u"SAISIE_FICHIER_DE_CLE_PWD"),
               NomChamp(u"SAISIE_KEY"), NomChamp(bCreation ? u"SAISIE_KEY_PWD_Creation" : u"SAISIE_KEY_PWD")} {}

void CFIParametreSignature::AfficheParametres() {
    if (!m_bCreation) {
        // For an existing store the fields show the Java parameters as recorded, not the values
        // that the signature would use.
        const stParametresJava& choix = m_Export.ParametresJava();
        return Affiche({choix.sFichierCles, choix.sMotDePasseFichierCles, choix.sNomCle, choix.sMotDePasseCle});
    }
    // A new store is not offered the passwords of the old one.
    stCles valeurs = ClesEnUsage(m_Export.Signature());
    valeurs.sMotDePasseFichier = valeurs.sMotDePasse = m_Export.Signature().CalculeMotDePasseParDefaut();
    Affiche(valeurs);
}

void CFIParametreSignature::AfficheParametresParDefaut() {
    Affiche(ClesParDefaut(m_Export.Signature()));
}

void CFIParametreSignature::Affiche(const stCles& valeurs) {
    // The exchange returns the old flag, so the groups are set on the first display only and a
    // later reset to defaults changes just the values.
    if (!std::exchange(m_bGroupesAffiches, true)) {
        AfficheElement(NomChamp(u"GR_Signature"), !m_bCreation);
        AfficheElement(NomChamp(u"GR_CreationSignature"), m_bCreation);
    }
    AfficheCles(m_Champs, valeurs);
}

bool CFIParametreSignature::VerifieParametresSignature() {
    const EFichierCles eFichier = m_bCreation ? EFichierCles::Nouveau : EFichierCles::Existant;
    return bEnregistreCles(m_Champs, m_Export.Signature(), eFichier, [this](const CTString& sChamp) {
        AfficheRefus(m_Export);
        DonneFocusElement(sChamp);
        // Answering false ends the storing here, so the focus stays on the first refused field.
        return false;
    });
}

void CFIParametreSignature::ParcourtFichierCle() {
    ParcourtFichierCles(m_Champs, nHandleFenetreCourante());
}

}  // namespace vxjava

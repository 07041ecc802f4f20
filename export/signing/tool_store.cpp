#include "export/signing/tool_store.h"

#include "export/signing/key_store.h"
#include "support/errors/error.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {

CFichierClesOutil::CFichierClesOutil(const CSignature& signature)
    : m_Signature(signature), m_sOriginal(signature.pszGetFichierCles(true)) {}

CFichierClesOutil::~CFichierClesOutil() {
    if (!m_sDossierPropre.empty()) {
        bSupprimeRepertoire(stLieu::HorsProjet(m_sDossierPropre));
    } else if (!m_sFichier.empty()) {
        bSupprimeFichierForce(stLieu::HorsProjet(m_sFichier));
    }
}

stLieu CFichierClesOutil::Lieu() const {
    return m_Signature.LieuDecide(m_sOriginal);
}

bool CFichierClesOutil::bPrepareDossier(CErreurFacultative erreur) {
    if (!m_sFichier.empty()) return true;
    CTString sDossier = m_Signature.sDossierPrive();
    if (sDossier.empty()) {
        if (!bCreeRepertoireUnique(u"vxjava-cles", m_sDossierPropre, erreur)) return false;
        sDossier = m_sDossierPropre;
    }
    m_sFichier = sJointChemin(sDossier, Concatene(u"Cles", sExtensionDe(m_sOriginal)));
    // What an earlier use left there, in a folder that is this user's alone.
    bSupprimeFichierForce(stLieu::HorsProjet(m_sFichier));
    return true;
}

bool CFichierClesOutil::bCopie(CErreurFacultative erreur) {
    stLieu lieu = Lieu();
    // A store that the run reaches by its path, as one that the IDE imposes and that could not be admitted, is opened
    // now as an admitted one is, without following a link at its last name.
    CLieuAdmis ouvert;
    if (!lieu.pRacine && !lieu.pAdmis) {
        if (!bRendCompte(erreur, ouvert.nAdmet(m_sOriginal), m_sOriginal, msg::kFichierOuverture,
                         CValeurAffichee::Texte(m_sOriginal)))
            return false;
        lieu = stLieu(ouvert, m_sOriginal, {});
    }
    if (!bCheminOccupe(lieu)) {
        if (erreur) erreur->FixeErreur(EErreur::FichierInexistant, CValeurAffichee::Texte(m_sOriginal));
        return false;
    }
    return bPrepareDossier(erreur) && bCopieFichier(stLieu::HorsProjet(m_sFichier), lieu, erreur);
}

bool CFichierClesOutil::bPrepareNouveau(CErreurFacultative erreur) {
    return bPrepareDossier(erreur);
}

bool CFichierClesOutil::bMetEnPlace(CErreurFacultative erreur) {
    const stLieu nouveau = stLieu::HorsProjet(m_sFichier);
    if (m_sFichier.empty() || !bFichierExiste(nouveau)) return true;
    const stLieu lieu = Lieu();
    // A link that leads nowhere gives way; the link itself goes, never what it names.
    if (bCheminOccupe(lieu) && !bCheminExiste(stLieu::HorsProjet(m_sOriginal))) bSupprimeFichier(lieu);
    return bRendPrive(nouveau, erreur) && bRenommeFichier(lieu, nouveau, erreur);
}

}  // namespace vxjava

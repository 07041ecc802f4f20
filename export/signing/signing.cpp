// The signed build: the key tool makes the store while it is missing, and the signer signs the archive. Both open the
// store as the run decided it (tool_store.h).
#include "export/java_exporter.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "export/signing/key_store.h"
#include "export/signing/signed_archive.h"
#include "export/signing/tool_store.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/shown_value.h"

namespace vxjava {

// Below the project the root reaches neither a symbolic link nor a file that has other names. A link that leads
// nowhere stands for no store, and gives way to the one that the key tool makes.
bool CSignature::bFichierClesUtilisable() const {
    const CTString sFichier = pszGetFichierCles(true);
    const stLieu lieu = LieuDecide(sFichier);
    stEtatFichier etat;
    if (!lieu.pRacine || nLitEtat(lieu, etat, false) != 0) return true;
    const bool bLien =
        (etat.bLien && bCheminExiste(stLieu::HorsProjet(sFichier))) || (etat.bOrdinaire && etat.nLiens > 1);
    return !bLien ||
           m_Export.Erreurs().bEchec(msg::kFichierClesParDefautHorsDuProjet, CValeurAffichee::Texte(sFichier));
}

bool CSignature::bMotsDePasseLisibles() const {
    return !m_Export.ParametresJava().bMotDePasseIllisible() ||
           m_Export.Erreurs().bEchec(msg::kMotsDePasseDUnAutreUtilisateur, m_Export.nPlanFichierCles(),
                                     CValeurAffichee::Texte(pszGetFichierCles(true)));
}

bool CSignature::bGenereFichierCles() {
    if (!bVerifieNomCle(pszGetNomCle(true)) || !bMotsDePasseLisibles() || !bFichierClesUtilisable()) return false;
    CFichierClesOutil nouveau(*this);
    if (!m_Export.Erreurs().bTente([&](CXError& erreur) { return nouveau.bPrepareNouveau(erreur); })) return false;
    std::optional<CCommande> commande;
    ConstruitCommandesSignature(&commande, nullptr, nouveau.sFichier());
    if (!commande) return true;  // the store is there already
    // Made aside, then moved into its place where nothing stands yet: half a store never passes for a whole one.
    return m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Cle, *commande, msg::kCauseGenerationCle()) &&
           m_Export.Erreurs().bTente([&](CXError& erreur) { return nouveau.bMetEnPlace(erreur); });
}

bool CSignature::bSigneArchive() {
    if (!bVerifieNomCle(pszGetNomCle(true)) || !bMotsDePasseLisibles() || !bFichierClesUtilisable()) return false;
    CFichierClesOutil copie(*this);
    if (!m_Export.Erreurs().bTente([&](CXError& erreur) { return copie.bCopie(erreur); })) return false;
    // On Android the algorithms must suit the kind of the key as well as the oldest level that the package declares.
    const std::optional<int> nNiveau = m_Export.nGetNiveauAndroidMin();
    const EGenreCle eCle = nNiveau ? eGenreCle(copie.sFichier()) : EGenreCle::Inconnu;
    CCommande commande;
    ConstruitCommandesSignature(nullptr, &commande, copie.sFichier());
    commande = AvecAlgorithmes(commande, AlgorithmesSignature(eCle, nNiveau));
    if (!m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Signature, commande,
                                            msg::kCauseSignature(CTexteDuModule(m_Export.Plateforme().sNom)))) {
        return false;
    }
    // A signer that exits with 0 has not always signed, and the result would replace a signed one.
    const CTString sArchive = sJointChemin(m_Export.Repertoires().sArchive, m_Export.sNomArchive());
    const auto tabEntrees = EntreesArchive(sArchive);
    return (tabEntrees && bSigneeDans(*tabEntrees)) ||
           m_Export.Erreurs().bEchec(msg::kArchiveNonSignee, CValeurAffichee::Texte(commande.sProgramme),
                                     CValeurAffichee::Texte(sArchive));
}

}  // namespace vxjava

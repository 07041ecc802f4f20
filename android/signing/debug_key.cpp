#include "android/signing/debug_key.h"

#include "android/exporter.h"
#include "android/signing/certificate.h"
#include "export/messages.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// What every SDK puts in a debug certificate.
constexpr CTStringView kNomDistinctifDebogage = u"CN=Android Debug,O=Android,C=US";
constexpr CTStringView kValiditeJours = u"10000";

bool bCreeAPart(CExportAndroid& exporteur, const stAccesCle& cle, CTStringView sFichier) {
    CCommande commande(exporteur.Jdk().OutilCle().sProgramme());
    commande.Ajoute({u"-genkeypair", u"-keystore"}).AjouteChemin(sFichier);
    commande.Ajoute({u"-storepass", cle.sMotDePasse, u"-alias", cle.sNomCle, u"-keypass", cle.sMotDePasse});
    commande.Ajoute({u"-keyalg", u"RSA", u"-validity", kValiditeJours, u"-dname", kNomDistinctifDebogage});
    // A key tool that exits with 0 has not always made the store: that one is then missing.
    return exporteur.Outils().bExecuteOutilJdk(EOutilJdk::Cle, commande, msg::kCauseGenerationCle()) &&
           exporteur.Erreurs().bTente(
               [&](CXError& erreur) { return bRendPrive(stLieu::HorsProjet(sFichier), erreur); });
}

}  // namespace

bool bAssureCleDeDebogage(CExportAndroid& exporteur) {
    const stAccesCle cle = CleDeDebogage();
    const CTString sProfil = sDossierDe(cle.sFichierCles);
    const CTString sPrefixe = sFichierDe(cle.sFichierCles) + u'-';
    // What an export that was killed while it made its store left beside it.
    SupprimeRepertoiresAbandonnes(stLieu::HorsProjet(sProfil), sPrefixe);
    if (bCheminOccupe(stLieu::HorsProjet(cle.sFichierCles))) return true;

    CRepertoireAPart aPart;
    if (!exporteur.Erreurs().bTente([&](CXError& erreur) {
            return bCreeRepertoire(stLieu::HorsProjet(sProfil), erreur) && aPart.bCree(sProfil, sPrefixe, erreur);
        })) {
        return false;
    }
    const CTString sNeuf = sJointChemin(aPart.sChemin(), sFichierDe(cle.sFichierCles));
    return bCreeAPart(exporteur, cle, sNeuf) && exporteur.Erreurs().bTente([&](CXError& erreur) {
        // When another export was first, its store is the one that signs.
        return bRenommeFichier(stLieu::HorsProjet(cle.sFichierCles), stLieu::HorsProjet(sNeuf), erreur) ||
               bCheminOccupe(stLieu::HorsProjet(cle.sFichierCles));
    });
}

bool bRenouvelleCleDeDebogage(CExportAndroid& exporteur, std::optional<std::int64_t> nDateExpiree) {
    const CTString sFichier = CleDeDebogage().sFichierCles;
    const bool bToujoursExpiree = nDateExpiree && nDateModification(stLieu::HorsProjet(sFichier)) == nDateExpiree;
    if (bToujoursExpiree && !bSupprimeFichier(stLieu::HorsProjet(sFichier))) return false;
    return bAssureCleDeDebogage(exporteur);
}

}  // namespace vxjava

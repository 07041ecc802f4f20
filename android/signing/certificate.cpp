#include "android/signing/certificate.h"

#include <optional>

#include "android/exporter.h"
#include "android/signing/md5.h"
#include "export/signing/key_store.h"
#include "export/signing/tool_store.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

stAccesCle CleCourante(CExportAndroid& exporteur) {
    if (!exporteur.Parametres().bSigneAvecCleUtilisateur()) return CleDeDebogage();
    const CSignature& signature = exporteur.Signature();
    return {signature.pszGetFichierCles(true), signature.pszGetMotDePasseFichierCles(), signature.pszGetNomCle(true)};
}

// What the key tool prints for an operation on the current certificate; nothing when it fails. The user's store is
// read as the signer reads it; the debug key lies in this user's profile.
CTString sInterrogeCertificat(CExportAndroid& exporteur, CTStringArray tabOperation, CErreurFacultative erreur) {
    const stAccesCle cle = CleCourante(exporteur);
    std::optional<CFichierClesOutil> copie;
    if (exporteur.Parametres().bSigneAvecCleUtilisateur()) {
        if (!copie.emplace(exporteur.Signature()).bCopie(erreur)) return {};
    } else if (!bFichierExiste(stLieu::HorsProjet(cle.sFichierCles))) {
        if (erreur) erreur->FixeErreur(EErreur::FichierInexistant, CValeurAffichee::Texte(cle.sFichierCles));
        return {};
    }
    const CTString& sFichier = copie ? copie->sFichier() : cle.sFichierCles;
    CCommande commande(exporteur.Jdk().OutilCle().sProgramme(), std::move(tabOperation));
    commande.Ajoute({u"-keystore", sFichier, u"-storepass", cle.sMotDePasse, u"-alias", cle.sNomCle});
    const stSortieOutil sortie = exporteur.Outils().LanceOutilJdk(EOutilJdk::Cle, commande);
    return sortie.bReussi() ? sDepuisUtf8Ou1252(sortie.sSortie) : CTString();
}

// The rest of the line, from its first letter or digit.
CTString sValeurApres(CTStringView sTexte, CTStringView sNom) {
    const size_t nNom = sTexte.find(sNom);
    const size_t nFin = sTexte.find(u'\n', nNom);
    if (nFin == kIntrouvable) return {};
    const CTStringView sLigne = sTexte.substr(0, nFin).substr(nNom + sNom.size());
    const auto bAlphanumerique = [](char16_t c) { return bEstChiffre(c) || bEstMajuscule(c) || bEstMinuscule(c); };
    return {std::ranges::find_if(sLigne, bAlphanumerique), sLigne.end()};
}

CTString sEmpreinteCourante(CExportAndroid& exporteur, CErreurFacultative erreur = {}) {
    return exporteur.Parametres().Maps.bApi1() ? EmpreinteCertificatMapsV1(exporteur, erreur)
                                               : EmpreinteCertificatMapsV2(exporteur, erreur);
}

}  // namespace

stAccesCle CleDeDebogage() {
    IApplicationHote& ide = *pGetApplicationHote();
    return {sJointChemin(ide.Systeme().sGetRepertoireProfil(), u".android\\debug.keystore"),
            ide.Environnement().LitParametreTexte(u"AndroidDebugStorePassword").value_or(u"android"),
            ide.Environnement().LitParametreTexte(u"AndroidDebugKeyAlias").value_or(u"androiddebugkey")};
}

CTString EmpreinteCertificatMapsV1(CExportAndroid& exporteur, CErreurFacultative erreur) {
    CTString sDossier;
    if (!bCreeRepertoireUnique(u"vxjava-certificat", sDossier, erreur)) return {};
    const CTString sFichier = sJointChemin(sDossier, u"certificat.der");
    sInterrogeCertificat(exporteur, {u"-exportcert", u"-file", sFichier}, erreur);
    std::string certificat;
    bChargeFichierBinaire(stLieu::HorsProjet(sFichier), certificat, EGenreFichier::Ordinaire);
    bSupprimeRepertoire(stLieu::HorsProjet(sDossier));
    if (certificat.empty()) return {};

    CTStringArray tabPaires;
    for (const uint8_t nOctet : CalculeMD5(certificat)) tabPaires.push_back(sHexaMajuscule(nOctet, 2));
    return sJoint(tabPaires, u":");
}

CTString EmpreinteCertificatMapsV2(CExportAndroid& exporteur, CErreurFacultative erreur) {
    const CTString sEmpreinte = sValeurApres(sInterrogeCertificat(exporteur, {u"-list", u"-v"}, erreur), u"SHA1");
    return sEmpreinte.empty() ? sEmpreinte : sEmpreinte + u';' + exporteur.Options().sGetNomPackage();
}

CTString CleGoogleMapsCertificat(CExportAndroid& exporteur) {
    const stParametresAndroid& android = exporteur.Parametres();
    if (android.Maps.tabCles.empty()) return {};
    return android.Maps.sChercheCle(sEmpreinteCourante(exporteur), !android.bSigneAvecCleUtilisateur());
}

bool bSetCleGoogleMaps(CExportAndroid& exporteur, CTStringView sCle, CXError& erreur) {
    if (sCle.empty()) {
        erreur.FixeErreur(EErreur::CleMapsRequise);
        return false;
    }
    stParametresAndroid& android = exporteur.Parametres();
    android.Maps.RemplaceCle({sEmpreinteCourante(exporteur), CTString(sCle), !android.bSigneAvecCleUtilisateur()});
    return true;
}

}  // namespace vxjava

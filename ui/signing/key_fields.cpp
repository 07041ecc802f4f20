/*
 * Moves the four key store values between a window and a CSignature: read from the signature,
 * shown in the fields, then stored back through its setters. One struct carries either field names
 * or values, so swapping the arguments of AfficheCles would still compile.
 */
#include "ui/signing/key_fields.h"

#include "export/signing/key_store.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"

namespace vxjava {

stCles ClesEnUsage(const CSignature& signature) {
    return {signature.pszGetFichierCles(true), signature.pszGetMotDePasseFichierCles(), signature.pszGetNomCle(true),
            signature.pszGetMotDePasseCle()};
}

stCles ClesParDefaut(const CSignature& signature) {
    // One computed password serves both the store and the key.
    const CTString sMotDePasse = signature.CalculeMotDePasseParDefaut();
    return {signature.pszGetFichierClesParDefaut(), sMotDePasse, signature.pszGetNomCleParDefaut(), sMotDePasse};
}

void AfficheCles(const stCles& champs, const stCles& valeurs) {
    EcritValeurElement(champs.sFichier, valeurs.sFichier);
    EcritValeurElement(champs.sMotDePasseFichier, valeurs.sMotDePasseFichier);
    EcritValeurElement(champs.sNom, valeurs.sNom);
    EcritValeurElement(champs.sMotDePasse, valeurs.sMotDePasse);
}

bool bEnregistreCles(const stCles& champs, CSignature& signature, EFichierCles eFichier,
                     const std::function<bool(const CTString& sChamp)>& bPoursuit) {
    const auto bEnregistre = [&](const CTString& sChamp, bool (CSignature::*bSet)(CTStringView, bool), bool bStrict) {
        // A refused value still counts as passed when bPoursuit answers true.
        return (signature.*bSet)(LitValeurElement(sChamp), bStrict) || bPoursuit(sChamp);
    };
    const bool bVerifie = eFichier != EFichierCles::Nouveau;
    // Stops at the first refusal that is not continued, leaving the later fields unstored. With
    // Quelconque the file gets false and the other three true; Nouveau gives false to all four,
    // Existant true.
    return bEnregistre(champs.sFichier, &CSignature::bSetFichierCles, eFichier == EFichierCles::Existant) &&
           bEnregistre(champs.sMotDePasseFichier, &CSignature::bSetMotDePasseFichierCles, bVerifie) &&
           bEnregistre(champs.sNom, &CSignature::bSetNomCle, bVerifie) &&
           bEnregistre(champs.sMotDePasse, &CSignature::bSetMotDePasseCle, bVerifie);
}

void ParcourtFichierCles(const stCles& champs, HFenetre hParent) {
    CTString sInitial = LitValeurElement(champs.sFichier);
    // An empty field starts the chooser on a pattern in the personal directory.
    if (sInitial.empty()) sInitial = pGetEnvironnementIDE()->sGetRepertoire(kRepertoirePersonnel) + u"\\*.JKS";
    const auto sChoisi = ServicesDialogues().ChoisitFichier(hParent, sInitial, u"JKS (*.JKS)|*.JKS|(*.*)|*.*||");
    if (sChoisi && !sChoisi->empty()) EcritValeurElement(champs.sFichier, *sChoisi);
}

}  // namespace vxjava

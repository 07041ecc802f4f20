/*
 * Keeps three text lists in a folder of the user's profile and answers whether a tool, a line of
 * options or a key store is already in them. Each kind has a test and a function that adds, and
 * the latter runs the test first, so that a choice is not listed twice. Tools compare by file
 * identity, options by their text with passwords masked, key stores by full path. No list is held
 * here between calls.
 */
#include "export/jdk/chosen_tools.h"

#include <algorithm>

#include "export/jdk/adaptation.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/process/command.h"

namespace vxjava {
namespace {

CTString sDossierListe() {
    return sJointChemin(pGetApplicationHote()->Systeme().sGetRepertoireProfil(), u"VXJava");
}

constexpr CTStringView kOutils = u"OutilsChoisis.txt";
constexpr CTStringView kOptions = u"OptionsChoisies.txt";
constexpr CTStringView kFichiersCles = u"FichiersClesChoisis.txt";
// Part of the stored lines too: with another mask, listed options that hold a password would no
// longer match. Its fixed length tells nothing about the password's.
constexpr CTStringView kMotDePasseMasque = u"********";

CTString sFichierListe(CTStringView sNom) {
    return sJointChemin(sDossierListe(), sNom);
}

CTStringArray Liste(CTStringView sNom) {
    return LitListeDeLignes(sFichierListe(sNom));
}

void AjouteALaListe(CTStringView sNom, CTString sLigne) {
    AjouteALaListeDeLignes(sFichierListe(sNom), std::move(sLigne));
}

bool bChargeDuCode(CTStringView sArgument) {
    // Compared as prefixes and without case, so -provider also covers -providerClass, and -J
    // covers -J-Xmx512m.
    constexpr CTStringView kPrefixes[] = {u"-J",           u"@",         u"-Xplugin", u"--plugin", u"-provider",
                                          u"-addprovider", u"-altsigner"};
    return std::ranges::any_of(kPrefixes,
                               [&](CTStringView sPrefixe) { return bCommenceParSansCasse(sArgument, sPrefixe); });
}

}  // namespace

bool bOutilChoisiSurCePoste(CTStringView sChemin) {
    // Both sides go through the same lookup, so a choice listed with ".exe" matches a tool
    // installed without it.
    const CTString sProgramme = sProgrammeInstalle(sChemin);
    return std::ranges::any_of(
        Liste(kOutils), [&](const CTString& sChoisi) { return bMemeFichier(sProgrammeInstalle(sChoisi), sProgramme); });
}

void MemoriseOutilChoisi(CTStringView sChemin) {
    if (!sChemin.empty() && !bOutilChoisiSurCePoste(sChemin)) AjouteALaListe(kOutils, sCheminComplet(sChemin));
}

CTString sOptionChargeantDuCode(CTStringView sOptions) {
    // The program name is a filler: only the arguments that the split yields are looked at.
    CCommande commande(u"outil");
    commande.AjouteModele(sOptions);
    const auto pTrouve = std::ranges::find_if(commande.tabArguments, bChargeDuCode);
    return pTrouve == commande.tabArguments.end() ? CTString() : *pTrouve;
}

CTString sOptionsSansSecrets(CTStringView sOptions) {
    CTString sLigne;
    bool bSecret = false;
    for (const CTString& sArgument : DecoupeLigneCommande(sOptions)) {
        if (!sLigne.empty()) sLigne += u' ';
        sLigne += bSecret ? CTString(kMotDePasseMasque) : sCiteArgument(sArgument);
        // Set after the argument is written, so it masks the next one: if -storepass takes a
        // password, "-storepass abc -v" gives "-storepass ******** -v".
        bSecret = bEstOptionMotDePasse(sArgument);
    }
    return sLigne;
}

bool bOptionsChoisiesSurCePoste(CTStringView sOptions) {
    const CTStringArray tabChoisies = Liste(kOptions);
    const CTString sSansSecrets = sOptionsSansSecrets(sOptions);
    // Older lists kept the options as they were typed.
    return std::ranges::any_of(
        tabChoisies, [&](const CTString& sChoisies) { return sChoisies == sSansSecrets || sChoisies == sOptions; });
}

// One line each: options that span several cannot be listed, and are asked for again.
void MemoriseOptionsChoisies(CTStringView sOptions) {
    CTString sLigne = sOptionsSansSecrets(sOptions);
    if (sLigne.empty() || sLigne.find_first_of(u"\r\n") != kIntrouvable || bOptionsChoisiesSurCePoste(sOptions)) {
        return;
    }
    AjouteALaListe(kOptions, std::move(sLigne));
}

bool bFichierClesChoisiSurCePoste(CTStringView sChemin) {
    const CTStringArray tabChoisis = Liste(kFichiersCles);
    return std::ranges::find(tabChoisis, sCheminComplet(sChemin)) != tabChoisis.end();
}

void MemoriseFichierClesChoisi(CTStringView sChemin) {
    if (!sChemin.empty() && !bFichierClesChoisiSurCePoste(sChemin))
        AjouteALaListe(kFichiersCles, sCheminComplet(sChemin));
}

}  // namespace vxjava

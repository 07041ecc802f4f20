#include "export/records/record_fields.h"

#include <algorithm>

#include "export/jdk/adaptation.h"
#include "export/jdk/tools.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/folders.h"
#include "export/run/identity.h"
#include "export/run/output.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "hostapi/version.h"
#include "support/streams/buffer.h"

namespace vxjava {
namespace {

// No password that a user could type begins with a control character.
constexpr CTStringView kMarqueProtege = u"\u0001VXP1:";

bool bCiteUnMotDePasse(CTStringView sOptions) {
    const CTStringArray tabArguments = DecoupeLigneCommande(sOptions);
    return std::ranges::adjacent_find(tabArguments, [](CTStringView sOption, CTStringView sValeur) {
               return bEstOptionMotDePasse(sOption) && sValeur != u"{storepass}" && sValeur != u"{keypass}";
           }) != tabArguments.end();
}

}  // namespace

void EcritListeChaines(CVXBuffer& flux, const CTStringArray& tabTextes) {
    flux.EcritU32(tabTextes.size());
    for (const CTString& sTexte : tabTextes) flux.EcritChaine(sTexte);
}

// Every element takes at least a byte, so a damaged count runs into the end of the stream.
void LitListeChaines(CVXBuffer& flux, CTStringArray& tabTextes) {
    for (auto nRestants = static_cast<std::int32_t>(flux.nLitU32()); nRestants > 0 && flux.bValide(); --nRestants) {
        if (CTString sTexte = flux.sLitChaine(); !sTexte.empty()) tabTextes.push_back(std::move(sTexte));
    }
}

void SauteListeChaineEntier(CVXBuffer& flux) {
    for (auto nRestants = static_cast<std::int32_t>(flux.nLitU32()); nRestants > 0 && flux.bValide(); --nRestants) {
        flux.sLitChaine();
        flux.nLitU32();
    }
}

void LitChaineNonVide(CVXBuffer& flux, CTString& sCible) {
    if (CTString sTexte = flux.sLitChaine(); !sTexte.empty()) sCible = std::move(sTexte);
}

void EcritIdentite(CVXBuffer& flux, const stSortie& sortie, const stIdentite& identite) {
    flux.EcritChaine(sortie.sCheminAbrege());
    flux.EcritChaine(identite.sSociete).EcritChaine(identite.sDescription).EcritChaine(identite.sCopyright);
    flux.EcritChaine(identite.version.sForcee).EcritU32(identite.bDrapeauVersion);
}

void EcritNumerosVersion(CVXBuffer& flux, const stVersion& version) {
    flux.EcritU32(static_cast<std::uint32_t>(version.eMode));
    for (const std::uint16_t nNumero : version.tabNumeros) flux.EcritU16(nNumero);
    flux.EcritChaine(version.sSuffixe);
}

void LitNumerosVersion(CVXBuffer& flux, stVersion& version) {
    flux.LitU32(version.eMode);
    for (std::uint16_t& nNumero : version.tabNumeros) flux.LitU16(nNumero);
    flux.LitChaine(version.sSuffixe);
}

CTString sMotDePasseStocke(CTStringView sMotDePasse, CErreursExport& erreurs) {
    if (sMotDePasse.empty()) return {};
    if (const auto sProtege = pGetApplicationHote()->Systeme().Protege(sMotDePasse)) {
        return Concatene(kMarqueProtege, *sProtege);
    }
    erreurs.Avertit(msg::kMotDePasseNonProtege);
    return {};
}

CTString sOptionsStockees(CTStringView sOptions, CErreursExport& erreurs) {
    return bCiteUnMotDePasse(sOptions) ? sMotDePasseStocke(sOptions, erreurs) : CTString(sOptions);
}

CTString sTexteEnClair(CTStringView sStocke, CTString& sIllisible) {
    sIllisible.clear();
    if (!sStocke.starts_with(kMarqueProtege)) return CTString(sStocke);
    if (auto sClair = pGetApplicationHote()->Systeme().Deprotege(sStocke.substr(kMarqueProtege.size()))) return *sClair;
    sIllisible = sStocke;
    return {};
}

namespace {

// What this user typed, else what another user sealed, as it was.
CTString sStockeOuIllisible(const CTString& sStocke, const CTString& sValeur, const CTString& sIllisible) {
    return sValeur.empty() && !sIllisible.empty() ? sIllisible : sStocke;
}

}  // namespace

void EcritSignature(CVXBuffer& flux, const stParametresJava& java, const stRepertoires& repertoires,
                    CErreursExport& erreurs) {
    const stScellesIllisibles& illisibles = java.Illisibles;
    flux.EcritChaine(java.sOutilCle);
    flux.EcritChaine(
        sStockeOuIllisible(sOptionsStockees(java.sCommandeCle, erreurs), java.sCommandeCle, illisibles.sCommandeCle));
    flux.EcritChaine(repertoires.RendRelatifAuProjet(java.sFichierCles));
    flux.EcritChaine(sStockeOuIllisible(sMotDePasseStocke(java.sMotDePasseFichierCles, erreurs),
                                        java.sMotDePasseFichierCles, illisibles.sMotDePasseFichierCles));
    flux.EcritChaine(java.sNomCle);
    flux.EcritChaine(sStockeOuIllisible(sMotDePasseStocke(java.sMotDePasseCle, erreurs), java.sMotDePasseCle,
                                        illisibles.sMotDePasseCle));
    flux.EcritChaine(java.sOutilSignature);
    flux.EcritChaine(sStockeOuIllisible(sOptionsStockees(java.sOptionsSignature, erreurs), java.sOptionsSignature,
                                        illisibles.sOptionsSignature));
}

// What another user sealed is said only where it is needed: when the key is used (CSignature).
void LitSignature(CVXBuffer& flux, stParametresJava& java, const stRepertoires& repertoires) {
    stScellesIllisibles& illisibles = java.Illisibles;
    java.sOutilCle = flux.sLitChaine();
    java.sCommandeCle = sTexteEnClair(flux.sLitChaine(), illisibles.sCommandeCle);
    java.sFichierCles = repertoires.RendAbsoluDepuisProjet(flux.sLitChaine());
    java.sMotDePasseFichierCles = sTexteEnClair(flux.sLitChaine(), illisibles.sMotDePasseFichierCles);
    java.sNomCle = flux.sLitChaine();
    java.sMotDePasseCle = sTexteEnClair(flux.sLitChaine(), illisibles.sMotDePasseCle);
    java.sOutilSignature = flux.sLitChaine();
    java.sOptionsSignature = sTexteEnClair(flux.sLitChaine(), illisibles.sOptionsSignature);
}

CTString sConvertitAnciennesOptions(CTStringView sOptions, CTStringView sArchiveFramework) {
    if (sOptions.empty()) return {};
    CTString sConverties =
        sRemplace(sOptions, u"-source 1.4", Concatene(u"-source ", COutilsJdk::kNiveauJavaParDefaut));
    RemplaceTout(sConverties, u"-classpath .", Concatene(u"-classpath .;", sArchiveFramework));
    return u"-encoding UTF-16LE " + sConverties;
}

}  // namespace vxjava

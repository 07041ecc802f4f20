// The command lines of a signed build, with their placeholders or their values.
#include "export/java_exporter.h"
#include "export/jdk/adaptation.h"
#include "export/signing/key_store.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kModeleGenKey =
    uR"( -genkey -keystore "{keystore}" -storepass {storepass})"
    uR"( -alias {alias} -keypass {keypass} -dname cn="{dname}",o="{dname}")";
// AvecAlgorithmes recognises both SHA-1 values here, and can replace them with what suits the key
// and the level.
constexpr CTStringView kModeleSignature =
    uR"( -keystore "{keystore}" -storepass {storepass} -keypass {keypass})"
    uR"( -digestalg SHA1 -sigalg SHA1withDSA "{archive}" {alias})";

}  // namespace

// Leaves the passwords out: a text made from these values still reads {storepass} and {keypass}.
// The {keystore} entry must stay first, since Valeurs overwrites the front one.
std::vector<stSubstitution> CSignature::ValeursAffichables() const {
    return {{u"{keystore}", pszGetFichierCles(true)},
            {u"{alias}", pszGetNomCle(true)},
            {u"{dname}", GetNomDistinctifParDefaut()},
            {u"{archive}", sArgumentFichier(m_Export.sNomArchive())}};
}

// The full set, passwords included, for commands that are run. A non-empty sFichierOutil takes the
// place of the configured store's path; an empty one leaves that path.
std::vector<stSubstitution> CSignature::Valeurs(CTStringView sFichierOutil) const {
    std::vector<stSubstitution> tabValeurs = ValeursAffichables();
    if (!sFichierOutil.empty()) tabValeurs.front().sValeur = sFichierOutil;
    tabValeurs.push_back({u"{storepass}", pszGetMotDePasseFichierCles()});
    tabValeurs.push_back({u"{keypass}", pszGetMotDePasseCle()});
    return tabValeurs;
}

CTString CSignature::sAffiche(CTStringView sModele, bool bModele) const {
    CTString sLigne(sModele);
    if (bModele) return sLigne;
    for (const auto& [sMarque, sValeur] : ValeursAffichables()) {
        // The alias alone stands outside quotes.
        RemplaceTout(sLigne, sMarque, sMarque == u"{alias}" ? sCiteArgument(sValeur) : sValeur);
    }
    return sLigne;
}

// The validity goes at the end only when it is positive: 365 adds " -validity 365", while none or
// 0 adds nothing and leaves the duration to the key tool.
CTString CSignature::ConstruitCommandeGenKey(bool bModele) const {
    CTString sLigne = sAffiche(kModeleGenKey, bModele);
    if (const auto nJours = m_Export.nGetValiditeCleJours(); nJours && *nJours > 0) {
        AjouteFormate(sLigne, u" -validity {0}", *nJours);
    }
    return sLigne;
}

// A stored command wins over the default; an empty one means the default, which is rebuilt at each
// call and so follows the current alias, store and validity.
CTString CSignature::SubstitueParametresCle(bool bModele) const {
    const CTString& sChoix = m_Export.ParametresJava().sCommandeCle;
    return sChoix.empty() ? ConstruitCommandeGenKey(bModele) : sAffiche(sChoix, bModele);
}

// The default is built with the same bModele as the caller's text, so that Choisit receives both
// in one form, with placeholders or with values.
bool CSignature::bSetCommandeCle(CTStringView sOptions, bool bModele) {
    Choisit(m_Export.ParametresJava().sCommandeCle, sOptions, ConstruitCommandeGenKey(bModele));
    return true;
}

CTString CSignature::pszGetOptionsSignatureParDefaut() const {
    return sAffiche(kModeleSignature, false);
}

CTString CSignature::pszGetOptionsSignature() const {
    return sChoixOuDefaut(m_Export.ParametresJava().sOptionsSignature, pszGetOptionsSignatureParDefaut());
}

bool CSignature::bSetOptionsSignature(CTStringView sOptions) {
    Choisit(m_Export.ParametresJava().sOptionsSignature, sOptions, pszGetOptionsSignatureParDefaut());
    return true;
}

// The store in use counts, the default one too: a key tool asked to make a store that exists would stop every build
// after the first one.
void CSignature::ConstruitCommandesSignature(std::optional<CCommande>* pCommandeCle, CCommande* pCommandeSignature,
                                             CTStringView sFichierOutil) const {
    // Either pointer may be null when the caller wants only the other command. An empty optional
    // on return means that the store exists and no key has to be made.
    if (pCommandeCle) {
        pCommandeCle->reset();
        if (!bFichierClesExiste()) {
            CCommande& commande = pCommandeCle->emplace(m_Export.Jdk().OutilCle().sProgramme());
            // Asks for the placeholders, not the values: with false, {keystore} would already hold
            // the configured path, and sFichierOutil would have no effect.
            commande.AjouteModele(SubstitueParametresCle(true), Valeurs(sFichierOutil));
            commande.sDossier = m_Export.Repertoires().sCompilation;
        }
    }
    if (pCommandeSignature) {
        *pCommandeSignature = CCommande(m_Export.Jdk().OutilSignature().sProgramme());
        // Starts from the raw template for the same reason, where pszGetOptionsSignature gives a
        // default already filled in, without its passwords.
        pCommandeSignature->AjouteModele(sChoixOuDefaut(m_Export.ParametresJava().sOptionsSignature, kModeleSignature),
                                         Valeurs(sFichierOutil));
        pCommandeSignature->sDossier = m_Export.Repertoires().sArchive;
    }
}

}  // namespace vxjava

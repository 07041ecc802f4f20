// What the key tool is asked of a store: whether it takes a value, and what kind of key an alias holds. It only
// reads the store, and reads it as the run decided it (tool_store.h).
#include "export/java_exporter.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "export/signing/key_store.h"
#include "export/signing/tool_store.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

constexpr CTStringView kAccesAuFichier = uR"( -keystore "{keystore}" -storepass {storepass})";

}  // namespace

CSignature::EEssai CSignature::eEssaie(CTStringView sOperation, const stSubstitution& candidat,
                                       std::string_view sMarqueDeRefus, CTString& sSortie) const {
    if (!bFichierClesExiste()) return EEssai::Admis;
    const CTString sFichier = pszGetFichierCles(true);
    CXError erreur;
    CFichierClesOutil copie(*this);
    if (!copie.bCopie(erreur)) {
        erreur.InsereMessage(msg::kValeurInverifiable, CValeurAffichee::Texte(sFichier));
        m_Export.Erreurs().AjouteErreur(erreur);
        return EEssai::Inverifiable;
    }
    std::vector<stSubstitution> tabValeurs = Valeurs(copie.sFichier());
    const auto pValeur = std::ranges::find(tabValeurs, candidat.sMarque, &stSubstitution::sMarque);
    if (pValeur == tabValeurs.end())
        tabValeurs.push_back(candidat);
    else
        *pValeur = candidat;

    CCommande commande(m_Export.Jdk().OutilCle().sProgramme());
    commande.AjouteModele(Concatene(sOperation, kAccesAuFichier), tabValeurs);
    const stSortieOutil sortie = m_Export.Outils().LanceOutilJdk(EOutilJdk::Cle, commande);
    sSortie = sDepuisUtf8Ou1252(sortie.sSortie);
    if (sortie.bContient(sMarqueDeRefus)) return EEssai::Refuse;
    if (sortie.bReussi()) return EEssai::Admis;
    // The tool could not start, or failed for another reason: nothing tells that the value is right.
    erreur.FixeErreur(msg::kValeurInverifiable, CValeurAffichee::Texte(sFichier));
    erreur.AjouteTexte(CValeurAffichee::Lignes(sortie.sCompteRendu()).sTexte());
    m_Export.Erreurs().AjouteErreur(erreur);
    return EEssai::Inverifiable;
}

EGenreCle CSignature::eGenreCle(CTStringView sFichierOutil) const {
    CCommande commande(m_Export.Jdk().OutilCle().sProgramme());
    commande.AjouteModele(Concatene(u"-list -v -alias {alias}", kAccesAuFichier), Valeurs(sFichierOutil));
    const stSortieOutil sortie = m_Export.Outils().LanceOutilJdk(EOutilJdk::Cle, commande);
    return sortie.bReussi() ? eGenreCleListee(sortie.sSortie) : EGenreCle::Inconnu;
}

}  // namespace vxjava

#include "android/manifest/xml.h"

#include "android/messages.h"
#include "hostapi/xml.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

CNoeudManifestAndroid CopieNoeudManifeste(const IElementXML& element) {
    const std::optional<CTString> sNomAndroid = element.LitAttribut(kAttributNomAndroid);
    CNoeudManifestAndroid noeud{element.sGetNom(), sNomAndroid.value_or(u"")};
    noeud.bNomAndroidDonne = sNomAndroid.has_value();
    for (const auto& [sNom, sValeur] : element.Attributs()) {
        if (sNom != kAttributNomAndroid) noeud.AjouteAttribut(sNom, sValeur);
    }
    for (const auto& pFils : element.Fils()) noeud.tabFils.push_back(CopieNoeudManifeste(*pFils));
    return noeud;
}

bool bRefuse(CTStringView sNom, CXError& erreur) {
    erreur.FixeErreur(msg::kNomRefuseDansManifeste, CValeurAffichee::Texte(sNom));
    return false;
}

// The element is null when the service refused its name.
bool bRemplit(IElementXML* pElement, const CNoeudManifestAndroid& noeud, CXError& erreur) {
    if (!pElement) return bRefuse(noeud.sNom, erreur);
    if (noeud.bNomAndroidDonne || !noeud.sNomAndroid.empty())
        pElement->bFixeAttribut(kAttributNomAndroid, noeud.sNomAndroid);
    for (const CAttributManifestAndroid& attribut : noeud.tabAttributs) {
        if (!pElement->bFixeAttribut(attribut.sNom, attribut.sValeur)) return bRefuse(attribut.sNom, erreur);
    }
    for (const CNoeudManifestAndroid& fils : noeud.tabFils) {
        if (!bRemplit(pElement->pAjouteFils(fils.sNom).get(), fils, erreur)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<CNoeudManifestAndroid>> LitElementsManifeste(IServiceXML& service, std::string_view sTexte,
                                                                       CErreurFacultative erreur) {
    const CTString sDocument =
        Formate(u"<racine xmlns:android=\"{0}\">{1}</racine>", kEspaceNomsAndroid, sDepuisUtf8(sTexte));
    const auto pDocument = service.pAnalyse(sVersUtf8(sDocument), erreur);
    if (!pDocument) return std::nullopt;
    return CopieNoeudManifeste(*pDocument->pGetRacine()).tabFils;
}

bool EnregistreManifeste(IServiceXML& service, const CNoeudManifestAndroid& manifeste, CTStringView sChemin,
                         CXError& erreur) {
    const auto pDocument = service.pNouveauDocument();
    const auto pRacine = pDocument->pCreeRacine(manifeste.sNom);
    if (pRacine) pRacine->DeclareEspaceNoms(u"android", kEspaceNomsAndroid);
    return bRemplit(pRacine.get(), manifeste, erreur) &&
           bEcritFichier(stLieu::HorsProjet(sChemin), pDocument->sEnregistre(), erreur);
}

}  // namespace vxjava

#include "hostapi/catalog/advanced_types.h"

#include "hostapi/catalog/name_index.h"

namespace vxjava {
namespace {

// clang-format off
constexpr stTypeAvance kTypesAvances[] = {
    {u"VXGeoPosition", u"géoPosition", u"geoPosition", 10, 13, kCiblesAndroid, {4, 4}},
    {u"VXNotification", u"Notification", u"Notification", 69, 1, kCiblesAndroid, {4, 4}},
    {u"VXCodeBarres", u"CodeBarres", u"BarCodes", 40, 0, kCiblesAndroid, {4, 4}},
    {u"VXXMLAttribut", u"xmlAttribut", u"xmlAttribute", 4, 12, kToutesCibles, {8, 4}},
    {u"VXXMLDocument", u"xmlDocument", u"xmlDocument", 4, 10, kToutesCibles, {8, 4}},
    {u"VXXMLNamespace", u"xmlNamespace", u"xmlNamespace", 4, 13, kToutesCibles, {8, 4}},
    {u"VXXMLNoeud", u"xmlNoeud", u"xmlNode", 4, 11, kToutesCibles, {8, 4}, {5}},
    {u"VXWSEntiteXSD", u"xsdEntité", u"xsdEntity", 4, 15, kToutesCibles, {8, 4}, {8, 10}},
    {u"VXWSClient", u"wsClient", u"wsClient", 4, 14, kToutesCibles, {8, 4}, {11, 12}, u"VXWSManager.getClientWS"},
    {u"VXMarqueur", u"Marqueur", u"Marker", 1, 3, kCiblesAndroid, {4, 4}},
    {u"VXAdresse", u"Adresse", u"Address", 10, 19, kCiblesAndroid, {4, 4}},
    {u"VXContactAdresseEmail", u"AdresseEmail", u"EmailAddress", 10, 20, kCiblesAndroid, {5, 4}},
    {u"VXContactAdresseSIP", u"AdresseSIP", u"SIPAddress", 10, 21, kCiblesAndroid, {5, 4}},
    {u"VXContactAdresseWeb", u"AdresseWeb", u"WebAddress", 10, 22, kCiblesAndroid, {5, 4}},
    {u"VXContact", u"Contact", u"Contact", 10, 23, kCiblesAndroid, {5, 4}},
    {u"VXContactSource", u"ContactSource", u"ContactSource", 10, 24, kCiblesAndroid, {5, 4}},
    {u"VXContactEvenement", u"Evénement", u"Event", 10, 25, kCiblesAndroid, {5, 4}},
    {u"VXContactMessagerieInstantanee", u"MessagerieInstantanée", u"InstantMessaging", 10, 26, kCiblesAndroid, {5, 4}},
    {u"VXContactTelephone", u"Téléphone", u"Phone", 10, 27, kCiblesAndroid, {5, 4}},
    {u"VXNFCDonnee", u"nfcDonnée", u"nfcData", 66, 11, kCiblesAndroid, {8, 4}},
    {u"VXNFCTag", u"nfcTag", u"nfcTag", 66, 12, kCiblesAndroid, {8, 4}},
    {u"VXImage", u"Image", u"Image", 61, 0, kToutesCibles, {4, 4}},
    {u"VXCouleurZK", u"Couleur", u"Color", 61, 1, kToutesCibles, {4, 4}},
    {u"VXAgenda", u"Calendrier", u"Calendar", 70, 5, kCiblesAndroid, {4, 4}},
    {u"VXRappelRDV", u"Rappel", u"Reminder", 70, 6, kCiblesAndroid, {4, 4}},
    {u"VXRendezVous", u"RendezVous", u"Appointment", 70, 0, kCiblesAndroid, {4, 4}},
};

constexpr stAccesseur kAccesseurs[] = {
    {u"NoeudRacine", u"RootNode", kToutesCibles, u"PROP_NOEUDRACINE"},
    {u"NoeudFils", u"ChildNode", kToutesCibles, u"PROP_NOEUDFILS"},
    {u"Attribut", u"Attribute", kToutesCibles, u"PROP_ATTRIBUT"},
    {u"NamespaceDéclaré", u"NamespaceDeclared", kToutesCibles, u"PROP_NAMESPACEDECLARE"},
    {u"Téléphone", u"Phone", kCiblesAndroid, u"PROP_TELEPHONE"},
    {u"Adresse", u"Address", kCiblesAndroid, u"PROP_ADRESSE"},
    {u"Email", u"Email", kCiblesAndroid, u"PROP_EMAIL"},
    {u"SiteWeb", u"WebSite", kCiblesAndroid, u"PROP_SITEWEB"},
    {u"SIP", u"SIP", kCiblesAndroid, u"PROP_SIP"},
    {u"MessagerieInstantanée", u"InstantMessaging", kCiblesAndroid, u"PROP_MESSAGERIEINSTANTANEE"},
    {u"Evénement", u"Event", kCiblesAndroid, u"PROP_EVENEMENT"},
    {u"Source", u"Source", kCiblesAndroid, u"PROP_SOURCE"},
    {u"Donnée", u"Data", kCiblesAndroid, u"PROP_DONNEE"},
    {u"Pixel", u"Pixel", kToutesCibles, u"PROP_PIXEL"},
    {u"Rappel", u"Reminder", kCiblesAndroid, u"PROP_RAPPEL"},
};
// clang-format on

}  // namespace

std::span<const stTypeAvance> tabTypesAvances() {
    return kTypesAvances;
}

const stTypeAvance* pGetDinoJava(CTStringView sNom, MasqueCibles nCibles) {
    static const CIndexParNom index(tabTypesAvances());
    return index.pCherche(sNom, nCibles);
}

const stTypeAvance* pGetDinoJavaParFamille(int nFamille, int nNumero) {
    for (const stTypeAvance& type : kTypesAvances) {
        if (type.nFamille == nFamille && type.nNumero == nNumero && bCiblesCommunes(type.nCibles, kCibleActivite)) {
            return &type;
        }
    }
    return nullptr;
}

std::span<const stAccesseur> tabAccesseurs() {
    return kAccesseurs;
}

const stAccesseur* pGetAccesseurJava(CTStringView sNom, MasqueCibles nCibles) {
    static const CIndexParNom index(tabAccesseurs());
    return index.pCherche(sNom, nCibles);
}

}  // namespace vxjava

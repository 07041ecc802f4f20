#include "hostapi/catalog/builtin_members.h"

#include "hostapi/catalog/name_index.h"

namespace vxjava {
namespace {

// clang-format off
constexpr stVariablePredefinie kVariables[] = {
    {u"SQL.EnDehors", u"SQL.Out", u"VXAPISQL", u"EnDehors", kToutesCibles},
    {u"SQL.NbLig", u"SQL.NbLine", u"VXAPISQL", u"NbLig", kToutesCibles},
    {u"SQL.EnCours", u"SQL.Current", u"VXAPISQL", u"EnCours", kToutesCibles},
    {u"SQL.Erreur", u"SQL.Error", u"VXAPISQL", u"Erreur", kToutesCibles},
    {u"SQL.MesErreur", u"SQL.MesError", u"VXAPISQL", u"MesErreur", kToutesCibles},
    {u"SQL.NbCol", u"SQL.NbCol", u"VXAPISQL", u"NbCol", kToutesCibles},
    {u"SQL.Base", u"SQL.Base", u"VXAPISQL", u"Base", kToutesCibles},
    {u"SQL.Connexion", u"SQL.Connection", u"VXAPISQL", u"Connexion", kToutesCibles},
    {u"SQL.RecupEnCours", u"SQL.Retrieving", u"VXAPISQL", u"RecupEnCours", kToutesCibles},
    {u"SQL.Requete", u"SQL.Query", u"VXAPISQL", u"Requete", kToutesCibles},
    {u"SQL.TitreCol", u"SQL.TitleCol", u"VXAPISQL", u"TitreCol", kToutesCibles},
    {u"Email.Expéditeur", u"Email.Sender", u"VXAPIEmail", u"Expediteur", kToutesCibles},
    {u"Email.AdresseExpéditeur", u"Email.SenderAddress", u"VXAPIEmail", u"AdresseExpediteur", kToutesCibles},
    {u"Email.DateRéception", u"Email.ReceiveDate", u"VXAPIEmail", u"DateReception", kToutesCibles},
    {u"Email.Sujet", u"Email.Subject", u"VXAPIEmail", u"Sujet", kToutesCibles},
    {u"Email.Attache", u"Email.Attach", u"VXAPIEmail", u"Attache", kToutesCibles},
    {u"Email.NbAttache", u"Email.NbAttach", u"VXAPIEmail", u"NbAttache", kToutesCibles},
    {u"Email.NbDestinataire", u"Email.NbRecipient", u"VXAPIEmail", u"NbDestinataire", kToutesCibles},
    {u"Email.Message", u"Email.Message", u"VXAPIEmail", u"Message", kToutesCibles},
    {u"Email.EnDehors", u"Email.Out", u"VXAPIEmail", u"EnDehors", kToutesCibles},
    {u"Email.Erreur", u"Email.Error", u"VXAPIEmail", u"Erreur", kToutesCibles},
    {u"Email.Cci", u"Email.Bcc", u"VXAPIEmail", u"Cci", kToutesCibles},
    {u"Email.NbCci", u"Email.NbBcc", u"VXAPIEmail", u"NbCci", kToutesCibles},
    {u"Email.HTML", u"Email.HTML", u"VXAPIEmail", u"HTML", kToutesCibles},
    {u"Email.IdentifiantAttache", u"Email.AttachIdentifier", u"VXAPIEmail", u"IdentifiantAttache", kToutesCibles},
    {u"Email.AttacheContentType", u"Email.AttachContentType", u"VXAPIEmail", u"AttacheContentType", kToutesCibles},
    {u"Email.AttacheContentDescription", u"Email.AttachContentDescription", u"VXAPIEmail", u"AttacheContentDescription", kToutesCibles},
    {u"Email.NbCc", u"Email.NbCc", u"VXAPIEmail", u"NbCc", kToutesCibles},
    {u"Email.Cc", u"Email.Cc", u"VXAPIEmail", u"Cc", kToutesCibles},
    {u"Email.Source", u"Email.source", u"VXAPIEmail", u"Source", kToutesCibles},
    {u"Email.Priorité", u"Email.Priority", u"VXAPIEmail", u"Priorite", kToutesCibles},
    {u"Email.AccuséRéception", u"Email.ReturnReceipt", u"VXAPIEmail", u"AccuseReception", kToutesCibles},
    {u"Email.ConfirmationLecture", u"Email.DispositionNotification", u"VXAPIEmail", u"ConfirmationLecture", kToutesCibles},
    {u"Email.Confidentialité", u"Email.Sensitivity", u"VXAPIEmail", u"Confidentialite", kToutesCibles},
    {u"Email.Catégorie", u"Email.Keywords", u"VXAPIEmail", u"Categorie", kToutesCibles},
    {u"Email.MessageID", u"Email.MessageID", u"VXAPIEmail", u"MessageID", kToutesCibles},
    {u"Email.Référence", u"Email.Reference", u"VXAPIEmail", u"Reference", kToutesCibles},
    {u"Email.TexteBrut", u"Email.PlainText", u"VXAPIEmail", u"TexteBrut", kToutesCibles},
    {u"Email.Destinataire", u"Email.Recipient", u"VXAPIEmail", u"Destinataire", kToutesCibles},
    {u"ErreurDétectée", u"ErrorOccurred", u"VXObjet", u"ErreurDetectee", kToutesCibles},
    {u"Socket.Option", u"Socket.Option", u"VXAPISocket", u"Option", kToutesCibles},
    {u"OUVERTURE", u"OPENING", u"VXFenetre", u"OUVERTURE", kToutesCibles},
    {u"SMS.DateRéception", u"SMS.ReceiveDate", u"VXAPISMS", u"DateReception", kCiblesAndroid},
    {u"SMS.Essai", u"SMS.Retry", u"VXAPISMS", u"Essai", kCiblesAndroid},
    {u"SMS.Indice", u"SMS.Subscript", u"VXAPISMS", u"Indice", kCiblesAndroid},
    {u"SMS.Message", u"SMS.Message", u"VXAPISMS", u"Message", kCiblesAndroid},
    {u"SMS.Numéro", u"SMS.Number", u"VXAPISMS", u"Numero", kCiblesAndroid},
    {u"SMS.PréfixeNational", u"SMS.CountryPrefix", u"VXAPISMS", u"PrefixeNational", kCiblesAndroid},
    {u"SMS.TypeNuméro", u"SMS.NumberType", u"VXAPISMS", u"TypeNumero", kCiblesAndroid},
    {u"mContact.Nom", u"mContact.Name", u"VXStructContact", u"Nom", kCiblesAndroid},
    {u"mContact.Prénom", u"mContact.FirstName", u"VXStructContact", u"Prenom", kCiblesAndroid},
    {u"mContact.Prénom2", u"mContact.FirstName2", u"VXStructContact", u"Prenom2", kCiblesAndroid},
    {u"mContact.Civilité", u"mContact.CivilStatus", u"VXStructContact", u"Civilite", kCiblesAndroid},
    {u"mContact.DateAnniversaire", u"mContact.Birthday", u"VXStructContact", u"DateAnniversaire", kCiblesAndroid},
    {u"mContact.DateFête", u"mContact.Anniversary", u"VXStructContact", u"DateFete", kCiblesAndroid},
    {u"mContact.Notes", u"mContact.Notes", u"VXStructContact", u"Notes", kCiblesAndroid},
    {u"mContact.AdresseDomicile", u"mContact.HomeAddress", u"VXStructContact", u"AdresseDomicile", kCiblesAndroid},
    {u"mContact.VilleDomicile", u"mContact.HomeCity", u"VXStructContact", u"VilleDomicile", kCiblesAndroid},
    {u"mContact.CodePostalDomicile", u"mContact.HomeZipCode", u"VXStructContact", u"CodePostalDomicile", kCiblesAndroid},
    {u"mContact.EtatDomicile", u"mContact.HomeState", u"VXStructContact", u"EtatDomicile", kCiblesAndroid},
    {u"mContact.PaysDomicile", u"mContact.HomeCountry", u"VXStructContact", u"PaysDomicile", kCiblesAndroid},
    {u"mContact.TéléphoneDomicile", u"mContact.HomePhone", u"VXStructContact", u"TelephoneDomicile", kCiblesAndroid},
    {u"mContact.FaxDomicile", u"mContact.HomeFax", u"VXStructContact", u"FaxDomicile", kCiblesAndroid},
    {u"mContact.TéléphoneMobile", u"mContact.MobilePhone", u"VXStructContact", u"TelephoneMobile", kCiblesAndroid},
    {u"mContact.Société", u"mContact.Company", u"VXStructContact", u"Societe", kCiblesAndroid},
    {u"mContact.Profession", u"mContact.Occupation", u"VXStructContact", u"Profession", kCiblesAndroid},
    {u"mContact.Service", u"mContact.Department", u"VXStructContact", u"Service", kCiblesAndroid},
    {u"mContact.AdresseBureau", u"mContact.OfficeAddress", u"VXStructContact", u"AdresseBureau", kCiblesAndroid},
    {u"mContact.VilleBureau", u"mContact.OfficeCity", u"VXStructContact", u"VilleBureau", kCiblesAndroid},
    {u"mContact.CodePostalBureau", u"mContact.OfficeZipCode", u"VXStructContact", u"CodePostalBureau", kCiblesAndroid},
    {u"mContact.EtatBureau", u"mContact.OfficeState", u"VXStructContact", u"EtatBureau", kCiblesAndroid},
    {u"mContact.PaysBureau", u"mContact.OfficeCountry", u"VXStructContact", u"PaysBureau", kCiblesAndroid},
    {u"mContact.TéléphoneBureau", u"mContact.OfficePhone", u"VXStructContact", u"TelephoneBureau", kCiblesAndroid},
    {u"mContact.FaxBureau", u"mContact.OfficeFax", u"VXStructContact", u"FaxBureau", kCiblesAndroid},
    {u"mContact.TéléphoneMobileBureau", u"mContact.OfficeMobilePhone", u"VXStructContact", u"TelephoneMobileBureau", kCiblesAndroid},
    {u"mContact.TéléphonePager", u"mContact.OfficePager", u"VXStructContact", u"TelephonePager", kCiblesAndroid},
    {u"mContact.PageWeb", u"mContact.WebSite", u"VXStructContact", u"PageWeb", kCiblesAndroid},
    {u"mContact.Email", u"mContact.Email", u"VXStructContact", u"Email", kCiblesAndroid},
    {u"mContact.NbEmail", u"mContact.NbEmail", u"VXStructContact", u"NbEmail", kCiblesAndroid},
    {u"mContact.EnDehors", u"mContact.Out", u"VXStructContact", u"EnDehors", kCiblesAndroid},
    {u"mContact.Privé", u"mContact.Private", u"VXStructContact", u"Prive", kCiblesAndroid},
    {u"mContact.ID", u"mContact.ID", u"VXStructContact", u"ID", kCiblesAndroid},
    {u"Gesture.Direction", u"Gesture.Direction", u"VXGesture", u"Direction", kCiblesAndroid},
    {u"Gesture.Vitesse", u"Gesture.Speed", u"VXGesture", u"Vitesse", kCiblesAndroid},
    {u"Gesture.Distance", u"Gesture.Distance", u"VXGesture", u"Distance", kCiblesAndroid},
};
// clang-format on

}  // namespace

std::span<const stVariablePredefinie> tabVariablesPredefinies() {
    return kVariables;
}

const stVariablePredefinie* pGetVariableJava(CTStringView sNom, MasqueCibles nCibles) {
    static const CIndexParNom index(tabVariablesPredefinies());
    return index.pCherche(sNom, nCibles);
}

}  // namespace vxjava

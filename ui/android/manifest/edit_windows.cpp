#include "ui/android/manifest/edit_windows.h"

#include "android/manifest/xml.h"
#include "export/run/errors.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/windows.h"
#include "hostapi/xml.h"
#include "ui/android/manifest/messages.h"

namespace vxjava {
namespace {

using enum EEtatManifest;

constexpr CTStringView kFenetreAttribut = u"FenAjoutAttributManifest";
constexpr CTStringView kFenetreNoeud = u"FenAjoutNoeudManifest";

constexpr CTStringView kTitre = u"RadTitre";
constexpr CTStringView kNom = u"SAI_Nom";
constexpr CTStringView kValeur = u"SAI_Valeur";
constexpr CTStringView kNomAndroid = u"SAI_AndroidName";
constexpr CTStringView kFragment = u"SAI_XML";

bool bRefuse(CTStringView sMessage) {
    AfficheMessageErreur(sMessage);
    return false;
}

void MarqueAjoute(CNoeudManifestAndroid& noeud) {
    noeud.eEtat = ETAT_AJOUTE;
    for (CAttributManifestAndroid& attribut : noeud.tabAttributs) attribut.eEtat = ETAT_AJOUTE;
    for (CNoeudManifestAndroid& fils : noeud.tabFils) MarqueAjoute(fils);
}

}  // namespace

CFenSaisieManifest::CFenSaisieManifest(CTStringView sFenetre, IServiceXML& xml, CNoeudManifestAndroid& noeud,
                                       HFenetre hParent)
    : CVXDialogPilot(sFenetre, hParent), m_Xml(xml), m_Noeud(noeud) {}

void CFenSaisieManifest::OnOK() {
    if (bValide()) CVXDialogPilot::OnOK();
}

void CFenSaisieManifest::SurveilleNom() {
    AjouteEvenements({{u"ModificationNom", [this] { OnModificationNom(); }}});
}

void CFenSaisieManifest::OnModificationNom() {
    // A final colon makes no name, but the user is on the way to one with a prefix.
    const CTString sSaisi = LitValeurElement(kNom);
    const size_t nLongueur = sSaisi.size() - (sSaisi.ends_with(u':') ? 1 : 0);
    const CTString sCorrige = m_Xml.sConvertitNom(sSaisi.substr(0, nLongueur)) + sSaisi.substr(nLongueur);
    if (sCorrige == sSaisi) return;

    const int nCurseur = nLitProprieteEntier(kNom, EProprieteElement::Curseur);
    const int nFinCurseur = nLitProprieteEntier(kNom, EProprieteElement::FinCurseur);
    EcritValeurElement(kNom, sCorrige);
    EcritPropriete(kNom, EProprieteElement::Curseur, nCurseur);
    EcritPropriete(kNom, EProprieteElement::FinCurseur, nFinCurseur);
}

std::optional<CTString> CFenSaisieManifest::LitNom() const {
    const CTString sNom = LitValeurElement(kNom);
    if (!sNom.empty()) return m_Xml.sConvertitNom(sNom);
    bRefuse(msg::kNomBaliseVide());
    return std::nullopt;
}

CFenAjoutAttributManifest::CFenAjoutAttributManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, HFenetre hParent)
    : CFenSaisieManifest(kFenetreAttribut, xml, noeud, hParent) {
    SurveilleNom();
}

bool CFenAjoutAttributManifest::bValide() {
    const std::optional<CTString> sNom = LitNom();
    if (!sNom) return false;
    if (m_Noeud.pGetAttribut(*sNom)) return bRefuse(msg::kBaliseExistante(CValeurAffichee::Texte(*sNom)));

    if (*sNom == kAttributNomAndroid) {
        if (bNoeudGenere()) return bRefuse(msg::kNomAndroidNonModifiable());
        m_Noeud.sNomAndroid = LitValeurElement(kValeur);
    } else {
        m_Noeud.AjouteAttribut(*sNom, LitValeurElement(kValeur), ETAT_AJOUTE);
    }
    return true;
}

CFenModifAttributManifest::CFenModifAttributManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud,
                                                     CAttributManifestAndroid* pAttribut, HFenetre hParent)
    : CFenSaisieManifest(kFenetreAttribut, xml, noeud, hParent), m_pAttribut(pAttribut) {
    SurveilleNom();
}

void CFenModifAttributManifest::OnInit() {
    CVXDialogPilot::OnInit();
    EcritValeurElement(kTitre, msg::kTitreModificationAttribut());
    GriseElement(kNom);
    EcritValeurElement(kNom, m_pAttribut ? m_pAttribut->sNom : kAttributNomAndroid);
    EcritValeurElement(kValeur, m_pAttribut ? m_pAttribut->sValeur : m_Noeud.sNomAndroid);
    if (!m_pAttribut && bNoeudGenere()) GriseElement(kValeur);
}

bool CFenModifAttributManifest::bValide() {
    if (m_pAttribut) {
        m_pAttribut->SetValeur(LitValeurElement(kValeur));
    } else {
        if (bNoeudGenere()) return false;
        m_Noeud.sNomAndroid = LitValeurElement(kValeur);
    }
    return true;
}

CFenAjoutNoeudManifest::CFenAjoutNoeudManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, EMode eMode,
                                               HFenetre hParent)
    : CFenSaisieManifest(kFenetreNoeud, xml, noeud, hParent), m_eMode(eMode) {
    SurveilleNom();
}

void CFenAjoutNoeudManifest::OnInit() {
    CVXDialogPilot::OnInit();
    ChangePlanFenetre(static_cast<int>(m_eMode));
    if (m_eMode != EMode::ParXML) return;
    if (const CTString sCopie = sTextePressePapiers(); sCopie.starts_with(u'<')) EcritValeurElement(kFragment, sCopie);
}

bool CFenAjoutNoeudManifest::bValide() {
    return m_eMode == EMode::ParXML ? bAjouteFragment() : bAjouteParNom();
}

bool CFenAjoutNoeudManifest::bAjouteParNom() {
    const std::optional<CTString> sNom = LitNom();
    if (sNom) m_Noeud.AjouteFils(*sNom, LitValeurElement(kNomAndroid), ETAT_AJOUTE);
    return sNom.has_value();
}

bool CFenAjoutNoeudManifest::bAjouteFragment() {
    CXError erreur;
    auto elements = LitElementsManifeste(m_Xml, sVersUtf8(LitValeurElement(kFragment)), erreur);
    if (!elements) return bRefuse(erreur.sGetMessage());
    if (elements->empty()) return bRefuse(msg::kAucunNoeudDansXML());
    for (CNoeudManifestAndroid& element : *elements) MarqueAjoute(m_Noeud.tabFils.emplace_back(std::move(element)));
    return true;
}

CFenModifNoeudManifest::CFenModifNoeudManifest(IServiceXML& xml, CNoeudManifestAndroid& noeud, HFenetre hParent)
    : CFenSaisieManifest(kFenetreNoeud, xml, noeud, hParent) {}

void CFenModifNoeudManifest::OnInit() {
    CVXDialogPilot::OnInit();
    ChangePlanFenetre(static_cast<int>(CFenAjoutNoeudManifest::EMode::ParNom));
    EcritValeurElement(kTitre, msg::kTitreModificationNoeud());
    ActiveOuGriseElement(kNom, !bNoeudGenere());
    ActiveOuGriseElement(kNomAndroid, !bNoeudGenere());
    EcritValeurElement(kNom, m_Noeud.sNom);
    EcritValeurElement(kNomAndroid, m_Noeud.sNomAndroid);
}

bool CFenModifNoeudManifest::bValide() {
    const std::optional<CTString> sNom = LitNom();
    if (!sNom) return false;
    m_Noeud.sNom = *sNom;
    m_Noeud.sNomAndroid = LitValeurElement(kNomAndroid);
    return true;
}

}  // namespace vxjava

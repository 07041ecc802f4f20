#include "ui/android/manifest/editor_window.h"

#include <algorithm>

#include "android/exporter.h"
#include "android/manifest/description.h"
#include "android/messages.h"
#include "hostapi/application.h"
#include "hostapi/windows/controls.h"
#include "ui/android/manifest/messages.h"
#include "ui/wizard/refusal.h"

namespace vxjava {
namespace {

using enum EGenreLigneManifeste;
using EModeAjout = CFenAjoutNoeudManifest::EMode;

constexpr CTStringView kMenuNoeud = u"MENU_TableManifest_Noeud";
constexpr CTStringView kMenuAttribut = u"MENU_TableManifest_Attribut";

bool bEstNoeud(const stLigneManifeste& ligne) {
    return ligne.eGenre == Noeud;
}

bool bEstAttribut(const stLigneManifeste& ligne) {
    return ligne.eGenre == Attribut || ligne.eGenre == NomAndroid;
}

bool bEstNoeudAjoute(const stLigneManifeste& ligne) {
    return bEstNoeud(ligne) && ligne.eEtat() == EEtatManifest::ETAT_AJOUTE;
}

bool bEstAttributAjoute(const stLigneManifeste& ligne) {
    return bEstAttribut(ligne) && ligne.eEtat() == EEtatManifest::ETAT_AJOUTE;
}

// The android:name of a generated node is what the stored changes know it by.
bool bEstAttributModifiable(const stLigneManifeste& ligne) {
    return ligne.eGenre == Attribut || bEstAttributAjoute(ligne);
}

// Each is a button "BTN_..." and an option "OPT_..." of a popup menu.
constexpr struct {
    CTStringView sNom;
    CTStringView sMenu;
    bool (*bPermise)(const stLigneManifeste&);
} kActions[] = {
    {u"AjouterAttribut", kMenuNoeud, bEstNoeud},
    {u"SupprimerAttribut", kMenuAttribut, bEstAttributAjoute},
    {u"ModifierAttribut", kMenuAttribut, bEstAttributModifiable},
    {u"AjouterNoeudNom", kMenuNoeud, bEstNoeud},
    {u"AjouterNoeudXML", kMenuNoeud, bEstNoeud},
    {u"SupprimerNoeud", kMenuNoeud, bEstNoeudAjoute},
    {u"ModifierNoeud", kMenuNoeud, bEstNoeudAjoute},
};

bool bTientEn(const CNoeudManifestAndroid& noeud, int nNiveaux) {
    return nNiveaux > 0 &&
           std::ranges::all_of(noeud.tabFils, [&](const auto& fils) { return bTientEn(fils, nNiveaux - 1); });
}

}  // namespace

CFenEditionManifest::CFenEditionManifest(CExportAndroid& exporteur, HFenetre hParent)
    : CVXDialogPilot(u"FenEditionManifest", hParent), m_Export(exporteur) {
    AjouteEvenements({
        {u"SelectionLigne", [this] { OnSelectionLigne(); }},
        {u"AjouterAttribut", [this] { OnAjouterAttribut(); }},
        {u"ModifierAttribut", [this] { OnModifierAttribut(); }},
        {u"SupprimerAttribut", [this] { OnSupprimer(bEstAttributAjoute); }},
        {u"AjouterNoeudNom", [this] { OnAjouterNoeud(EModeAjout::ParNom); }},
        {u"AjouterNoeudXML", [this] { OnAjouterNoeud(EModeAjout::ParXML); }},
        {u"ModifierNoeud", [this] { OnModifierNoeud(); }},
        {u"SupprimerNoeud", [this] { OnSupprimer(bEstNoeudAjoute); }},
        {u"Reinitialiser", [this] { OnReinitialiser(); }},
        {u"DoubleClicTableManifest", [this] { OnDoubleClic(); }},
    });
}

void CFenEditionManifest::OnInit() {
    CVXDialogPilot::OnInit();
    m_Table.Initialise(m_Export.Reglages().bColonnesInternes);
    if (bGenere()) {
        m_Genere = ConstruitManifesteAndroid(DecritManifeste(m_Export));
        CNoeudManifestAndroid edite = *m_Genere;
        FusionneEditionManifeste(m_Export.Parametres().EditionManifeste, edite);
        m_Table.RemplitTableManifeste(std::move(edite));
    } else {
        AfficheRefus(m_Export);
    }
    OnSelectionLigne();
}

bool CFenEditionManifest::bGenere() {
    m_pXml = pGetApplicationHote()->pAccesGestionnaireXML();
    if (!m_pXml) return m_Export.Erreurs().bEchec(msg::kServiceXMLAbsent, u"AndroidManifest.xml");
    return m_Export.bGenereSansCompilation();
}

void CFenEditionManifest::OnOK() {
    if (m_Genere) {
        // A deeper tree could be stored, but never read back.
        constexpr int kNiveaux = CManifestAndroidEdition::kProfondeurMax;
        if (!bTientEn(*m_Table.Manifeste(), kNiveaux)) {
            return AfficheMessageErreur(msg::kManifesteTropProfond(kNiveaux));
        }
        if (auto edition = CalculeEditionManifeste(*m_Genere, *m_Table.Manifeste())) {
            m_Export.Parametres().EditionManifeste.CopieDe(*edition);
        }
    }
    CVXDialogPilot::OnOK();
}

void CFenEditionManifest::OnSelectionLigne() {
    const stLigneManifeste ligne = m_Table.LitSelection();
    m_Table.DefinitMenu(Formate(u"{0}+", bEstAttribut(ligne) ? kMenuAttribut : kMenuNoeud));
    for (const auto& [sNom, sMenu, bPermise] : kActions) {
        ActiveOuGriseElement(Formate(u"BTN_{0}", sNom), bPermise(ligne));
        ActiveOuGriseElement(Formate(u"{0}.OPT_{1}", sMenu, sNom), bPermise(ligne));
    }
}

void CFenEditionManifest::OnAjouterAttribut() {
    const stLigneManifeste ligne = m_Table.LitSelection();
    if (bEstNoeud(ligne)) Edite(ligne, CFenAjoutAttributManifest(*m_pXml, *ligne.pNoeud, pGetHwnd()));
}

void CFenEditionManifest::OnModifierAttribut() {
    const stLigneManifeste ligne = m_Table.LitSelection();
    if (!bEstAttributModifiable(ligne)) return;
    Edite(ligne, CFenModifAttributManifest(*m_pXml, *ligne.pNoeud, ligne.pAttribut, pGetHwnd()));
}

void CFenEditionManifest::OnAjouterNoeud(EModeAjout eMode) {
    const stLigneManifeste ligne = m_Table.LitSelection();
    if (bEstNoeud(ligne)) Edite(ligne, CFenAjoutNoeudManifest(*m_pXml, *ligne.pNoeud, eMode, pGetHwnd()));
}

void CFenEditionManifest::OnModifierNoeud() {
    const stLigneManifeste ligne = m_Table.LitSelection();
    if (bEstNoeudAjoute(ligne)) Edite(ligne, CFenModifNoeudManifest(*m_pXml, *ligne.pNoeud, pGetHwnd()));
}

void CFenEditionManifest::OnDoubleClic() {
    bEstNoeud(m_Table.LitSelection()) ? OnModifierNoeud() : OnModifierAttribut();
}

void CFenEditionManifest::Edite(const stLigneManifeste& ligne, CVXDialog&& fenetre) {
    if (fenetre.LanceAssistantFenetre() == EResultatDialogue::Valide) m_Table.ActualiseLigneManifeste(ligne);
}

void CFenEditionManifest::OnSupprimer(bool (*bPermis)(const stLigneManifeste&)) {
    const stLigneManifeste ligne = m_Table.LitSelection();
    if (!bPermis(ligne)) return;
    m_Table.SupprimeLigneManifeste(ligne);
    OnSelectionLigne();
}

void CFenEditionManifest::OnReinitialiser() {
    if (m_Genere) m_Table.RemplitTableManifeste(*m_Genere);
    OnSelectionLigne();
}

}  // namespace vxjava

#include "hostapi/windows/windows.h"

#include "hostapi/application.h"
#include "hostapi/windows/controls.h"

namespace vxjava {
namespace {

using Fonction = EFonctionMoteur;

// The first argument of the input-language function: the setting that it reads or changes.
constexpr int kOptionLangueSaisie = 1;

bool bOuvre(Fonction eFonction, CTStringView sFenetre, HFenetre hParent) {
    nMoteurSetParent(hParent);
    return AppelleFonction(eFonction, 0, {sFenetre}).bSucces();
}

}  // namespace

bool OuvreFenetre(CTStringView sFenetre, HFenetre hParent) {
    return bOuvre(Fonction::OuvreFenetre, sFenetre, hParent);
}

bool OuvreFenetreFille(CTStringView sFenetre, HFenetre hParent) {
    return bOuvre(Fonction::OuvreFenetreFille, sFenetre, hParent);
}

void FermeFenetre(CTStringView sFenetre) {
    AppelleFonction(Fonction::FermeFenetre, 1, {sFenetre});
}

HFenetre nHandleFenetre(CTStringView sFenetre) {
    const CReponseMoteur reponse = AppelleFonction(Fonction::HandleFenetre, 1, {sFenetre});
    if (!reponse.bSucces()) MoteurReprise();
    return static_cast<HFenetre>(reponse.nEntier());
}

HFenetre nHandleFenetreCourante() {
    return static_cast<HFenetre>(AppelleFonction(Fonction::HandleFenetre, 0).nEntier());
}

HFenetre hFenetreActive() {
    const HFenetre hCourante = nHandleFenetreCourante();
    const IApplicationHote* pApplication = pGetApplicationHote();
    return hCourante == HFenetre::Aucune && pApplication ? pApplication->hGetFenetrePrincipale() : hCourante;
}

CTString LitNomFenetreCourante() {
    return LitNomElement(kMoiMeme);
}

void ChargeFenetreInterne(CTStringView sChamp, CTStringView sFenetreInterne) {
    AppelleFonction(Fonction::ChargeFenetreInterne, 0, {sChamp, sFenetreInterne});
}

void RedessineFenetres() {
    AppelleFonction(Fonction::RedessineFenetres, 0);
}

void ChangePlanFenetre(int nPlan) {
    EcritPropriete(kMaFenetre, EProprieteElement::Plan, nPlan);
}

int nLitPlanElement(CTStringView sElement) {
    return nLitProprieteEntier(sElement, EProprieteElement::Plan);
}

void AfficheSablier(bool bVisible) {
    AppelleFonction(Fonction::Sablier, 1, {bVisible});
}

void DefinitTitreMessage(CTStringView sTitre) {
    AppelleFonction(Fonction::TitreMessage, 0, {sTitre});
}

void DefinitFichierAideMoteur(CTStringView sChemin) {
    AppelleFonction(Fonction::FichierAide, 0, {u"", sChemin});
}

void AfficheMessageMoteur(CTStringView sTexte) {
    AppelleFonction(Fonction::AfficheMessage, 2, {sTexte, 0, 1, 1});
}

int nLangueHote() {
    return AppelleFonction(Fonction::Langue, 0).nEntier();
}

void ChangeLangueHote(int nLangue) {
    AppelleFonction(Fonction::Langue, 1, {nLangue});
}

int nLangueSaisie() {
    return AppelleFonction(Fonction::LangueSaisie, 1, {kOptionLangueSaisie}).nEntier(-1);
}

void ChangeLangueSaisie(int nLangue) {
    AppelleFonction(Fonction::LangueSaisie, 0, {kOptionLangueSaisie, nLangue});
}

int nPositionSourisX() {
    return AppelleFonction(Fonction::SourisX, 0).nEntier();
}

int nPositionSourisY() {
    return AppelleFonction(Fonction::SourisY, 0).nEntier();
}

CTString sTextePressePapiers() {
    return AppelleFonction(Fonction::PressePapiers, 0).sTexte();
}

CTString sTexteSansEnrichissement(CTStringView sTexteRiche) {
    return AppelleFonction(Fonction::TexteBrut, 1, {sTexteRiche}).sTexte();
}

CTString sRepertoireProfilUtilisateur() {
    constexpr int kProfilUtilisateur = 23;
    return AppelleFonction(Fonction::RepertoireSysteme, 2, {kProfilUtilisateur}).sTexte();
}

void OuvreAdresseInternet(CTStringView sAdresse) {
    AppelleFonction(Fonction::OuvreAdresse, 0, {sAdresse});
}

void nAppelleHote8_183(CTStringView sSource, CTStringView sDestination) {
    AppelleFonction(Fonction::CopieFichiers, 1, {sSource, sDestination, true});
}

}  // namespace vxjava

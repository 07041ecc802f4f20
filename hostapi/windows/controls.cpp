/*
 * Turns each access to a control into calls to the window runtime. A write pushes its value and
 * then names the property that receives it; a read wraps the runtime's status in a CReponseMoteur,
 * which is then converted to a text or an integer. The helpers for values, states, visibility and
 * colours all come down to these two paths. Focus, existence tests and the running of code go
 * through AppelleFonction instead. The write helpers return nothing, so a caller does not learn
 * that a write failed.
 */
#include "hostapi/windows/controls.h"

#include "support/values/any.h"

namespace vxjava {
namespace {

using enum EProprieteElement;

CReponseMoteur Lit(CTStringView sElement, EProprieteElement ePropriete) {
    return CReponseMoteur(nMoteurLitPropElem(sElement, ePropriete));
}

CReponseMoteur Lit(CTStringView sElement, int nIndice, EProprieteElement ePropriete) {
    return CReponseMoteur(nMoteurLitPropElemInd(sElement, nIndice, ePropriete));
}

// Active, inactive and greyed are values of one property, so the last call wins and a control is
// never in two of these states.
void FixeEtat(CTStringView sElement, EEtatElement eEtat) {
    EcritPropriete(sElement, Etat, static_cast<int>(eEtat));
}

}  // namespace

// "Clients" and "Nom" give "Clients.Nom". The point is added even when the container is empty, so
// a bare name should not come through here.
CTString sNomQualifie(CTStringView sConteneur, CTStringView sElement) {
    return CTString(sConteneur).append(u".").append(sElement);
}

void EcritPropriete(CTStringView sElement, EProprieteElement ePropriete, CArgumentMoteur valeur) {
    // The runtime writes the value that was pushed last. If the push fails the write is skipped,
    // since it could otherwise store a value left by an earlier call.
    if (valeur.nEmpile() == kMoteurSucces) nMoteurEcritPropElem(sElement, ePropriete);
}

void EcritProprieteInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete, CArgumentMoteur valeur) {
    if (valeur.nEmpile() == kMoteurSucces) nMoteurEcritPropElemInd(sElement, nIndice, ePropriete);
}

CTString sLitProprieteTexte(CTStringView sElement, EProprieteElement ePropriete) {
    return Lit(sElement, ePropriete).sTexte();
}

int nLitProprieteEntier(CTStringView sElement, EProprieteElement ePropriete) {
    return Lit(sElement, ePropriete).nEntier();
}

int nLitProprieteEntierInd(CTStringView sElement, int nIndice, EProprieteElement ePropriete) {
    return Lit(sElement, nIndice, ePropriete).nEntier();
}

void EcritValeurElement(CTStringView sElement, CTStringView sValeur) {
    EcritPropriete(sElement, Valeur, sValeur);
}

void EcritValeurElementEntier(CTStringView sElement, int nValeur) {
    EcritPropriete(sElement, Valeur, nValeur);
}

void EcritValeurElementInd(CTStringView sElement, int nIndice, CTStringView sValeur) {
    EcritProprieteInd(sElement, nIndice, Valeur, sValeur);
}

void EcritValeurElementIndEntier(CTStringView sElement, int nIndice, int nValeur) {
    EcritProprieteInd(sElement, nIndice, Valeur, nValeur);
}

CTString LitValeurElement(CTStringView sElement) {
    return sLitProprieteTexte(sElement, Valeur);
}

int nLitValeurElementEntier(CTStringView sElement) {
    return nLitProprieteEntier(sElement, Valeur);
}

CTString LitValeurElementInd(CTStringView sElement, int nIndice) {
    return Lit(sElement, nIndice, Valeur).sTexte();
}

int nLitValeurElementIndEntier(CTStringView sElement, int nIndice) {
    return nLitProprieteEntierInd(sElement, nIndice, Valeur);
}

void LitValeurElementAny(CTStringView sElement, CAny& valeur) {
    // Emptied first, because the status of the read is ignored: the caller's former value must not
    // pass for the control's when the read fails.
    valeur.Vide();
    nMoteurLitPropElemAny(sElement, valeur);
}

void EcritOptions(CTStringView sElement, std::span<const bool> options) {
    int nIndice = 0;
    // Boxes are numbered from 1 and the span from 0, hence the increment before use: {true, false}
    // writes true to box 1 and false to box 2.
    for (const bool bOption : options) EcritProprieteInd(sElement, ++nIndice, Valeur, bOption);
}

void LitOptions(CTStringView sElement, std::span<bool> options) {
    int nIndice = 0;
    // A box that cannot be read comes back as false, like one that is not ticked.
    for (bool& bOption : options) bOption = nLitValeurElementIndEntier(sElement, ++nIndice) != 0;
}

void ActiveElement(CTStringView sElement) {
    FixeEtat(sElement, EEtatElement::Actif);
}

void InactiveElement(CTStringView sElement) {
    FixeEtat(sElement, EEtatElement::Inactif);
}

void GriseElement(CTStringView sElement) {
    FixeEtat(sElement, EEtatElement::Grise);
}

void ActiveOuGriseElement(CTStringView sElement, bool bActif) {
    // False greys the control; it does not use the inactive state, which only InactiveElement
    // sets.
    FixeEtat(sElement, bActif ? EEtatElement::Actif : EEtatElement::Grise);
}

void AfficheElement(CTStringView sElement, bool bVisible) {
    EcritPropriete(sElement, Visible, bVisible);
}

void MasqueElement(CTStringView sElement) {
    AfficheElement(sElement, false);
}

bool bElementVisible(CTStringView sElement) {
    // A failed read gives 0, so an unknown control counts as hidden.
    return nLitProprieteEntier(sElement, Visible) != 0;
}

void EcritCouleurFond(CTStringView sElement, std::uint32_t nCouleur) {
    // The colour travels as a signed integer with its bits unchanged: 0xFF000000 is sent as
    // -16777216, and nLitCouleurFond casts it back to 0xFF000000.
    EcritPropriete(sElement, CouleurFond, static_cast<int>(nCouleur));
}

void EcritCouleurFondInd(CTStringView sElement, int nIndice, std::uint32_t nCouleur) {
    EcritProprieteInd(sElement, nIndice, CouleurFond, static_cast<int>(nCouleur));
}

std::uint32_t nLitCouleurFond(CTStringView sElement) {
    // A failed read also gives 0, which cannot be told from the colour 0.
    return static_cast<std::uint32_t>(nLitProprieteEntier(sElement, CouleurFond));
}

std::uint32_t nLitCouleurFondInd(CTStringView sElement, int nIndice) {
    return static_cast<std::uint32_t>(nLitProprieteEntierInd(sElement, nIndice, CouleurFond));
}

bool bElementExiste(CTStringView sElement) {
    return AppelleFonction(EFonctionMoteur::ElementExiste, 0, {sElement}).nEntier() != 0;
}

CTString LitNomElement(CTStringView sElement) {
    return sLitProprieteTexte(sElement, Nom);
}

void DonneFocusElement(CTStringView sElement) {
    AppelleFonction(EFonctionMoteur::DonneFocus, 1, {sElement});
}

void MetEnEvidenceElement(CTStringView sElement) {
    AppelleFonction(EFonctionMoteur::MetEnEvidence, 0, {sElement});
}

void ExecuteTraitement(CTStringView sElement, ETraitement eTraitement) {
    // The default stands for the element's procedure code, so both values make the same call,
    // which is also the one that ExecuteProcedure makes.
    if (eTraitement == ETraitement::ParDefaut) eTraitement = ETraitement::Procedure;
    AppelleFonction(EFonctionMoteur::Traitement, 0, {sElement, static_cast<int>(eTraitement)});
}

CReponseMoteur ExecuteProcedure(CTStringView sProcedure, ArgumentsMoteur arguments) {
    return ExecuteProcedure(sProcedure, std::span(arguments));
}

// The first list names the procedure and the kind of code to run; the procedure's own arguments
// follow separately. The reply is returned so that the caller can test for success as well as read
// the result, as nQuestion does.
CReponseMoteur ExecuteProcedure(CTStringView sProcedure, std::span<const CArgumentMoteur> arguments) {
    return AppelleFonction(EFonctionMoteur::Traitement, 0, {sProcedure, static_cast<int>(ETraitement::Procedure)},
                           arguments);
}

}  // namespace vxjava

// Opens and closes the windows of the window library, and reaches what the runtime keeps for all
// of them: language, pointer, clipboard, help file.
#pragma once

#include "hostapi/windows/runtime.h"

namespace vxjava {

// Returns once the window has closed; false when it could not be opened.
bool OuvreFenetre(CTStringView sFenetre, HFenetre hParent);
bool OuvreFenetreFille(CTStringView sFenetre, HFenetre hParent);
void FermeFenetre(CTStringView sFenetre);
// These answer `HFenetre::Aucune` when no such window is open.
HFenetre nHandleFenetre(CTStringView sFenetre);
HFenetre nHandleFenetreCourante();
// The current window, else the IDE's main one.
HFenetre hFenetreActive();
CTString LitNomFenetreCourante();
void ChargeFenetreInterne(CTStringView sChamp, CTStringView sFenetreInterne);
void RedessineFenetres();

// A window shows one of its planes at a time: a wizard's pages are planes.
void ChangePlanFenetre(int nPlan);
int nLitPlanElement(CTStringView sElement);

void AfficheSablier(bool bVisible);
void DefinitTitreMessage(CTStringView sTitre);
void DefinitFichierAideMoteur(CTStringView sChemin);
void AfficheMessageMoteur(CTStringView sTexte);

// The language of the windows' own texts; 0 when it cannot be read.
int nLangueHote();
void ChangeLangueHote(int nLangue);
// The language in which the user types.
int nLangueSaisie();
void ChangeLangueSaisie(int nLangue);

int nPositionSourisX();
int nPositionSourisY();
CTString sTextePressePapiers();
CTString sTexteSansEnrichissement(CTStringView sTexteRiche);
CTString sRepertoireProfilUtilisateur();
void OuvreAdresseInternet(CTStringView sAdresse);
// The runtime's copy of a file, or of every file of a folder that a pattern ending in "\\*" names, into a folder.
// What the runtime answers is not kept.
void nAppelleHote8_183(CTStringView sSource, CTStringView sDestination);

}  // namespace vxjava

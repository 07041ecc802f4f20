/*
 * Hands a catalogue entry to a window's procedure as a row, with its index in a hidden column, and
 * reads that index back.
 */
#include "ui/android/permissions/rows.h"

#include "android/permissions/choices.h"
#include "hostapi/windows/controls.h"

namespace vxjava {

void AjouteLigneCatalogue(CTStringView sProcedure, const CChoixCatalogue& choix, size_t nEntree) {
    // nEntree must be below the catalogue's size; callers check it or loop within it.
    const stEntreeCatalogue& entree = choix.Catalogue()[nEntree];
    ExecuteProcedure(sProcedure, {entree.sNom, entree.description.sTexte(), choix.bEstNecessaire(nEntree),
                                  static_cast<int>(nEntree)});
}

CTString sColonneEntree(CTStringView sTable) {
    return sNomQualifie(sTable, u"COL_IndiceTab");
}

size_t nEntreeDeLaLigne(CTStringView sTable, int nLigne) {
    return static_cast<size_t>(nLitValeurElementIndEntier(sColonneEntree(sTable), nLigne));
}

}  // namespace vxjava

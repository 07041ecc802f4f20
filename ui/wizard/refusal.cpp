/*
 * Shows the exporter's errors before resetting them; the reverse order would leave nothing to
 * show.
 */
#include "ui/wizard/refusal.h"

#include "export/exporter.h"

namespace vxjava {

void AfficheRefus(CExportGen& exporteur) {
    exporteur.AfficheErreurs();
    OublieRefus(exporteur);
}

void OublieRefus(CExportGen& exporteur) {
    exporteur.Erreurs().Erreur().Reinitialise();
}

}  // namespace vxjava

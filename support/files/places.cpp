#include "support/files/places.h"

#include "platform/file_system.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {

CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis) {
    if (sChemin.empty()) return {};
    const CTString sComplet =
        bEstCheminRelatif(sChemin) && !sDepuis.empty() ? sJointChemin(sDepuis, sChemin) : CTString(sChemin);
    const std::string sNatif = sCheminNatif(sComplet);
    std::string sReel;
    return !sNatif.empty() && systeme::nCheminReel(sNatif, sReel) == 0 ? sDepuisUtf8(sReel) : CTString();
}

bool bEstDansLeDossier(CTStringView sDossier, CTStringView sChemin) {
    std::string sDossierReel;
    const std::string sDossierNatif = sCheminNatif(sDossier);
    stEtatFichier etat;
    if (sDossierNatif.empty() || systeme::nResoutLiens(sDossierNatif, sDossierReel) != 0 ||
        systeme::nLitEtat(sDossierReel, etat) != 0 || !etat.bRepertoire) {
        return false;
    }
    const auto bDedans = [&](CTStringView sForme) {
        const CTString sReel = sCheminReel(sForme);
        return !sReel.empty() && systeme::bEstSousDossierReel(sDossierReel, sVersUtf8(sReel));
    };
    // The system takes ".." on the real path, and a path's text once tidied takes it on the names: "lnk/../x" is
    // one place for the first and another for the second. A file may be opened by either form, so both lie inside.
    const CTString sJoint = bEstCheminRelatif(sChemin) ? sJointChemin(sDossier, sChemin) : CTString(sChemin);
    return bDedans(sJoint) && bDedans(sCheminComplet(sJoint));
}

bool bEstFichierAAutresNoms(CTStringView sChemin, CTStringView sDepuis) {
    const CTString sReel = sCheminReel(sChemin, sDepuis);
    stEtatFichier etat;
    return !sReel.empty() && systeme::nLitEtat(sVersUtf8(sReel), etat) == 0 && etat.bOrdinaire && etat.nLiens > 1;
}

}  // namespace vxjava

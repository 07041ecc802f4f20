#include "export/jdk/chosen_tools.h"

#include <algorithm>

#include "export/jdk/adaptation.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

CTString sDossierListe() {
    return sJointChemin(pGetApplicationHote()->Systeme().sGetRepertoireProfil(), u"VXJava");
}

CTString sFichierListe() {
    return sJointChemin(sDossierListe(), u"OutilsChoisis.txt");
}

CTStringArray OutilsChoisis() {
    CTString sTexte;
    CTStringArray tabOutils;
    if (!bChargeFichierTexte(sFichierListe(), sTexte)) return tabOutils;
    for (CTStringView sLigne : DecoupeLignes(sTexte)) {
        if (!sLigne.empty()) tabOutils.emplace_back(sLigne);
    }
    return tabOutils;
}

}  // namespace

bool bOutilChoisiSurCePoste(CTStringView sChemin) {
    const CTString sProgramme = sProgrammeInstalle(sChemin);
    return std::ranges::any_of(OutilsChoisis(), [&](const CTString& sChoisi) {
        return bMemeFichier(sProgrammeInstalle(sChoisi), sProgramme);
    });
}

void MemoriseOutilChoisi(CTStringView sChemin) {
    if (sChemin.empty() || bOutilChoisiSurCePoste(sChemin)) return;
    CTStringArray tabOutils = OutilsChoisis();
    tabOutils.push_back(sCheminComplet(sChemin));
    if (bCreeRepertoirePrive(sDossierListe())) bEcritFichier(sFichierListe(), sVersUtf8(sJoint(tabOutils, u"\n")));
}

}  // namespace vxjava

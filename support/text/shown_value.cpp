#include "support/text/shown_value.h"

#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/format.h"

namespace vxjava {

// The one place where every shown value is made, should a long one ever be cut for showing.
CValeurAffichee CValeurAffichee::Texte(CTStringView sTexte) {
    return CValeurAffichee(sEchappeControles(sTexte));
}

CValeurAffichee CValeurAffichee::Chemin(CTStringView sChemin, CTStringView sProjet) {
    CTString sRelatif;
    const bool bDedans = !sChemin.empty() && !sProjet.empty() && !bEstCheminRelatif(sChemin) &&
                         bEstDansLeDossier(sProjet, sChemin) && bCheminRelatif(sProjet, sChemin, sRelatif);
    return Texte(bDedans ? CTStringView(sRelatif) : sChemin);
}

}  // namespace vxjava

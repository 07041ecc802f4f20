#include "support/text/shown_value.h"

#include "support/files/path.h"
#include "support/files/project_root.h"
#include "support/text/cut_value.h"
#include "support/text/format.h"

namespace vxjava {

// The one place where every shown value is made: cut as the value came, then escaped.
CValeurAffichee CValeurAffichee::Texte(CTStringView sTexte) {
    return CValeurAffichee(sEchappeControles(sValeurCoupee(sTexte)));
}

CValeurAffichee CValeurAffichee::Jointes(std::span<const CValeurAffichee> tabValeurs, CTStringView sSeparateur) {
    CTString sTexte;
    for (const CValeurAffichee& valeur : tabValeurs) {
        if (!sTexte.empty()) sTexte += sSeparateur;
        sTexte += valeur.sTexte();
    }
    return CValeurAffichee(std::move(sTexte));
}

CValeurAffichee CValeurAffichee::Chemin(CTStringView sChemin, CTStringView sProjet) {
    CTString sRelatif;
    const bool bDedans = !sChemin.empty() && !sProjet.empty() && !bEstCheminRelatif(sChemin) &&
                         CRacineProjet::NomsDedans(sProjet, sChemin) && bCheminRelatif(sProjet, sChemin, sRelatif);
    return Texte(bDedans ? CTStringView(sRelatif) : sChemin);
}

}  // namespace vxjava

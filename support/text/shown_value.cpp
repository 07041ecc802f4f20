#include "support/text/shown_value.h"

#include <algorithm>

#include "support/files/path.h"
#include "support/files/project_root.h"
#include "support/text/cut_value.h"
#include "support/text/format.h"

namespace vxjava {

// The one place where every shown value is made: cut as the value came, then escaped.
CValeurAffichee CValeurAffichee::Texte(CTStringView sTexte) {
    return CValeurAffichee(sEchappeControles(sValeurCoupee(sTexte)));
}

CValeurAffichee CValeurAffichee::Lignes(CTStringView sTexte) {
    CTString sLignes;
    while (!sTexte.empty()) {
        const size_t nFin = std::min(sTexte.find(u'\n'), sTexte.size());
        const bool bRetour = nFin > 0 && nFin < sTexte.size() && sTexte[nFin - 1] == u'\r';
        sLignes += sEchappeControles(sValeurCoupee(sTexte.substr(0, bRetour ? nFin - 1 : nFin), kUnitesLigneMontree));
        if (nFin < sTexte.size()) sLignes += bRetour ? u"\r\n" : u"\n";
        sTexte.remove_prefix(std::min(nFin + 1, sTexte.size()));
    }
    return CValeurAffichee(std::move(sLignes));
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

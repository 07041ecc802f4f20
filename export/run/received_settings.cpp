#include "export/run/received_settings.h"

#include "support/text/format.h"

namespace vxjava {

void CValeursEcartees::Restaure() {
    for (const stEcart& ecart : m_tabEcarts) {
        if (ecart.restaure) ecart.restaure();
    }
    m_tabEcarts.clear();
}

CTString CValeursEcartees::sListe() const {
    CTString sListe;
    for (const stEcart& ecart : m_tabEcarts) {
        if (!ecart.sNom.empty()) AjouteFormate(sListe, u"\n - {0} : {1}", ecart.sNom, sEchappeControles(ecart.sValeur));
    }
    return sListe;
}

void CValeursDuRecord::Note(CTStringView sNom, CTStringView sAffichee, bool bAdmise) {
    m_Releve.Ajoute(sNom, sAffichee);
    if (!bAdmise) m_tabNonAdmises.emplace_back(sNom, sAffichee);
}

void CValeursDuRecord::Texte(CTStringView sNom, CTString& sValeur, CTStringView sAffichee, bool bAdmise,
                             CTString sRemplacement) {
    Autre(
        sNom, sAffichee, bAdmise, [&] { sValeur = sRemplacement; },
        [&sValeur, sStocke = sValeur, sRemplacement] {
            if (sValeur == sRemplacement) sValeur = sStocke;
        });
}

void CValeursDuRecord::Autre(CTStringView sNom, CTStringView sAffichee, bool bAdmise,
                             const std::function<void()>& ecarte, std::function<void()> restaure) {
    Note(sNom, sAffichee, bAdmise);
    if (bAdmise || m_eMode != EMode::Ecarte) return;
    // Before ecarte(), which may change what sAffichee shows.
    CValeursEcartees::stEcart ecart{CTString(sNom), CTString(sAffichee), std::move(restaure)};
    ecarte();
    if (m_pEcartees) m_pEcartees->Ajoute(std::move(ecart));
}

}  // namespace vxjava

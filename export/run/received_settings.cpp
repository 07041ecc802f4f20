#include "export/run/received_settings.h"

#include "support/text/format.h"

namespace vxjava {

void AjouteLigneValeur(CTString& sListe, CTStringView sNom, CTStringView sValeur) {
    AjouteFormate(sListe, u"\n - {0} : {1}", sNom, sEchappeControles(sValeur));
}

void CValeursEcartees::RemetValeursStockees() const {
    for (const stEcart& ecart : m_tabEcarts) {
        if (ecart.remet) ecart.remet();
    }
}

CTString CValeursEcartees::sListe() const {
    CTString sListe;
    for (const stEcart& ecart : m_tabEcarts) {
        if (!ecart.sNom.empty()) AjouteLigneValeur(sListe, ecart.sNom, ecart.sValeur);
    }
    return sListe;
}

CTString CValeursDuRecord::sListeNonAdmises() const {
    CTString sListe;
    for (const auto& [sNom, sValeur] : m_tabNonAdmises) AjouteLigneValeur(sListe, sNom, sValeur);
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
                             const std::function<void()>& ecarte, std::function<void()> remet) {
    Note(sNom, sAffichee, bAdmise);
    if (bAdmise || m_eMode != EMode::Ecarte) return;
    // Before ecarte(), which may change what sAffichee shows.
    CValeursEcartees::stEcart ecart{CTString(sNom), CTString(sAffichee), std::move(remet)};
    ecarte();
    if (m_pEcartees) m_pEcartees->Ajoute(std::move(ecart));
}

}  // namespace vxjava

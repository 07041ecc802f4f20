#include "export/run/received_settings.h"

#include <algorithm>

#include "export/messages.h"
#include "support/files/path.h"
#include "support/files/places.h"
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

namespace {

enum class ESorteValeur {
    Texte,  // options: digested as they are
    Outil,  // a program, which a bare name finds on the search path: a path only when it holds a folder
    Lieu,   // a file or a folder
};

struct stCleValeur {
    const CMessage* pNom;
    CTStringView sCle;
    ESorteValeur eSorte;
};

using enum ESorteValeur;
// The keys are stored in the users' confirmations: they never change.
const stCleValeur kCles[] = {
    {&msg::kValeurCompilateur, u"compiler", Outil},
    {&msg::kValeurOptionsCompilation, u"compiler.options", Texte},
    {&msg::kValeurOutilArchive, u"archiver", Outil},
    {&msg::kValeurOptionsArchive, u"archiver.options", Texte},
    {&msg::kValeurOutilExtraction, u"extractor", Outil},
    {&msg::kValeurOptionsExtraction, u"extractor.options", Texte},
    {&msg::kValeurOutilCle, u"keytool", Outil},
    {&msg::kValeurCommandeCle, u"keytool.options", Texte},
    {&msg::kValeurFichierCles, u"keystore", Lieu},
    {&msg::kValeurOutilSignature, u"signer", Outil},
    {&msg::kValeurOptionsSignature, u"signer.options", Texte},
    {&msg::kValeurSortie, u"output", Lieu},
    {&msg::kValeurRepertoireDeploiement, u"deployment", Lieu},
    {&msg::kValeurArchiveAIntegrer, u"archives", Lieu},
    {&msg::kValeurFichierAIntegrer, u"files", Lieu},
    {&msg::kValeurFichierUtilisateur, u"userFiles", Lieu},
    {&msg::kValeurIcone, u"icon", Lieu},
    {&msg::kValeurImageSplash, u"splash", Lieu},
};

const stCleValeur& Cle(const CMessage& nom) {
    const auto pCle = std::ranges::find(kCles, &nom, &stCleValeur::pNom);
    // A value without a key of its own would confirm nothing: every name has one.
    return pCle != std::end(kCles) ? *pCle : kCles[0];
}

}  // namespace

void CValeursDuRecord::Note(const CMessage& nom, CTStringView sAffichee, bool bAdmise) {
    const stCleValeur& cle = Cle(nom);
    const bool bChemin =
        !sAffichee.empty() &&
        (cle.eSorte == Lieu || (cle.eSorte == Outil && sAffichee.find_first_of(u"\\/") != sAffichee.npos));
    const CTString sReel = bChemin ? sCheminReel(sAffichee, m_sAccueil) : CTString();
    const CTString sSens = sReel.empty() ? CTString(sAffichee) : sReel;
    m_Releve.Ajoute(cle.sCle, sSens);
    // A relative path meant another place in another project.
    m_Releve.AjouteVersion1(nom(), sAffichee, !bAdmise && bChemin && bEstCheminRelatif(sAffichee));
    if (!bAdmise) m_tabNonAdmises.emplace_back(nom(), sSens);
}

void CValeursDuRecord::Texte(const CMessage& nom, CTString& sValeur, CTStringView sAffichee, bool bAdmise,
                             CTString sRemplacement) {
    Autre(
        nom, sAffichee, bAdmise, [&] { sValeur = sRemplacement; },
        [&sValeur, sStocke = sValeur, sRemplacement] {
            if (sValeur == sRemplacement) sValeur = sStocke;
        });
}

void CValeursDuRecord::Autre(const CMessage& nom, CTStringView sAffichee, bool bAdmise,
                             const std::function<void()>& ecarte, std::function<void()> remet) {
    Note(nom, sAffichee, bAdmise);
    if (bAdmise || m_eMode != EMode::Ecarte) return;
    // Before ecarte(), which may change what sAffichee shows.
    CValeursEcartees::stEcart ecart{nom(), CTString(sAffichee), std::move(remet)};
    ecarte();
    if (m_pEcartees) m_pEcartees->Ajoute(std::move(ecart));
}

}  // namespace vxjava

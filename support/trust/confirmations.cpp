#include "support/trust/confirmations.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "support/errors/error.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr CTStringView kFichier = u"VXJava/Confirmations.txt";
constexpr CTStringView kVerrou = u"VXJava/Confirmations.lock";
constexpr std::size_t kLongueurEmpreinte = 64;
// A digest of the second version starts with this; one of the first is bare. Any other line is ignored, a later
// version's included, so that an older module reads the file without taking a line for what it is not.
constexpr CTStringView kVersion2 = u"2:";
constexpr CTStringView kEntete = u"# VXJava confirmations, version 2";
constexpr unsigned kDroitsVerrou = 0600;

// Each text is preceded by its length in bytes, so that no two lists of values give the same bytes.
void AjouteTexte(std::string& sOctets, CTStringView sTexte) {
    const std::string sUtf8 = sVersUtf8(sTexte);
    sOctets += std::to_string(sUtf8.size());
    sOctets += ':';
    sOctets += sUtf8;
}

bool bEstEmpreinte(CTStringView sLigne) {
    if (sLigne.starts_with(kVersion2)) sLigne.remove_prefix(kVersion2.size());
    return sLigne.size() == kLongueurEmpreinte && std::ranges::all_of(sLigne, bEstChiffreHexa);
}

std::string sEmpreinteDe(CTStringView sSorte, const std::vector<std::pair<CTString, CTString>>& tabValeurs) {
    std::string sOctets;
    AjouteTexte(sOctets, sSorte);
    for (const auto& [sNom, sValeur] : tabValeurs) {
        AjouteTexte(sOctets, sNom);
        AjouteTexte(sOctets, sValeur);
    }
    return sSha256Hex(sOctets);
}

// The digests that the file holds; nothing when it is missing.
bool bLitEmpreintes(CTStringView sFichier, CTStringArray& tabEmpreintes, CErreurFacultative erreur) {
    tabEmpreintes.clear();
    if (!bCheminExiste(sFichier)) return true;
    CTString sTexte;
    if (!bChargeFichierTexte(sFichier, sTexte, EGenreFichier::Parametres, erreur)) return false;
    for (const CTStringView sLigne : DecoupeLignes(sTexte)) {
        if (bEstEmpreinte(sLigne)) tabEmpreintes.emplace_back(sLigne);
    }
    return true;
}

}  // namespace

std::string CValeursRestreintes::sEmpreinte() const {
    return sVersUtf8(kVersion2) + sEmpreinteDe(Concatene(kVersion2, m_sSorte), m_tabValeurs);
}

std::optional<std::string> CValeursRestreintes::EmpreinteVersion1() const {
    if (m_bVersion1Ambigue) return std::nullopt;
    return sEmpreinteDe(m_sSorte, m_tabVersion1);
}

CTString sFichierConfirmations(CTStringView sRepertoireProfil) {
    return sJointChemin(sRepertoireProfil, kFichier);
}

EConfiance eLitConfiance(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur) {
    CTStringArray tabEmpreintes;
    if (!bLitEmpreintes(sFichierConfirmations(sRepertoireProfil), tabEmpreintes, erreur)) return EConfiance::Illisible;
    const CTString sCherchee = sDepuisUtf8(sEmpreinte);
    return std::ranges::find(tabEmpreintes, sCherchee) != tabEmpreintes.end() ? EConfiance::Confirme
                                                                              : EConfiance::NonConfirme;
}

EConfiance eLitConfiance(CTStringView sRepertoireProfil, const CValeursRestreintes& valeurs,
                         CErreurFacultative erreur) {
    CTStringArray tabEmpreintes;
    if (!bLitEmpreintes(sFichierConfirmations(sRepertoireProfil), tabEmpreintes, erreur)) return EConfiance::Illisible;
    const auto bConnue = [&](const std::optional<std::string>& sEmpreinte) {
        return sEmpreinte && std::ranges::find(tabEmpreintes, sDepuisUtf8(*sEmpreinte)) != tabEmpreintes.end();
    };
    return bConnue(valeurs.sEmpreinte()) || bConnue(valeurs.EmpreinteVersion1()) ? EConfiance::Confirme
                                                                                 : EConfiance::NonConfirme;
}

bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur) {
    const CTString sFichier = sFichierConfirmations(sRepertoireProfil);
    if (!bCreeRepertoirePrive(sDossierDe(sFichier), erreur)) return false;
    // Held until the new list is in place; the system lets it go if the process dies.
    const CTString sVerrou = sJointChemin(sRepertoireProfil, kVerrou);
    CFichierSysteme verrou;
    int nCode =
        verrou.nOuvre(sCheminNatif(sVerrou), EAcces::LectureEcriture, EDisposition::OuvreToujours, kDroitsVerrou);
    if (nCode == 0) nCode = verrou.nVerrouille(EVerrou::Exclusif, 0, 0, true);
    if (!bRendCompte(erreur, nCode, sVerrou, msg::kFichierOuvertureOuCreation, sVerrou)) return false;

    CTStringArray tabEmpreintes;
    if (!bLitEmpreintes(sFichier, tabEmpreintes, erreur)) return false;
    const CTString sNouvelle = sDepuisUtf8(sEmpreinte);
    if (std::ranges::find(tabEmpreintes, sNouvelle) != tabEmpreintes.end()) return true;
    tabEmpreintes.push_back(sNouvelle);
    tabEmpreintes.insert(tabEmpreintes.begin(), CTString(kEntete));
    return bEcritFichierPrive(sFichier, sVersUtf8(sJoint(tabEmpreintes, u"\n")) + "\n", erreur);
}

}  // namespace vxjava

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

// Every line of the file as it is; none when it is missing.
bool bLitLignes(CTStringView sFichier, CTStringArray& tabLignes, CErreurFacultative erreur) {
    tabLignes.clear();
    if (!bCheminExiste(stLieu::HorsProjet(sFichier))) return true;
    CTString sTexte;
    if (!bChargeFichierTexte(stLieu::HorsProjet(sFichier), sTexte, EGenreFichier::Parametres, erreur)) return false;
    for (const CTStringView sLigne : DecoupeLignes(sTexte)) {
        if (!sLigne.empty()) tabLignes.emplace_back(sLigne);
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

std::string sEmpreinteDeTextes(std::initializer_list<CTStringView> tabTextes) {
    std::string sOctets;
    for (const CTStringView sTexte : tabTextes) AjouteTexte(sOctets, sTexte);
    return sVersUtf8(kVersion2) + sSha256Hex(sOctets);
}

CTString sFichierConfirmations(CTStringView sRepertoireProfil) {
    return sJointChemin(sRepertoireProfil, kFichier);
}

bool bLitEmpreintes(CTStringView sRepertoireProfil, std::set<std::string>& empreintes, CErreurFacultative erreur) {
    CTStringArray tabLignes;
    if (!bLitLignes(sFichierConfirmations(sRepertoireProfil), tabLignes, erreur)) return false;
    for (const CTString& sLigne : tabLignes) {
        if (bEstEmpreinte(sLigne)) empreintes.insert(sVersUtf8(sLigne));
    }
    return true;
}

EConfiance eLitConfiance(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur) {
    std::set<std::string> empreintes;
    if (!bLitEmpreintes(sRepertoireProfil, empreintes, erreur)) return EConfiance::Illisible;
    return empreintes.contains(std::string(sEmpreinte)) ? EConfiance::Confirme : EConfiance::NonConfirme;
}

bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur) {
    const CTString sFichier = sFichierConfirmations(sRepertoireProfil);
    if (!bCreeRepertoirePrive(stLieu::HorsProjet(sDossierDe(sFichier)), erreur)) return false;
    // Held until the new list is in place; the system lets it go if the process dies.
    const CTString sVerrou = sJointChemin(sRepertoireProfil, kVerrou);
    CFichierSysteme verrou;
    int nCode =
        verrou.nOuvre(sCheminNatif(sVerrou), EAcces::LectureEcriture, EDisposition::OuvreToujours, kDroitsVerrou);
    if (nCode == 0) nCode = verrou.nVerrouille(EVerrou::Exclusif, 0, 0, true);
    if (!bRendCompte(erreur, nCode, sVerrou, msg::kFichierOuvertureOuCreation, sVerrou)) return false;

    CTStringArray tabLignes;
    if (!bLitLignes(sFichier, tabLignes, erreur)) return false;
    const CTString sNouvelle = sDepuisUtf8(sEmpreinte);
    if (std::ranges::find(tabLignes, sNouvelle) != tabLignes.end()) return true;
    // Only the header is written anew; a line of another version, or a comment, stays where it was.
    std::erase(tabLignes, CTString(kEntete));
    tabLignes.insert(tabLignes.begin(), CTString(kEntete));
    tabLignes.push_back(sNouvelle);
    return bEcritFichierPrive(stLieu::HorsProjet(sFichier), sVersUtf8(sJoint(tabLignes, u"\n")) + "\n", erreur);
}

}  // namespace vxjava

#include "support/trust/confirmations.h"

#include <algorithm>

#include "platform/code_pages.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr CTStringView kFichier = u"VXJava/Confirmations.txt";
constexpr std::size_t kLongueurEmpreinte = 64;

// Each text is preceded by its length in bytes, so that no two lists of values give the same bytes.
void AjouteTexte(std::string& sOctets, CTStringView sTexte) {
    const std::string sUtf8 = sVersUtf8(sTexte);
    sOctets += std::to_string(sUtf8.size());
    sOctets += ':';
    sOctets += sUtf8;
}

bool bEstEmpreinte(CTStringView sLigne) {
    return sLigne.size() == kLongueurEmpreinte && std::ranges::all_of(sLigne, bEstChiffreHexa);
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
    std::string sOctets;
    AjouteTexte(sOctets, m_sSorte);
    for (const auto& [sNom, sValeur] : m_tabValeurs) {
        AjouteTexte(sOctets, sNom);
        AjouteTexte(sOctets, sValeur);
    }
    return sSha256Hex(sOctets);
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

bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur) {
    const CTString sFichier = sFichierConfirmations(sRepertoireProfil);
    CTStringArray tabEmpreintes;
    if (!bLitEmpreintes(sFichier, tabEmpreintes, erreur)) return false;
    const CTString sNouvelle = sDepuisUtf8(sEmpreinte);
    if (std::ranges::find(tabEmpreintes, sNouvelle) != tabEmpreintes.end()) return true;
    tabEmpreintes.push_back(sNouvelle);
    return bCreeRepertoirePrive(sDossierDe(sFichier), erreur) &&
           bEcritFichierPrive(sFichier, sVersUtf8(sJoint(tabEmpreintes, u"\n")) + "\n", erreur);
}

}  // namespace vxjava

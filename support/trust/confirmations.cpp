#include "support/trust/confirmations.h"

#include <algorithm>
#include <cerrno>

#include "platform/code_pages.h"
#include "platform/file.h"
#include "platform/file_system.h"
#include "support/errors/error.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr CTStringView kDossier = u"VXJava";
constexpr std::string_view kNomFichier = "Confirmations.txt";
constexpr std::string_view kNomVerrou = "Confirmations.lock";
constexpr std::size_t kLongueurEmpreinte = 64;
// A digest of the second version starts with this; one of the first is bare. Any other line is ignored, a later
// version's included, so that an older module reads the file without taking a line for what it is not.
constexpr CTStringView kVersion2 = u"2:";
constexpr CTStringView kEntete = u"# VXJava confirmations, version 2";
constexpr unsigned kDroitsPrives = 0600;

// Each text is preceded by its length in bytes, so that no two lists of values give the same bytes.
void AjouteTexte(std::string& sOctets, CTStringView sTexte) {
    const std::string sUtf8 = sVersUtf8(sTexte);
    sOctets += std::to_string(sUtf8.size());
    sOctets += ':';
    sOctets += sUtf8;
}

// A line as it is read: a CR that ends it is no part of it.
std::string_view sSansFinDeLigne(std::string_view sLigne) {
    return sLigne.ends_with('\r') ? sLigne.substr(0, sLigne.size() - 1) : sLigne;
}

bool bEstEmpreinte(std::string_view sLigne) {
    sLigne = sSansFinDeLigne(sLigne);
    if (sLigne.starts_with("2:")) sLigne.remove_prefix(2);
    return sLigne.size() == kLongueurEmpreinte &&
           std::ranges::all_of(sLigne, [](char c) { return bEstChiffreHexa(static_cast<unsigned char>(c)); });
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

// Every line of the file as its bytes, whatever their encoding; none when it or its folder is missing.
bool bLitLignes(CTStringView sRepertoireProfil, const CDossierSysteme* pDossier, std::vector<std::string>& tabLignes,
                CErreurFacultative erreur) {
    tabLignes.clear();
    CDossierSysteme ouvert;
    CTString sEchec;
    if (!pDossier) {
        const int nCode = nOuvreDossierPersonnel(sRepertoireProfil, kDossier, false, ouvert, sEchec);
        if (nCode == ENOENT) return true;
        if (!bRendCompte(erreur, nCode, sEchec, msg::kFichierOuverture, CValeurAffichee::Texte(sEchec))) return false;
        pDossier = &ouvert;
    }
    const CTString sFichier = sFichierConfirmations(sRepertoireProfil);
    CFichierSysteme fichier;
    stEtatFichier etat;
    std::string sOctets;
    int nCode = fichier.nOuvreDans(*pDossier, std::string(kNomFichier), EAcces::Lecture, EDisposition::OuvreExistant);
    if (nCode == ENOENT) return true;
    if (nCode == 0) nCode = nRefusNonPersonnel(fichier.nLitEtat(etat), etat);
    if (nCode == 0) nCode = fichier.nLitTout(EGenreFichier::Parametres, sOctets);
    if (!bRendCompte(erreur, nCode, sFichier, msg::kFichierLecture, CValeurAffichee::Texte(sFichier))) return false;
    for (std::size_t nDebut = 0; nDebut < sOctets.size();) {
        const std::size_t nFin = std::min(sOctets.find('\n', nDebut), sOctets.size());
        if (nFin > nDebut) tabLignes.push_back(sOctets.substr(nDebut, nFin - nDebut));
        nDebut = nFin + 1;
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
    return sJointChemin(sJointChemin(sRepertoireProfil, kDossier), sDepuisUtf8(kNomFichier));
}

bool bLitEmpreintes(CTStringView sRepertoireProfil, std::set<std::string>& empreintes, CErreurFacultative erreur) {
    std::vector<std::string> tabLignes;
    if (!bLitLignes(sRepertoireProfil, nullptr, tabLignes, erreur)) return false;
    for (const std::string& sLigne : tabLignes) {
        if (bEstEmpreinte(sLigne)) empreintes.emplace(sSansFinDeLigne(sLigne));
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
    if (!bCreeRepertoirePrive(sRepertoireProfil, kDossier, erreur)) return false;
    // A confirmation kept where it confirms nothing would be reported as made.
    CDossierSysteme dossier;
    CTString sEchec;
    const int nOuvert = nOuvreDossierPersonnel(sRepertoireProfil, kDossier, false, dossier, sEchec);
    if (!bRendCompte(erreur, nOuvert, sEchec, msg::kFichierOuverture, CValeurAffichee::Texte(sEchec))) return false;
    // Held until the new list is in place; the system lets it go if the process dies.
    const CTString sVerrou = sJointChemin(sDossierDe(sFichier), sDepuisUtf8(kNomVerrou));
    CFichierSysteme verrou;
    stEtatFichier etat;
    int nCode = verrou.nOuvreDans(dossier, std::string(kNomVerrou), EAcces::LectureEcriture,
                                  EDisposition::OuvreToujours, kDroitsPrives);
    if (nCode == 0) nCode = nRefusNonPersonnel(verrou.nLitEtat(etat), etat);
    if (nCode == 0) nCode = verrou.nVerrouille(EVerrou::Exclusif, 0, 0, true);
    if (!bRendCompte(erreur, nCode, sVerrou, msg::kFichierOuvertureOuCreation, CValeurAffichee::Texte(sVerrou)))
        return false;

    std::vector<std::string> tabLignes;
    if (!bLitLignes(sRepertoireProfil, &dossier, tabLignes, erreur)) return false;
    if (std::ranges::any_of(tabLignes,
                            [&](const std::string& sLigne) { return sSansFinDeLigne(sLigne) == sEmpreinte; }))
        return true;
    // Only the header is written anew; a line of another version, or a comment, stays where it was, byte for byte.
    const std::string sEntete = sVersUtf8(kEntete);
    std::erase_if(tabLignes, [&](const std::string& sLigne) { return sSansFinDeLigne(sLigne) == sEntete; });
    tabLignes.emplace_back(sEmpreinte);
    // The file stays readable: the oldest lines give way to the new one.
    const std::uint64_t nLimite = nLimiteLecture(EGenreFichier::Parametres);
    std::uint64_t nTaille = sEntete.size() + 1;
    for (const std::string& sLigne : tabLignes) nTaille += sLigne.size() + 1;
    std::size_t nOtees = 0;
    while (nTaille > nLimite && nOtees + 1 < tabLignes.size()) nTaille -= tabLignes[nOtees++].size() + 1;
    std::string sOctets = sEntete + '\n';
    for (std::size_t nLigne = nOtees; nLigne < tabLignes.size(); ++nLigne) sOctets.append(tabLignes[nLigne]) += '\n';
    return bRendCompte(erreur, nEcritDans(dossier, std::string(kNomFichier), sOctets, kDroitsPrives), sFichier,
                       msg::kFichierCreation, CValeurAffichee::Texte(sFichier));
}

}  // namespace vxjava

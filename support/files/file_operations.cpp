#include "support/files/file_operations.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "platform/file.h"
#include "platform/file_system.h"
#include "support/files/disk_file.h"
#include "support/files/file_error.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

std::optional<stEtatFichier> Etat(CTStringView sChemin) {
    stEtatFichier etat;
    return systeme::nLitEtat(sCheminNatif(sChemin), etat) == 0 ? std::optional(etat) : std::nullopt;
}

// Of a link itself, which a replacement replaces: what it points at is never written.
std::optional<stEtatFichier> EtatSansSuivre(CTStringView sChemin) {
    stEtatFichier etat;
    return systeme::nLitEtatSansSuivre(sCheminNatif(sChemin), etat) == 0 ? std::optional(etat) : std::nullopt;
}

// Why a file may not be replaced; 0 when it may, or when there is none.
int nRefusRemplacement(const std::optional<stEtatFichier>& etat) {
    if (!etat || etat->bLien) return 0;
    return etat->bRepertoire ? EISDIR : !etat->bOrdinaire || etat->bLectureSeule() ? EACCES : 0;
}

constexpr std::string_view kDebutProvisoire = ".vx";
constexpr std::string_view kFinProvisoire = ".tmp";

// ".vx0.tmp", ".vx1.tmp"...
bool bEstNomProvisoire(std::string_view sNom) {
    if (!sNom.starts_with(kDebutProvisoire) || !sNom.ends_with(kFinProvisoire)) return false;
    const std::string_view sNumero =
        sNom.substr(kDebutProvisoire.size(), sNom.size() - kDebutProvisoire.size() - kFinProvisoire.size());
    return !sNumero.empty() && std::ranges::all_of(sNumero, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a file put in place may replace what stands there.
enum class EPlace { Remplace, Libre };

// A file written beside the one that it is to replace, in the folder held open where that one is: whatever that
// folder's path leads to meanwhile, the file is put in place there. Unless it is put in place, it disappears.
class CFichierVoisin {
public:
    explicit CFichierVoisin(EPlace ePlace = EPlace::Remplace) : m_ePlace(ePlace) {}
    ~CFichierVoisin() {
        if (m_fichier.bEstOuvert()) m_place.dossier.nSupprimeFichier(m_sProvisoire);
    }

    // Without rights of its own, it takes those of the file that it replaces.
    int nCree(CTStringView sDestination, std::optional<unsigned> nDroits = {}) {
        if (const int nCode = nPlace(sDestination, false, m_place)) return nCode;
        stEtatFichier etat;
        const std::optional<stEtatFichier> ancien =
            m_place.dossier.nLitEtat(m_place.sNom, etat) == 0 ? std::optional(etat) : std::nullopt;
        if (ancien && m_ePlace == EPlace::Libre) return EEXIST;
        if (const int nCode = nRefusRemplacement(ancien)) return nCode;
        m_nDroits = nDroits || !ancien || ancien->bLien ? nDroits : ancien->nDroits;

        int nCode = EEXIST;
        for (int nEssai = 0; nCode == EEXIST; ++nEssai) {
            m_sProvisoire = std::string(kDebutProvisoire).append(std::to_string(nEssai)).append(kFinProvisoire);
            nCode = m_fichier.nOuvreDans(m_place.dossier, m_sProvisoire, EAcces::Ecriture, EDisposition::CreeNouveau,
                                         m_nDroits.value_or(kDroitsFichierNeuf));
        }
        // Held until the file is in place or gone: see SupprimeProvisoiresAbandonnes().
        if (nCode == 0) m_fichier.nVerrouille(EVerrou::Exclusif, 0, 0, false);
        return nCode;
    }

    int nEcrit(std::uint64_t nPosition, std::string_view sOctets) { return m_fichier.nEcrit(nPosition, sOctets); }

    int nMetEnPlace(std::optional<std::int64_t> nDate = {}) {
        // Some file systems keep neither; the content matters more.
        if (m_nDroits) m_place.dossier.nFixeDroits(m_sProvisoire, *m_nDroits);
        if (nDate) m_place.dossier.nFixeDateModification(m_sProvisoire, *nDate);
        const int nCode = CDossierSysteme::nRenomme(m_place.dossier, m_place.sNom, m_place.dossier, m_sProvisoire,
                                                    m_ePlace == EPlace::Remplace);
        if (nCode == 0) m_fichier.Ferme();
        return nCode;
    }

private:
    const EPlace m_ePlace;
    CFichierSysteme m_fichier;
    stPlace m_place;
    std::string m_sProvisoire;
    std::optional<unsigned> m_nDroits;
};

// The copy has the rights and the date of its source.
int nCopie(CTStringView sDestination, CTStringView sSource, EPlace ePlace = EPlace::Remplace) {
    constexpr size_t kTailleMorceau = 1 << 20;
    CFichierSysteme source;
    stEtatFichier etat;
    CFichierVoisin copie(ePlace);
    int nCode = systeme::nLitEtat(sCheminNatif(sSource), etat);
    if (nCode == 0) nCode = source.nOuvre(sCheminNatif(sSource), EAcces::Lecture, EDisposition::OuvreExistant);
    // The size that the file claims refuses it at once; what it really holds, as it comes.
    const std::uint64_t nLimite = nLimiteLecture(EGenreFichier::Copie);
    std::uint64_t nTaille = 0;
    if (nCode == 0) nCode = source.nLitTaille(nTaille);
    if (nCode == 0 && nTaille > nLimite) nCode = nErreurTropGrand(EGenreFichier::Copie);
    if (nCode == 0) nCode = copie.nCree(sDestination, etat.nDroits);

    std::string sMorceau;
    for (std::uint64_t nPosition = 0; nCode == 0; nPosition += sMorceau.size()) {
        if (nPosition > nLimite) return nErreurTropGrand(EGenreFichier::Copie);
        nCode = source.nLit(nPosition, std::min<std::uint64_t>(kTailleMorceau, nLimite + 1 - nPosition), sMorceau);
        if (nCode == 0 && sMorceau.empty()) return copie.nMetEnPlace(etat.nDateModification);
        if (nCode == 0) nCode = copie.nEcrit(nPosition, sMorceau);
    }
    return nCode;
}

int nDeplace(CTStringView sDestination, CTStringView sSource, EPlace ePlace = EPlace::Remplace) {
    stPlace vers, de;
    int nCode = nPlace(sDestination, false, vers);
    if (nCode == 0) nCode = nPlace(sSource, false, de);
    if (nCode == 0)
        nCode = CDossierSysteme::nRenomme(vers.dossier, vers.sNom, de.dossier, de.sNom, ePlace == EPlace::Remplace);
    if (nCode != EXDEV) return nCode;
    nCode = nCopie(sDestination, sSource, ePlace);
    return nCode == 0 ? de.dossier.nSupprimeFichier(de.sNom) : nCode;
}

bool bRendCompteTransfert(CErreurFacultative erreur, int nCode, const CMessage& message, CTStringView sDestination,
                          CTStringView sSource) {
    if (bRendCompte(erreur, nCode, sSource, message, sDestination, sSource)) return true;
    if (erreur) erreur->AjouteInfo(ETypeInfoErreur::EIT_DSTFILE, sDestination);
    return false;
}

bool bChangeDroits(CTStringView sChemin, unsigned nGardes, unsigned nAjoutes, std::uint32_t nAttributs,
                   CErreurFacultative erreur) {
    stEtatFichier etat;
    stPlace place;
    int nCode = systeme::nLitEtat(sCheminNatif(sChemin), etat);
    if (nCode == 0) nCode = nPlace(sChemin, false, place);
    if (nCode == 0) nCode = place.dossier.nFixeDroits(place.sNom, (etat.nDroits & nGardes) | nAjoutes);
    return bRendCompte(erreur, nCode, sChemin, msg::kFichierAttributs, nAttributs, sChemin);
}

bool bCreeNiveaux(CTStringView sChemin, bool bPrive, CErreurFacultative erreur) {
    if (sChemin.empty()) return false;
    // Below a guarded folder, each level is made or opened from it with no link on the way.
    if (CDossierSysteme dossier; !bPrive && bEstSousDossierGarde(sChemin)) {
        return bRendCompte(erreur, nOuvreDossier(sChemin, true, dossier), sChemin, msg::kRepertoireCreation, sChemin);
    }
    if (bRepertoireExiste(sChemin, erreur)) return true;
    for (size_t nFin = 1; nFin <= sChemin.size(); ++nFin) {
        if (nFin < sChemin.size() && !bEstSeparateur(sChemin[nFin])) continue;
        const CTStringView sNiveau = sChemin.substr(0, nFin);
        int nCode = systeme::nCreeDossier(sCheminNatif(sNiveau), bPrive);
        if (nCode != 0 && bRepertoireExiste(sNiveau)) nCode = 0;
        if (!bRendCompte(erreur, nCode, sNiveau, msg::kRepertoireCreation, sNiveau)) return false;
    }
    return true;
}

}  // namespace

bool bCheminExiste(CTStringView sChemin) {
    return Etat(sChemin).has_value();
}

bool bCheminOccupe(CTStringView sChemin) {
    return EtatSansSuivre(sChemin).has_value();
}

bool bFichierExiste(CTStringView sChemin) {
    const auto etat = Etat(sChemin);
    return etat && !etat->bRepertoire;
}

bool bRepertoireExiste(CTStringView sChemin, CErreurFacultative erreur) {
    std::uint32_t nAttributs = 0;
    return bLitAttributs(sChemin, nAttributs, erreur) && (nAttributs & kAttributRepertoire) != 0;
}

bool bEstExecutable(CTStringView sChemin) {
    return systeme::bEstExecutable(sCheminNatif(sChemin));
}

std::optional<std::uint64_t> nTailleFichier(CTStringView sChemin) {
    const auto etat = Etat(sChemin);
    return etat && etat->bOrdinaire ? std::optional(etat->nTaille) : std::nullopt;
}

std::optional<std::int64_t> nDateModification(CTStringView sChemin) {
    const auto etat = Etat(sChemin);
    return etat ? std::optional(etat->nDateModification) : std::nullopt;
}

bool bLitAttributs(CTStringView sChemin, std::uint32_t& nAttributs, CErreurFacultative erreur) {
    constexpr int kAttributsInconnus = -1;
    stEtatFichier etat;
    const int nCode = systeme::nLitEtat(sCheminNatif(sChemin), etat);
    if (!bRendCompte(erreur, nCode, sChemin, msg::kFichierAttributs, kAttributsInconnus, sChemin)) return false;
    nAttributs = (etat.bLectureSeule() ? kAttributLectureSeule : 0) | (etat.bRepertoire ? kAttributRepertoire : 0);
    if (nAttributs == 0) nAttributs = kAttributNormal;
    return true;
}

bool bFixeAttributs(CTStringView sChemin, std::uint32_t nAttributs, CErreurFacultative erreur) {
    return bChangeDroits(sChemin, ~kDroitEcriture, nAttributs & kAttributLectureSeule ? 0 : kDroitEcriture, nAttributs,
                         erreur);
}

bool bRendPrive(CTStringView sChemin, CErreurFacultative erreur) {
    return bChangeDroits(sChemin, kDroitsProprietaire, 0, kAttributNormal, erreur);
}

bool bChargeFichierBinaire(CTStringView sChemin, std::string& sOctets, EGenreFichier eGenre,
                           CErreurFacultative erreur) {
    CDiskFile fichier;
    sOctets.clear();
    const bool bLu = fichier.bOuvre(sChemin) && fichier.bLitTout(eGenre, sOctets);
    if (erreur) *erreur = fichier.erreur();
    return bLu;
}

bool bChargeFichierTexte(CTStringView sChemin, CTString& sTexte, EGenreFichier eGenre, CErreurFacultative erreur) {
    std::string sOctets;
    const bool bLu = bChargeFichierBinaire(sChemin, sOctets, eGenre, erreur);
    sTexte = bLu ? sDecodeTexte(sOctets) : u"";
    return bLu;
}

namespace {

bool bEcritFichierAvecDroits(CTStringView sChemin, std::string_view sOctets, std::optional<unsigned> nDroits,
                             CErreurFacultative erreur) {
    CFichierVoisin fichier;
    return bRendCompte(erreur, fichier.nCree(sChemin, nDroits), sChemin, msg::kFichierCreation, sChemin) &&
           bRendCompte(erreur, fichier.nEcrit(0, sOctets), sChemin, msg::kFichierEcriture, sChemin) &&
           bRendCompte(erreur, fichier.nMetEnPlace(), sChemin, msg::kFichierCreation, sChemin);
}

}  // namespace

bool bEcritFichier(CTStringView sChemin, std::string_view sOctets, CErreurFacultative erreur) {
    return bEcritFichierAvecDroits(sChemin, sOctets, std::nullopt, erreur);
}

bool bEcritFichierPrive(CTStringView sChemin, std::string_view sOctets, CErreurFacultative erreur) {
    constexpr unsigned kLectureEcritureProprietaire = 0600;
    return bEcritFichierAvecDroits(sChemin, sOctets, kLectureEcritureProprietaire, erreur);
}

bool bCopieFichier(CTStringView sDestination, CTStringView sSource, CErreurFacultative erreur) {
    return bRendCompteTransfert(erreur, nCopie(sDestination, sSource), msg::kFichierCopie, sDestination, sSource);
}

bool bDeplaceFichierRemplace(CTStringView sDestination, CTStringView sSource, CErreurFacultative erreur) {
    int nCode = 0;
    if (!bCheminExiste(sSource) || !bMemeFichier(sDestination, sSource)) {
        nCode = nRefusRemplacement(EtatSansSuivre(sDestination));
        if (nCode == 0) nCode = nDeplace(sDestination, sSource);
    }
    return bRendCompteTransfert(erreur, nCode, msg::kFichierRenommage, sDestination, sSource);
}

bool bRenommeFichier(CTStringView sDestination, CTStringView sSource, CErreurFacultative erreur) {
    const int nCode = nDeplace(sDestination, sSource, EPlace::Libre);
    return bRendCompteTransfert(erreur, nCode, msg::kFichierRenommage, sDestination, sSource);
}

bool bCreeRepertoire(CTStringView sChemin, CErreurFacultative erreur) {
    return bCreeNiveaux(sChemin, false, erreur);
}

namespace {

// Between its creation and its lock, what a live writer makes is no older than this.
bool bAssezAncienPourEtreAbandonne(const stEtatFichier& etat) {
    constexpr std::int64_t kAgeMinimalNs = 1'000'000'000;
    const std::int64_t nMaintenant =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return nMaintenant - etat.nDateModification >= kAgeMinimalNs;
}

// The file inside a folder set apart whose lock tells that its maker still runs.
constexpr std::string_view kNomVerrouAPart = ".held";
// What the system adds to the prefix of a unique folder.
constexpr std::size_t kLongueurSuffixeUnique = 6;

}  // namespace

void SupprimeProvisoiresAbandonnes(CTStringView sDossier) {
    const std::string sNatif = sCheminNatif(sDossier);
    std::vector<std::string> tabNoms;
    if (sNatif.empty() || systeme::nListeNoms(sNatif, tabNoms) != 0) return;
    for (const std::string& sNom : tabNoms) {
        if (!bEstNomProvisoire(sNom)) continue;
        const std::string sChemin = sNatif + '/' + sNom;
        stEtatFichier avant, apres;
        CFichierSysteme fichier;
        if (systeme::nLitEtatSansSuivre(sChemin, avant) != 0 || !avant.bOrdinaire ||
            !bAssezAncienPourEtreAbandonne(avant) ||
            fichier.nOuvre(sChemin, EAcces::LectureEcriture, EDisposition::OuvreExistant) != 0 ||
            fichier.nVerrouille(EVerrou::Exclusif, 0, 0, false) != 0 ||
            systeme::nLitEtatSansSuivre(sChemin, apres) != 0 || apres.identite != avant.identite) {
            continue;
        }
        systeme::nSupprimeFichier(sChemin);
    }
}

bool bCreeRepertoireNouveau(CTStringView sChemin, CErreurFacultative erreur) {
    stPlace place;
    int nCode = nPlace(sChemin, false, place);
    if (nCode == 0) nCode = place.dossier.nCreeDossier(place.sNom, false);
    return bRendCompte(erreur, nCode, sChemin, msg::kRepertoireCreation, sChemin);
}

bool bCreeRepertoirePrive(CTStringView sChemin, CErreurFacultative erreur) {
    if (!bCreeNiveaux(sChemin, true, erreur)) return false;
    const std::string sNatif = sCheminNatif(sCheminComplet(sChemin));
    stEtatFichier etat;
    int nCode = systeme::nLitEtatSansSuivre(sNatif, etat);
    if (nCode == 0) nCode = etat.bRepertoire && etat.bAMoi ? systeme::nFixeDroits(sNatif, kDroitsProprietaire) : EACCES;
    return bRendCompte(erreur, nCode, sChemin, msg::kRepertoireCreation, sChemin);
}

bool bCreeRepertoireUnique(CTStringView sPrefixe, CTString& sChemin, CErreurFacultative erreur) {
    CTString sTemporaire;
    return bRepertoireTemporaire(sTemporaire, erreur) &&
           bCreeRepertoireUniqueDans(sTemporaire, sPrefixe, sChemin, erreur);
}

bool bCreeRepertoireUniqueDans(CTStringView sParent, CTStringView sPrefixe, CTString& sChemin,
                               CErreurFacultative erreur) {
    const CTString sDebut = sJointChemin(sParent, sPrefixe);
    std::string sNatif = sCheminNatif(sDebut);
    if (!bRendCompte(erreur, systeme::nCreeDossierUnique(sNatif), sDebut, msg::kRepertoireCreation, sDebut))
        return false;
    sChemin = sDepuisUtf8(sNatif);
    return true;
}

CRepertoireAPart::~CRepertoireAPart() {
    if (!m_sChemin.empty()) bSupprimeRepertoire(m_sChemin);
}

bool CRepertoireAPart::bCree(CTStringView sParent, CTStringView sPrefixe, CErreurFacultative erreur) {
    CTString sChemin;
    if (!bCreeRepertoireUniqueDans(sParent, sPrefixe, sChemin, erreur)) return false;
    const std::string sVerrou = sCheminNatif(sChemin) + '/' + std::string(kNomVerrouAPart);
    int nCode = m_verrou.nOuvre(sVerrou, EAcces::Ecriture, EDisposition::CreeNouveau);
    if (nCode == 0) nCode = m_verrou.nVerrouille(EVerrou::Exclusif, 0, 0, false);
    if (nCode != 0) {
        m_verrou.Ferme();
        bSupprimeRepertoire(sChemin);
        return bRendCompte(erreur, nCode, sChemin, msg::kRepertoireCreation, sChemin);
    }
    m_sChemin = std::move(sChemin);
    return true;
}

void SupprimeRepertoiresAbandonnes(CTStringView sParent, CTStringView sPrefixe) {
    const std::string sNatif = sCheminNatif(sParent);
    const std::string sDebut = sVersUtf8(sPrefixe);
    std::vector<std::string> tabNoms;
    if (sNatif.empty() || systeme::nListeNoms(sNatif, tabNoms) != 0) return;
    for (const std::string& sNom : tabNoms) {
        if (!sNom.starts_with(sDebut) || sNom.size() != sDebut.size() + kLongueurSuffixeUnique) continue;
        const std::string sChemin = sNatif + '/' + sNom;
        stEtatFichier avant, apres;
        if (systeme::nLitEtatSansSuivre(sChemin, avant) != 0 || !avant.bRepertoire || avant.bLien || !avant.bAMoi ||
            !bAssezAncienPourEtreAbandonne(avant)) {
            continue;
        }
        // A maker killed before it took the lock left none.
        CFichierSysteme verrou;
        const int nOuverture =
            verrou.nOuvre(sChemin + '/' + std::string(kNomVerrouAPart), EAcces::Ecriture, EDisposition::OuvreExistant);
        if ((nOuverture != 0 && nOuverture != ENOENT) ||
            (nOuverture == 0 && verrou.nVerrouille(EVerrou::Exclusif, 0, 0, false) != 0) ||
            systeme::nLitEtatSansSuivre(sChemin, apres) != 0 || apres.identite != avant.identite) {
            continue;
        }
        bSupprimeRepertoire(sDepuisUtf8(sChemin));
    }
}

bool bRepertoireTemporaire(CTString& sChemin, CErreurFacultative erreur) {
    const CTString sDossier = sCheminComplet(sDepuisUtf8(systeme::sDossierTemporaire()));
    if (!bRendCompte(erreur, bRepertoireExiste(sDossier) ? 0 : ENOENT, sDossier, msg::kRepertoireTemporaire))
        return false;
    sChemin = sJointChemin(sDossier, u"");
    return true;
}

bool bRepertoireCourant(CTString& sChemin) {
    std::string sNatif;
    if (systeme::nLitDossierCourant(sNatif) != 0) return false;
    sChemin = sDepuisUtf8(sNatif);
    return true;
}

CTString sLienSurLeChemin(CTStringView sDossier, CTStringView sChemin) {
    const CTString sBase = sCheminComplet(sDossier);
    CTString sRelatif;
    if (!bEstDansRepertoire(sBase, sChemin) || !bCheminRelatif(sBase, sCheminComplet(sChemin), sRelatif)) return {};
    CTString sEtape = sBase;
    for (const CTStringView sNom : Decoupe(sRelatif, u"\\")) {
        if (sNom.empty() || sNom == u".") continue;
        sEtape = sJointChemin(sEtape, sNom);
        const auto etat = EtatSansSuivre(sEtape);
        if (!etat) return {};  // what is missing is made as a folder
        if (etat->bLien) return sEtape;
    }
    return {};
}

}  // namespace vxjava

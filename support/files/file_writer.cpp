// Files written whole, copied and moved: each is written beside its destination, in the folder held open where that
// one is, and put in place in one step.
#include <algorithm>
#include <cerrno>

#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/work_names.h"

namespace vxjava {
namespace {

// Why a file may not be replaced; 0 when it may, or when there is none.
int nRefusRemplacement(const std::optional<stEtatFichier>& etat) {
    if (!etat || etat->bLien) return 0;
    return etat->bRepertoire ? EISDIR : !etat->bOrdinaire || etat->bLectureSeule() ? EACCES : 0;
}

std::optional<stEtatFichier> EtatSansSuivre(const stLieu& lieu) {
    stEtatFichier etat;
    return nLitEtat(lieu, etat, false) == 0 ? std::optional(etat) : std::nullopt;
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
    int nCree(const stLieu& destination, std::optional<unsigned> nDroits = {}) {
        if (const int nCode = nPlace(destination, false, m_place)) return nCode;
        return nCreeEnPlace(nDroits);
    }

    // The same in a folder already held open.
    int nCreeDans(const CDossierSysteme& dossier, const std::string& sNom, std::optional<unsigned> nDroits) {
        if (const int nCode = m_place.dossier.nOuvreCommeAutre(dossier)) return nCode;
        m_place.sNom = sNom;
        return nCreeEnPlace(nDroits);
    }

private:
    int nCreeEnPlace(std::optional<unsigned> nDroits) {
        stEtatFichier etat;
        const std::optional<stEtatFichier> ancien =
            m_place.dossier.nLitEtat(m_place.sNom, etat) == 0 ? std::optional(etat) : std::nullopt;
        if (ancien && m_ePlace == EPlace::Libre) return EEXIST;
        if (const int nCode = nRefusRemplacement(ancien)) return nCode;
        m_nDroits = nDroits || !ancien || ancien->bLien ? nDroits : ancien->nDroits;

        int nCode = EEXIST;
        for (int nEssai = 0; nCode == EEXIST; ++nEssai) {
            m_sProvisoire = noms::sNomProvisoire(nEssai);
            nCode = m_fichier.nOuvreDans(m_place.dossier, m_sProvisoire, EAcces::Ecriture, EDisposition::CreeNouveau,
                                         m_nDroits.value_or(kDroitsFichierNeuf));
        }
        // Held until the file is in place or gone: see SupprimeProvisoiresAbandonnes().
        if (nCode == 0) m_fichier.nVerrouille(EVerrou::Exclusif, 0, 0, false);
        return nCode;
    }

public:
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

// The copy of a source already opened has its rights and its date.
template <class Cree>
int nCopieOuvert(int nCode, CFichierSysteme& fichier, CFichierVoisin& copie, Cree cree) {
    constexpr size_t kTailleMorceau = 1 << 20;
    stEtatFichier etat;
    if (nCode == 0) nCode = fichier.nLitEtat(etat);
    // The size that the file claims refuses it at once; what it really holds, as it comes.
    const std::uint64_t nLimite = nLimiteLecture(EGenreFichier::Copie);
    if (nCode == 0 && etat.nTaille > nLimite) nCode = nErreurTropGrand(EGenreFichier::Copie);
    if (nCode == 0) nCode = cree(etat.nDroits);

    std::string sMorceau;
    for (std::uint64_t nPosition = 0; nCode == 0; nPosition += sMorceau.size()) {
        if (nPosition > nLimite) return nErreurTropGrand(EGenreFichier::Copie);
        nCode = fichier.nLit(nPosition, std::min<std::uint64_t>(kTailleMorceau, nLimite + 1 - nPosition), sMorceau);
        if (nCode == 0 && sMorceau.empty()) return copie.nMetEnPlace(etat.nDateModification);
        if (nCode == 0) nCode = copie.nEcrit(nPosition, sMorceau);
    }
    return nCode;
}

int nCopie(const stLieu& destination, const stLieu& source, EPlace ePlace = EPlace::Remplace) {
    CFichierSysteme fichier;
    CFichierVoisin copie(ePlace);
    const int nCode = nOuvreFichier(source, EAcces::Lecture, EDisposition::OuvreExistant, fichier);
    return nCopieOuvert(nCode, fichier, copie, [&](unsigned nDroits) { return copie.nCree(destination, nDroits); });
}

// From one folder held open to another; across file systems, a copy then a deletion. A file of the project that has
// other names is not moved either: it stays where it is, as what is outside.
int nDeplace(const stLieu& destination, const stLieu& source, EPlace ePlace = EPlace::Remplace) {
    stPlace vers, de;
    int nCode = nPlace(destination, false, vers);
    if (nCode == 0) nCode = nPlace(source, false, de);
    if (stEtatFichier etat;
        nCode == 0 && source.pRacine && de.dossier.nLitEtat(de.sNom, etat) == 0 && etat.bOrdinaire && etat.nLiens > 1)
        nCode = kErreurHorsRacine;
    if (nCode == 0)
        nCode = CDossierSysteme::nRenomme(vers.dossier, vers.sNom, de.dossier, de.sNom, ePlace == EPlace::Remplace);
    if (nCode != EXDEV) return nCode;
    nCode = nCopie(destination, source, ePlace);
    return nCode == 0 ? de.dossier.nSupprimeFichier(de.sNom) : nCode;
}

bool bRendCompteTransfert(CErreurFacultative erreur, int nCode, const CMessage& message, CTStringView sDestination,
                          CTStringView sSource) {
    if (bRendCompte(erreur, nCode, sSource, message, CValeurAffichee::Texte(sDestination),
                    CValeurAffichee::Texte(sSource))) {
        return true;
    }
    if (erreur) erreur->AjouteInfo(ETypeInfoErreur::EIT_DSTFILE, sDestination);
    return false;
}

bool bEcritFichierAvecDroits(const stLieu& lieu, std::string_view sOctets, std::optional<unsigned> nDroits,
                             CErreurFacultative erreur) {
    CFichierVoisin fichier;
    return bRendCompte(erreur, fichier.nCree(lieu, nDroits), lieu.sChemin, msg::kFichierCreation,
                       CValeurAffichee::Texte(lieu.sChemin)) &&
           bRendCompte(erreur, fichier.nEcrit(0, sOctets), lieu.sChemin, msg::kFichierEcriture,
                       CValeurAffichee::Texte(lieu.sChemin)) &&
           bRendCompte(erreur, fichier.nMetEnPlace(), lieu.sChemin, msg::kFichierCreation,
                       CValeurAffichee::Texte(lieu.sChemin));
}

}  // namespace

bool bMemeLieu(const stLieu& premier, const stLieu& second) {
    const auto bHors = [](const stLieu& lieu) { return !lieu.pRacine && !lieu.pAdmis; };
    if (bHors(premier) && bHors(second)) return bMemeFichier(premier.sChemin, second.sChemin);
    stEtatFichier etat1, etat2;
    return nLitEtat(premier, etat1, false) == 0 && nLitEtat(second, etat2, false) == 0 &&
           etat1.identite == etat2.identite;
}

int nCopieDans(const CDossierSysteme& vers, const std::string& sVers, const CDossierSysteme& de,
               const std::string& sDe) {
    CFichierSysteme fichier;
    CFichierVoisin copie(EPlace::Libre);
    const int nCode = fichier.nOuvreDans(de, sDe, EAcces::Lecture, EDisposition::OuvreExistant);
    return nCopieOuvert(nCode, fichier, copie, [&](unsigned nDroits) { return copie.nCreeDans(vers, sVers, nDroits); });
}

int nEcritDans(const CDossierSysteme& dossier, const std::string& sNom, std::string_view sOctets, unsigned nDroits) {
    CFichierVoisin fichier;
    int nCode = fichier.nCreeDans(dossier, sNom, nDroits);
    if (nCode == 0) nCode = fichier.nEcrit(0, sOctets);
    return nCode == 0 ? fichier.nMetEnPlace() : nCode;
}

void FusionneDans(const CDossierSysteme& vers, const CDossierSysteme& de) {
    std::vector<systeme::stEntreeBrute> tabEntrees;
    if (de.nListeEntrees(tabEntrees) != 0) return;
    for (const systeme::stEntreeBrute& entree : tabEntrees) {
        const std::string& sNom = entree.sNom;
        stEtatFichier etat, present;
        if (de.nLitEtat(sNom, etat) != 0 || etat.bLien) continue;
        const bool bLibre = vers.nLitEtat(sNom, present) == ENOENT;
        int nCode = bLibre ? CDossierSysteme::nRenomme(vers, sNom, de, sNom, false) : EEXIST;
        if (nCode == 0) continue;
        if (etat.bRepertoire) {
            if (bLibre && vers.nCreeDossier(sNom, false) != 0) continue;
            if (!bLibre && (!present.bRepertoire || present.bLien)) continue;
            CDossierSysteme sousVers, sousDe;
            if (vers.nOuvreSousDossier(sNom, false, sousVers) == 0 && de.nOuvreSousDossier(sNom, false, sousDe) == 0)
                FusionneDans(sousVers, sousDe);
        } else if (bLibre && nCode == EXDEV && etat.bOrdinaire && nCopieDans(vers, sNom, de, sNom) == 0) {
            de.nSupprimeFichier(sNom);
        }
    }
}

bool bEcritFichier(const stLieu& lieu, std::string_view sOctets, CErreurFacultative erreur) {
    return bEcritFichierAvecDroits(lieu, sOctets, std::nullopt, erreur);
}

bool bEcritFichierPrive(const stLieu& lieu, std::string_view sOctets, CErreurFacultative erreur) {
    constexpr unsigned kLectureEcritureProprietaire = 0600;
    return bEcritFichierAvecDroits(lieu, sOctets, kLectureEcritureProprietaire, erreur);
}

bool bCopieFichier(const stLieu& vers, const stLieu& de, CErreurFacultative erreur) {
    return bRendCompteTransfert(erreur, nCopie(vers, de), msg::kFichierCopie, vers.sChemin, de.sChemin);
}

bool bRemplacable(const stLieu& lieu, CErreurFacultative erreur) {
    return bRendCompte(erreur, nRefusRemplacement(EtatSansSuivre(lieu)), lieu.sChemin, msg::kFichierSuppression,
                       CValeurAffichee::Texte(lieu.sChemin));
}

bool bDeplaceFichierRemplace(const stLieu& vers, const stLieu& de, CErreurFacultative erreur) {
    int nCode = 0;
    if (!bCheminExiste(de) || !bMemeLieu(vers, de)) {
        nCode = nRefusRemplacement(EtatSansSuivre(vers));
        if (nCode == 0) nCode = nDeplace(vers, de);
    }
    return bRendCompteTransfert(erreur, nCode, msg::kFichierRenommage, vers.sChemin, de.sChemin);
}

bool bRenommeFichier(const stLieu& vers, const stLieu& de, CErreurFacultative erreur) {
    const int nCode = nDeplace(vers, de, EPlace::Libre);
    return bRendCompteTransfert(erreur, nCode, msg::kFichierRenommage, vers.sChemin, de.sChemin);
}

}  // namespace vxjava

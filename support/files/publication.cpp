#include "support/files/publication.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>

#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/work_names.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kMarqueNouveau = u".new-";

// What a copy could not copy: how many entries, and why the first failed.
struct stBilanCopie {
    int nEchecs = 0;
    CXError premiere;

    void Compte(int nCode, CTStringView sVers, CTStringView sDe) {
        if (nCode == 0) return;
        if (nEchecs++ == 0)
            bRendCompte(premiere, nCode, sDe, msg::kFichierCopie, CValeurAffichee::Texte(sVers),
                        CValeurAffichee::Texte(sDe));
    }
};

// A whole tree, from one folder held open into another, empty one. Links, and what is neither a file nor a folder, are
// no work of a run's: they are left out.
void CopieArbre(const CDossierSysteme& vers, const CDossierSysteme& de, CTStringView sVers, CTStringView sDe,
                stBilanCopie& bilan) {
    std::vector<systeme::stEntreeBrute> tabEntrees;
    if (const int nCode = de.nListeEntrees(tabEntrees)) return bilan.Compte(nCode, sVers, sDe);
    for (const systeme::stEntreeBrute& entree : tabEntrees) {
        const CTString sNom = sDepuisUtf8(entree.sNom);
        const CTString sEntreeVers = sJointChemin(sVers, sNom), sEntreeDe = sJointChemin(sDe, sNom);
        stEtatFichier etat;
        if (const int nCode = de.nLitEtat(entree.sNom, etat)) {
            bilan.Compte(nCode, sEntreeVers, sEntreeDe);
        } else if (etat.bRepertoire && !etat.bLien) {
            CDossierSysteme sousVers, sousDe;
            int nCode = vers.nCreeDossier(entree.sNom, false);
            if (nCode == 0) nCode = vers.nOuvreSousDossier(entree.sNom, false, sousVers);
            if (nCode == 0) nCode = de.nOuvreSousDossier(entree.sNom, false, sousDe);
            if (nCode == 0) CopieArbre(sousVers, sousDe, sEntreeVers, sEntreeDe, bilan);
            bilan.Compte(nCode, sEntreeVers, sEntreeDe);
        } else if (etat.bOrdinaire) {
            bilan.Compte(nCopieDans(vers, entree.sNom, de, entree.sNom), sEntreeVers, sEntreeDe);
        }
    }
}

// The files of the folder of a path kept from the previous folder, carried into the new one where it holds no such
// name. They are the user's: until the new folder has taken the destination's place, Rend gives them back; those that
// it cannot stay in the new folder, and the cause says so.
struct stGardePortee {
    CDossierSysteme ancien, nouveau;
    std::vector<std::string> tabNoms;
    CTString sRelatif;  // the folder that holds them, from the destination's or the new one's

    // True when every file is back. sDans is where the new folder is then.
    bool bRend(CXError& cause, CTStringView sDestination, CTStringView sDans) {
        const CTString sAncien = sRelatif.empty() ? CTString(sDestination) : sJointChemin(sDestination, sRelatif);
        const CTString sNouveau = sRelatif.empty() ? CTString(sDans) : sJointChemin(sDans, sRelatif);
        int nEchecs = 0;
        CXError premiere;
        for (const std::string& sNom : tabNoms) {
            const int nCode = CDossierSysteme::nRenomme(ancien, sNom, nouveau, sNom, false);
            if (nCode != 0 && nEchecs++ == 0) {
                const CTString sFichier = sDepuisUtf8(sNom);
                bRendCompte(premiere, nCode, sJointChemin(sNouveau, sFichier), msg::kFichierRenommage,
                            CValeurAffichee::Texte(sJointChemin(sAncien, sFichier)),
                            CValeurAffichee::Texte(sJointChemin(sNouveau, sFichier)));
            }
        }
        tabNoms.clear();
        if (nEchecs == 0) return true;
        premiere.InsereMessage(msg::kGardeNonRendue, nEchecs, CValeurAffichee::Texte(sAncien),
                               CValeurAffichee::Texte(sNouveau));
        cause.AjouteSousErreur(std::move(premiere));
        return false;
    }
};

int nPorteGarde(const CDossierSysteme& ancien, const CDossierSysteme& nouveau, const std::string& sRelatif,
                stGardePortee& portee) {
    CDossierSysteme& gardeAncien = portee.ancien;
    CDossierSysteme& gardeNouveau = portee.nouveau;
    if (sRelatif.empty()) {
        if (const int nCode = gardeAncien.nOuvreCommeAutre(ancien)) return nCode;
    } else if (const int nCode = ancien.nOuvreSousDossier(sRelatif, false, gardeAncien)) {
        // Nothing to keep there, or what is there is reached through a link, and so lies elsewhere.
        return nCode == ENOENT || nCode == kErreurLienEnChemin || nCode == ENOTDIR ? 0 : nCode;
    }
    std::vector<systeme::stEntreeBrute> tabEntrees;
    if (const int nCode = gardeAncien.nListeEntrees(tabEntrees)) return nCode;
    if (const int nCode = sRelatif.empty() ? gardeNouveau.nOuvreCommeAutre(nouveau)
                                           : nouveau.nOuvreSousDossier(sRelatif, true, gardeNouveau))
        return nCode;
    for (const systeme::stEntreeBrute& entree : tabEntrees) {
        stEtatFichier etat, present;
        if (gardeAncien.nLitEtat(entree.sNom, etat) != 0 || (etat.bRepertoire && !etat.bLien) ||
            gardeNouveau.nLitEtat(entree.sNom, present) != ENOENT) {
            continue;
        }
        if (const int nCode = CDossierSysteme::nRenomme(gardeNouveau, entree.sNom, gardeAncien, entree.sNom, false))
            return nCode;
        portee.tabNoms.push_back(entree.sNom);
    }
    return 0;
}

// The folder of the kept path, relative to the destination, in the system's form; nothing when it lies elsewhere.
std::optional<std::string> RelatifGarde(CTStringView sDestination, CTStringView sGarde) {
    if (sGarde.empty()) return std::nullopt;
    const CTString sDossier = sCheminComplet(sDestination), sChemin = sCheminComplet(sDossierDe(sGarde));
    if (sChemin == sDossier) return std::string();
    if (!sChemin.starts_with(sDossier) || !bEstSeparateur(sChemin[sDossier.size()])) return std::nullopt;
    return sCheminNatif(CTStringView(sChemin).substr(sDossier.size() + 1));
}

}  // namespace

CTString sNomAleatoire(CTStringView sDebut, CTStringView sMarque) {
    static std::mt19937_64 generateur{std::random_device{}()};
    return Concatene(sDebut, sMarque, sHexa(generateur(), kChiffresNomAleatoire));
}

bool bEstNomAleatoire(CTStringView sNom, CTStringView sDebut, CTStringView sMarque) {
    const std::size_t nDebut = sDebut.size() + sMarque.size();
    return sNom.size() == nDebut + kChiffresNomAleatoire && sNom.starts_with(sDebut) &&
           sNom.substr(sDebut.size()).starts_with(sMarque) && std::ranges::all_of(sNom.substr(nDebut), bEstChiffreHexa);
}

bool bEstNomDePublication(CTStringView sNom, CTStringView sDestination) {
    return bEstNomAleatoire(sNom, sDestination, kMarqueNouveau);
}

EPublication ePublieRepertoire(const stPublication& publication, CXError& erreur) {
    const CTStringView sDestination = publication.destination.sChemin;
    stPlace place;
    if (!bRendCompte(erreur, nPlace(publication.destination, false, place), sDestination, msg::kRepertoireCreation,
                     CValeurAffichee::Texte(sDestination))) {
        return EPublication::Refusee;
    }
    const CDossierSysteme& parent = place.dossier;
    stEtatFichier etat;
    const int nEtat = parent.nLitEtat(place.sNom, etat);
    if (nEtat != 0 && nEtat != ENOENT) {
        bRendCompte(erreur, nEtat, sDestination, msg::kRepertoireCreation, CValeurAffichee::Texte(sDestination));
        return EPublication::Refusee;
    }
    const bool bAncien = nEtat == 0;
    if (bAncien && (etat.bLien || !etat.bRepertoire)) {
        erreur.FixeErreur(msg::kPasUnRepertoire, CValeurAffichee::Texte(sDestination));
        return EPublication::Refusee;
    }

    // The source, when it is a folder of its own.
    stPlace source;
    stEtatFichier etatSource;
    const bool bSource =
        !publication.sSource.empty() && nPlace(stLieu::HorsProjet(publication.sSource), false, source) == 0 &&
        source.dossier.nLitEtat(source.sNom, etatSource) == 0 && etatSource.bRepertoire && !etatSource.bLien;

    // Beside the destination, under a name of its own: moved there in one step where it can be, else made.
    std::string sNouveau;
    bool bDeplacee = false;
    int nCode = EEXIST;
    while (nCode == EEXIST) {
        sNouveau = sVersUtf8(sNomAleatoire(sDepuisUtf8(place.sNom), kMarqueNouveau));
        nCode = bSource ? CDossierSysteme::nRenomme(parent, sNouveau, source.dossier, source.sNom, false) : EXDEV;
        bDeplacee = nCode == 0;
        if (nCode == EXDEV) nCode = parent.nCreeDossier(sNouveau, false);
    }
    const CTString sChemNouveau = sJointChemin(sDossierDe(sDestination), sDepuisUtf8(sNouveau));
    if (!bRendCompte(erreur, nCode, sChemNouveau, msg::kRepertoireCreation, CValeurAffichee::Texte(sChemNouveau))) {
        return EPublication::Incomplete;
    }
    // Until it takes the destination's place, a failure gives the source back as it was, and the previous folder
    // what was carried from it.
    stGardePortee portee;
    const auto eAbandonne = [&](CXError&& cause, EPublication eIssue = EPublication::Incomplete) {
        const CTString sDans = bDeplacee ? CTString(publication.sSource) : sChemNouveau;
        const bool bRendue = portee.bRend(cause, sDestination, sDans);
        if (bDeplacee) {
            CDossierSysteme::nRenomme(source.dossier, source.sNom, parent, sNouveau, false);
        } else if (bRendue) {
            // A copy; what could not be given back stays with it.
            bSupprimeArbreDans(parent, sNouveau);
        }
        erreur = std::move(cause);
        return eIssue;
    };

    CDossierSysteme nouveau;
    CXError cause;
    if (nCode = parent.nOuvreSousDossier(sNouveau, false, nouveau); nCode != 0) {
        bRendCompte(cause, nCode, sChemNouveau, msg::kRepertoireCreation, CValeurAffichee::Texte(sChemNouveau));
        return eAbandonne(std::move(cause));
    }
    if (bSource && !bDeplacee) {
        CDossierSysteme de;
        stBilanCopie bilan;
        bilan.Compte(de.nOuvre(sCheminNatif(publication.sSource)), sChemNouveau, publication.sSource);
        if (de.bEstOuvert()) CopieArbre(nouveau, de, sChemNouveau, publication.sSource, bilan);
        if (bilan.nEchecs > 0) {
            bilan.premiere.InsereMessage(msg::kCopieIncomplete, bilan.nEchecs,
                                         CValeurAffichee::Texte(publication.sSource),
                                         CValeurAffichee::Texte(sChemNouveau));
            return eAbandonne(std::move(bilan.premiere));
        }
    }
    if (const auto sRelatif = RelatifGarde(sDestination, publication.sGarde); bAncien && sRelatif) {
        CDossierSysteme ancien;
        nCode = parent.nOuvreSousDossier(place.sNom, false, ancien);
        portee.sRelatif = sDepuisUtf8(*sRelatif);
        if (nCode == 0) nCode = nPorteGarde(ancien, nouveau, *sRelatif, portee);
        if (nCode != 0) {
            bRendCompte(cause, nCode, sDestination, msg::kRepertoireCreation, CValeurAffichee::Texte(sChemNouveau));
            return eAbandonne(std::move(cause));
        }
    }

    // Nothing to publish: the previous folder steps aside in one step, then goes.
    if (std::vector<systeme::stEntreeBrute> tabEntrees;
        !bSource && nouveau.nListeEntrees(tabEntrees) == 0 && tabEntrees.empty()) {
        parent.nSupprimeDossier(sNouveau);
        if (!bAncien) return EPublication::Faite;
        const std::string sEcarte = sVersUtf8(sNomAleatoire(sDepuisUtf8(place.sNom), kMarqueNouveau));
        if (!bRendCompte(erreur, CDossierSysteme::nRenomme(parent, sEcarte, parent, place.sNom, false), sDestination,
                         msg::kRepertoireSuppression, CValeurAffichee::Texte(sDestination))) {
            return EPublication::Refusee;
        }
        bSupprimeArbreDans(parent, sEcarte);
        return EPublication::Faite;
    }

    nCode = bAncien ? CDossierSysteme::nEchange(parent, place.sNom, parent, sNouveau)
                    : CDossierSysteme::nRenomme(parent, place.sNom, parent, sNouveau, false);
    if (bAncien && (nCode == EINVAL || nCode == ENOSYS)) {
        // Where names cannot be swapped, the previous folder steps aside first, and comes back if need be.
        const std::string sEcarte = sVersUtf8(sNomAleatoire(sDepuisUtf8(place.sNom), kMarqueNouveau));
        nCode = CDossierSysteme::nRenomme(parent, sEcarte, parent, place.sNom, false);
        if (nCode == 0) {
            nCode = CDossierSysteme::nRenomme(parent, place.sNom, parent, sNouveau, false);
            if (nCode != 0) CDossierSysteme::nRenomme(parent, place.sNom, parent, sEcarte, false);
            if (nCode == 0) sNouveau = sEcarte;
        }
    }
    if (nCode != 0) {
        bRendCompte(cause, nCode, sChemNouveau, msg::kFichierRenommage, CValeurAffichee::Texte(sDestination),
                    CValeurAffichee::Texte(sChemNouveau));
        return eAbandonne(std::move(cause), EPublication::Refusee);
    }
    // What is left goes: the previous folder, under the name that the new one had; then the copied source. A later
    // publication removes what cannot be removed now.
    if (bAncien) bSupprimeArbreDans(parent, sNouveau);
    if (bSource && !bDeplacee) bSupprimeArbreDans(source.dossier, source.sNom);
    erreur.Reinitialise();
    return EPublication::Faite;
}

}  // namespace vxjava

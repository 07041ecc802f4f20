// The deletions of file_operations.h. They walk by native names, so that no name found on the disk
// is ever read as a path.
#include <algorithm>
#include <cerrno>

#include "platform/file_system.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/places.h"

namespace vxjava {
namespace {

class CSuppression {
public:
    enum class ELectureSeule { Respectee, Ignoree };

    CSuppression(ELectureSeule eLectureSeule, CErreurFacultative erreur)
        : m_bForce(eLectureSeule == ELectureSeule::Ignoree), m_erreur(erreur) {}

    // Each name is removed from its folder held open (see places.h), so that a link met on the way removes nothing
    // that it leads to.
    bool bFichier(const std::string& sChemin) {
        stEtatFichier etat;
        stPlace place;
        int nCode = nPlaceNative(sChemin, false, place);
        if (nCode == 0) nCode = place.dossier.nLitEtat(place.sNom, etat);
        if (nCode == 0) nCode = etat.bLectureSeule() && !m_bForce ? EACCES : place.dossier.nSupprimeFichier(place.sNom);
        return bConstate(nCode, sChemin, msg::kFichierSuppression);
    }

    bool bDossierVide(const std::string& sChemin) {
        stPlace place;
        int nCode = nPlaceNative(sChemin, false, place);
        if (nCode == 0) nCode = place.dossier.nSupprimeDossier(place.sNom);
        return bConstate(nCode, sChemin, msg::kRepertoireSuppression);
    }

    // The folder at the top of a tree, named so that a link there is seen as one.
    std::optional<std::string> Sommet(CTStringView sChemin, stEtatFichier& etat) {
        std::string sNatif = sCheminNatif(sChemin);
        while (sNatif.size() > 1 && (sNatif.ends_with('/') || sNatif.ends_with("/."))) sNatif.pop_back();
        stEtatFichier racine;
        systeme::nLitEtat("/", racine);
        int nCode = sNatif.empty() ? EINVAL : systeme::nLitEtatSansSuivre(sNatif, etat);
        if (nCode == 0 && etat.identite == racine.identite) nCode = EPERM;
        return bConstate(nCode, sNatif, msg::kRepertoireSuppression) ? std::optional(sNatif) : std::nullopt;
    }

    bool bArbre(CTStringView sChemin) {
        stEtatFichier etat;
        const auto sSommet = Sommet(sChemin, etat);
        return sSommet && (etat.bLien ? bFichier(*sSommet) : bContenu(*sSommet, etat) && bDossierVide(*sSommet));
    }

    bool bContenu(const std::string& sDossier, const stEtatFichier& etat) {
        if (!etat.bRepertoire) return bConstate(ENOTDIR, sDossier, msg::kRepertoireSuppression);
        if (m_bForce) systeme::nFixeDroits(sDossier, etat.nDroits | kDroitsProprietaire);
        std::vector<std::string> tabNoms;
        if (!bConstate(systeme::nListeNoms(sDossier, tabNoms), sDossier, msg::kParcoursDebut)) return false;
        return std::ranges::all_of(tabNoms, [&](const std::string& sNom) { return bEntree(sDossier + '/' + sNom); });
    }

private:
    bool bEntree(const std::string& sChemin) {
        stEtatFichier etat;
        systeme::nLitEtatSansSuivre(sChemin, etat);
        return etat.bRepertoire ? bContenu(sChemin, etat) && bDossierVide(sChemin) : bFichier(sChemin);
    }

    bool bConstate(int nCode, const std::string& sNatif, const CMessage& message) {
        const CTString sChemin = sDepuisUtf8(sNatif);
        return bRendCompte(m_erreur, nCode, sChemin, message, sChemin);
    }

    bool m_bForce;
    CErreurFacultative m_erreur;
};

using enum CSuppression::ELectureSeule;

}  // namespace

bool bSupprimeFichier(CTStringView sChemin, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bFichier(sCheminNatif(sChemin));
}

bool bSupprimeFichierForce(CTStringView sChemin, CErreurFacultative erreur) {
    return CSuppression(Ignoree, erreur).bFichier(sCheminNatif(sChemin));
}

bool bSupprimeFichiersMasque(CTStringView sDossier, CTStringView sMasque, bool bRecursif, CErreurFacultative erreur) {
    if (!bRendCompte(erreur, sDossier.empty() ? EINVAL : 0, sDossier, msg::kParcoursDebut)) return false;
    const auto bSupprime = [&](const stEntreeDossier& entree) { return bSupprimeFichierForce(entree.sChemin, erreur); };
    return bParcourtDossier(sDossier, sMasque, bSupprime, EGenreEntrees::Fichiers, bRecursif);
}

bool bSupprimeRepertoireVide(CTStringView sChemin, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bDossierVide(sCheminNatif(sChemin));
}

bool bVideRepertoire(CTStringView sChemin, CErreurFacultative erreur) {
    CSuppression suppression(Respectee, erreur);
    stEtatFichier etat;
    const auto sSommet = suppression.Sommet(sChemin, etat);
    return sSommet && suppression.bContenu(*sSommet, etat);
}

bool bSupprimeContenuEtRepertoire(CTStringView sChemin, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bArbre(sChemin);
}

bool bSupprimeRepertoire(CTStringView sChemin, CErreurFacultative erreur) {
    return CSuppression(Ignoree, erreur).bArbre(sChemin);
}

}  // namespace vxjava

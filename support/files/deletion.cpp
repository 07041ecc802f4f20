// The deletions of file_operations.h. A tree is walked from folders held open, name by name: no name found on the disk
// is ever read as a path, no link is followed, and rights are changed only on the folder that was opened, so that a
// folder replaced by a link meanwhile leads the deletion nowhere.
#include <algorithm>
#include <cerrno>

#include "platform/file_system.h"
#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/files/work_names.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

class CSuppression {
public:
    enum class ELectureSeule { Respectee, Ignoree };

    CSuppression(ELectureSeule eLectureSeule, CErreurFacultative erreur)
        : m_bForce(eLectureSeule == ELectureSeule::Ignoree), m_erreur(erreur) {}

    bool bFichier(const stLieu& lieu) {
        stPlace place;
        int nCode = nPlace(lieu, false, place);
        if (nCode == 0) nCode = nFichierDans(place.dossier, place.sNom);
        return bConstate(nCode, lieu.sChemin, msg::kFichierSuppression);
    }

    bool bDossierVide(const stLieu& lieu) {
        stPlace place;
        int nCode = nPlace(lieu, false, place);
        if (nCode == 0) nCode = place.dossier.nSupprimeDossier(place.sNom);
        return bConstate(nCode, lieu.sChemin, msg::kRepertoireSuppression);
    }

    // The top of a tree, refused when it is empty or the root of the system; its folder and its name.
    bool bSommet(const stLieu& lieu, stPlace& place, stEtatFichier& etat) {
        CTString sSommet(lieu.sChemin);
        while (sSommet.size() > 1 && (sSommet.ends_with(u'/') || sSommet.ends_with(u'\\') || sSommet.ends_with(u"/.") ||
                                      sSommet.ends_with(u"\\."))) {
            sSommet.pop_back();
        }
        int nCode = sSommet.empty() ? EINVAL : nPlace(lieu.Autre(sSommet), false, place);
        if (nCode == EINVAL && !sSommet.empty()) nCode = EPERM;  // "/" has no name in a folder
        if (nCode == 0) nCode = place.dossier.nLitEtat(place.sNom, etat);
        return bConstate(nCode, lieu.sChemin, msg::kRepertoireSuppression);
    }

    bool bArbre(const stLieu& lieu) {
        stPlace place;
        stEtatFichier etat;
        if (!bSommet(lieu, place, etat)) return false;
        return bConstateEchec(nArbreDans(place.dossier, place.sNom, etat, lieu.sChemin));
    }

    bool bContenu(const stLieu& lieu) {
        stPlace place;
        stEtatFichier etat;
        if (!bSommet(lieu, place, etat)) return false;
        if (!etat.bRepertoire || etat.bLien) return bConstate(ENOTDIR, lieu.sChemin, msg::kRepertoireSuppression);
        CDossierSysteme dossier;
        const int nCode = place.dossier.nOuvreSousDossier(place.sNom, false, dossier);
        if (nCode != 0) return bConstate(nCode, lieu.sChemin, msg::kRepertoireSuppression);
        return bConstateEchec(nContenuDe(dossier, lieu.sChemin));
    }

    // The path names the entry in messages. What failed is kept, for the message that names it.
    int nArbreDans(const CDossierSysteme& parent, const std::string& sNom, const stEtatFichier& etat,
                   CTStringView sChemin) {
        if (!etat.bRepertoire || etat.bLien)
            return nEchec(nFichierDans(parent, sNom), sChemin, msg::kFichierSuppression);
        CDossierSysteme dossier;
        if (const int nCode = parent.nOuvreSousDossier(sNom, false, dossier))
            return nEchec(nCode, sChemin, msg::kRepertoireSuppression);
        if (const int nCode = nContenuDe(dossier, sChemin)) return nCode;
        return nEchec(parent.nSupprimeDossier(sNom), sChemin, msg::kRepertoireSuppression);
    }

private:
    struct stEchec {
        CTString sChemin;
        const CMessage* pMessage;
    };

    int nEchec(int nCode, CTStringView sChemin, const CMessage& message) {
        if (nCode != 0) m_echec = {CTString(sChemin), &message};
        return nCode;
    }

    // A name found on the disk is shown with its controls escaped.
    bool bConstateEchec(int nCode) {
        if (nCode == 0) return bConstate(0, {}, msg::kRepertoireSuppression);
        return bConstate(nCode, sEchappeControles(m_echec.sChemin), *m_echec.pMessage);
    }

    int nFichierDans(const CDossierSysteme& dossier, const std::string& sNom) {
        stEtatFichier etat;
        const int nCode = dossier.nLitEtat(sNom, etat);
        if (nCode != 0) return nCode;
        return !etat.bLien && etat.bLectureSeule() && !m_bForce ? EACCES : dossier.nSupprimeFichier(sNom);
    }

    // What is in the folder that was opened. Forced, the folder is first made the owner's to change, through what
    // was opened: a link put in its place meanwhile changes no rights elsewhere.
    int nContenuDe(const CDossierSysteme& dossier, CTStringView sChemin) {
        if (m_bForce) {
            stEtatFichier etat;
            if (dossier.nLitEtatOuvert(etat) == 0 && (etat.nDroits & kDroitsProprietaire) != kDroitsProprietaire)
                dossier.nFixeDroitsOuvert(etat.nDroits | kDroitsProprietaire);
        }
        std::vector<systeme::stEntreeBrute> tabEntrees;
        if (const int nCode = dossier.nListeEntrees(tabEntrees))
            return nEchec(nCode, sChemin, msg::kRepertoireSuppression);
        for (const systeme::stEntreeBrute& entree : tabEntrees) {
            const CTString sEntree = sJointChemin(sChemin, sDepuisUtf8(entree.sNom));
            stEtatFichier etat;
            int nCode = nEchec(dossier.nLitEtat(entree.sNom, etat), sEntree, msg::kFichierSuppression);
            if (nCode == 0) nCode = nArbreDans(dossier, entree.sNom, etat, sEntree);
            if (nCode != 0 && nCode != ENOENT) return nCode;
        }
        return 0;
    }

    bool bConstate(int nCode, CTStringView sChemin, const CMessage& message) {
        return bRendCompte(m_erreur, nCode, sChemin, message, CValeurAffichee::Texte(sChemin));
    }

    bool m_bForce;
    CErreurFacultative m_erreur;
    stEchec m_echec{{}, &msg::kRepertoireSuppression};
};

using enum CSuppression::ELectureSeule;

}  // namespace

bool bSupprimeArbreDans(const CDossierSysteme& parent, const std::string& sNom) {
    stEtatFichier etat;
    return parent.nLitEtat(sNom, etat) == 0 &&
           CSuppression(Ignoree, {}).nArbreDans(parent, sNom, etat, sDepuisUtf8(sNom)) == 0;
}

bool bSupprimeFichier(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bFichier(lieu);
}

bool bSupprimeFichierForce(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Ignoree, erreur).bFichier(lieu);
}

bool bSupprimeFichiersMasque(const stLieu& dossier, CTStringView sMasque, bool bRecursif, CErreurFacultative erreur) {
    if (!bRendCompte(erreur, dossier.sChemin.empty() ? EINVAL : 0, dossier.sChemin, msg::kParcoursDebut)) return false;
    const auto bSupprime = [&](const stEntreeDossier& entree) {
        return bSupprimeFichierForce(dossier.Autre(entree.sChemin), erreur);
    };
    return bParcourtDossier(dossier, sMasque, bSupprime, EGenreEntrees::Fichiers, bRecursif);
}

bool bSupprimeRepertoireVide(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bDossierVide(lieu);
}

bool bVideRepertoire(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bContenu(lieu);
}

bool bSupprimeContenuEtRepertoire(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Respectee, erreur).bArbre(lieu);
}

bool bSupprimeRepertoire(const stLieu& lieu, CErreurFacultative erreur) {
    return CSuppression(Ignoree, erreur).bArbre(lieu);
}

}  // namespace vxjava

// Folders made, folders set apart, and the folders that the system names.
#include <cerrno>
#include <vector>

#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/work_names.h"
#include "support/text/conversions.h"

namespace vxjava {

// Makes folders and answers for each failure through bRendCompte(), which gets the system code and
// the path or level to name. Below the plain creations, nOuvreDossierPersonnel() walks down from a
// profile folder one handle at a time and checks owner and rights at each level. Folders with a
// unique name are made under a given parent or the temporary folder. CRepertoireAPart adds a lock
// file to such a folder and holds it for its own lifetime; leftovers.cpp reads that lock to tell a
// live folder from an abandoned one.
bool bCreeRepertoire(const stLieu& lieu, CErreurFacultative erreur) {
    if (lieu.sChemin.empty()) return false;
    CDossierSysteme dossier;
    const int nCode = nOuvreDossier(lieu, true, dossier);
    if (nCode == 0 || lieu.pRacine) {
        return bRendCompte(erreur, nCode, lieu.sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(lieu.sChemin));
    }
    // The first level that is missing is the one that could not be made; when every level is there, though one is
    // not a folder, the whole path is named.
    CTStringView sNiveau = lieu.sChemin;
    // For \a\b\c where only \a exists, the prefixes tried are \a, then \a\b, which is missing and
    // gets named. Starting at 1 keeps a leading separator from giving an empty prefix.
    for (size_t nFin = 1; nFin <= lieu.sChemin.size(); ++nFin) {
        if (nFin < lieu.sChemin.size() && !bEstSeparateur(lieu.sChemin[nFin])) continue;
        sNiveau = lieu.sChemin.substr(0, nFin);
        if (!bCheminExiste(stLieu::HorsProjet(sNiveau))) break;
        sNiveau = lieu.sChemin;
    }
    return bRendCompte(erreur, nCode, sNiveau, msg::kRepertoireCreation, CValeurAffichee::Texte(sNiveau));
}

// Only the last name is made, inside the folder that nPlace() hands back; the first code that is
// not 0 is the one reported.
bool bCreeRepertoireNouveau(const stLieu& lieu, CErreurFacultative erreur) {
    stPlace place;
    int nCode = nPlace(lieu, false, place);
    if (nCode == 0) nCode = place.dossier.nCreeDossier(place.sNom, false);
    return bRendCompte(erreur, nCode, lieu.sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(lieu.sChemin));
}

namespace {

// Octal: 020 is writing by the group, 002 by others. Rights of 0755 give 0 and pass, 0775 give 020
// and are refused.
constexpr unsigned kEcritureGroupeEtAutres = 022;

}  // namespace

// An earlier failure is returned as it stands, before etat is looked at, since etat may then not
// have been filled.
int nRefusNonPersonnel(int nCode, const stEtatFichier& etat) {
    if (nCode != 0) return nCode;
    return etat.bAMoi && !etat.bLien && (etat.nDroits & kEcritureGroupeEtAutres) == 0 ? 0 : kErreurPasPersonnel;
}

// Returns 0, a system code or kErreurPasPersonnel. The caller's dossier is set only on success,
// while sEchec follows the walk and names the level where it stopped.
int nOuvreDossierPersonnel(CTStringView sProfil, CTStringView sSous, bool bCree, CDossierSysteme& dossier,
                           CTString& sEchec) {
    sEchec = sProfil;
    if (sProfil.empty()) return ENOENT;
    // The handle obtained here is dropped: the profile is opened again just below, so that it is
    // examined in the same way whether it was made now or was there before.
    if (bCree) {
        CDossierSysteme cree;
        if (const int nCode = nOuvreDossier(stLieu::HorsProjet(sProfil), true, cree, true)) return nCode;
    }
    CDossierSysteme niveau;
    stEtatFichier etat;
    int nCode = niveau.nOuvre(sCheminNatif(sProfil));
    if (nCode == 0) nCode = niveau.nLitEtatOuvert(etat);
    if (const int nRefus = nRefusNonPersonnel(nCode, etat)) return nRefus;
    // Level by level, each one opened beneath the one above, with no link on the way.
    const CTString sNoms = sAvecAntislashs(sSous);
    // The pieces are views into sNoms, which therefore has to outlive them. When no name is left
    // after the filter, the loop does not run and the profile itself is handed back.
    std::vector<CTStringView> tabNoms = Decoupe(sNoms, u"\\");
    std::erase_if(tabNoms, [](CTStringView sNom) { return sNom.empty() || sNom == u"."; });
    CTString sEtape(sProfil);
    for (std::size_t nNiveau = 0; nNiveau < tabNoms.size(); ++nNiveau) {
        sEtape = sJointChemin(sEtape, tabNoms[nNiveau]);
        sEchec = sEtape;
        const std::string sNatif = sVersUtf8(tabNoms[nNiveau]);
        CDossierSysteme sous;
        nCode = niveau.nOuvreSousDossier(sNatif, false, sous);
        // Creation is tried only when the name is missing; any other code goes to the refusal
        // below unchanged.
        if (nCode == ENOENT && bCree) nCode = niveau.nOuvreSousDossier(sNatif, true, sous, true);
        if (nCode == 0) nCode = sous.nLitEtatOuvert(etat);
        // The folder that is made private is made so again, once it is known to be this user's.
        if (nCode == 0 && bCree && nNiveau + 1 == tabNoms.size() && etat.bAMoi) {
            nCode = sous.nFixeDroitsOuvert(kDroitsProprietaire);
            // The state is read again because nRefusNonPersonnel() would otherwise judge the
            // rights from before the change.
            if (nCode == 0) nCode = sous.nLitEtatOuvert(etat);
        }
        if (const int nRefus = nRefusNonPersonnel(nCode, etat)) return nRefus;
        // The level just checked becomes the one from which the next name is opened, so the walk
        // does not go back through the full path.
        niveau = std::move(sous);
    }
    dossier = std::move(niveau);
    return 0;
}

bool bCreeRepertoirePrive(CTStringView sProfil, CTStringView sSous, CErreurFacultative erreur) {
    CDossierSysteme dossier;
    CTString sEchec;
    const int nCode = nOuvreDossierPersonnel(sProfil, sSous, true, dossier, sEchec);
    return bRendCompte(erreur, nCode, sEchec, msg::kRepertoireCreation, CValeurAffichee::Texte(sEchec));
}

bool bCreeRepertoireUnique(CTStringView sPrefixe, CTString& sChemin, CErreurFacultative erreur) {
    CTString sTemporaire;
    return bRepertoireTemporaire(sTemporaire, erreur) &&
           bCreeRepertoireUniqueDans(sTemporaire, sPrefixe, sChemin, erreur);
}

bool bCreeRepertoireUniqueDans(CTStringView sParent, CTStringView sPrefixe, CTString& sChemin,
                               CErreurFacultative erreur) {
    const CTString sDebut = sJointChemin(sParent, sPrefixe);
    // Goes in as the parent and the prefix, and comes back as the name of the folder made; sDebut
    // is kept apart for the message.
    std::string sNatif = sCheminNatif(sDebut);
    if (!bRendCompte(erreur, systeme::nCreeDossierUnique(sNatif), sDebut, msg::kRepertoireCreation,
                     CValeurAffichee::Texte(sDebut)))
        return false;
    sChemin = sDepuisUtf8(sNatif);
    return true;
}

// The path is stored as the last step of bCree(), so an object whose creation failed has nothing
// to remove.
CRepertoireAPart::~CRepertoireAPart() {
    if (!m_sChemin.empty()) bSupprimeRepertoire(stLieu::HorsProjet(m_sChemin));
}

bool CRepertoireAPart::bCree(CTStringView sParent, CTStringView sPrefixe, CErreurFacultative erreur) {
    CTString sChemin;
    if (!bCreeRepertoireUniqueDans(sParent, sPrefixe, sChemin, erreur)) return false;
    const std::string sVerrou = sCheminNatif(sChemin) + '/' + std::string(noms::kNomVerrouAPart);
    int nCode = m_verrou.nOuvre(sVerrou, EAcces::Ecriture, EDisposition::CreeNouveau);
    if (nCode == 0) nCode = m_verrou.nVerrouille(EVerrou::Exclusif, 0, 0, false);
    if (nCode != 0) {
        // The lock file lies inside the folder about to be removed, so it is closed first.
        m_verrou.Ferme();
        bSupprimeRepertoire(stLieu::HorsProjet(sChemin));
        return bRendCompte(erreur, nCode, sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(sChemin));
    }
    m_sChemin = std::move(sChemin);
    return true;
}

bool bRepertoireTemporaire(CTString& sChemin, CErreurFacultative erreur) {
    const CTString sDossier = sCheminComplet(sDepuisUtf8(systeme::sDossierTemporaire()));
    // The existence test gives no system code of its own, so ENOENT stands for a missing folder.
    if (!bRendCompte(erreur, bRepertoireExiste(stLieu::HorsProjet(sDossier)) ? 0 : ENOENT, sDossier,
                     msg::kRepertoireTemporaire))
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

}  // namespace vxjava

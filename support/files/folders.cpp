// Folders made, folders set apart, and the folders that the system names.
#include <cerrno>

#include "support/files/file_error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/work_names.h"
#include "support/text/conversions.h"

namespace vxjava {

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
    for (size_t nFin = 1; nFin <= lieu.sChemin.size(); ++nFin) {
        if (nFin < lieu.sChemin.size() && !bEstSeparateur(lieu.sChemin[nFin])) continue;
        sNiveau = lieu.sChemin.substr(0, nFin);
        if (!bCheminExiste(stLieu::HorsProjet(sNiveau))) break;
        sNiveau = lieu.sChemin;
    }
    return bRendCompte(erreur, nCode, sNiveau, msg::kRepertoireCreation, CValeurAffichee::Texte(sNiveau));
}

bool bCreeRepertoireNouveau(const stLieu& lieu, CErreurFacultative erreur) {
    stPlace place;
    int nCode = nPlace(lieu, false, place);
    if (nCode == 0) nCode = place.dossier.nCreeDossier(place.sNom, false);
    return bRendCompte(erreur, nCode, lieu.sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(lieu.sChemin));
}

// The folder made with its parents, then checked from its own folder held open: a link, or another user's
// folder, is refused, and the rights are set on what was opened.
bool bCreeRepertoirePrive(const stLieu& lieu, CErreurFacultative erreur) {
    if (lieu.sChemin.empty()) return false;
    CDossierSysteme cree;
    stPlace place;
    stEtatFichier etat;
    int nCode = nOuvreDossier(lieu, true, cree, true);
    if (nCode == 0) nCode = nPlace(lieu, false, place);
    if (nCode == 0) nCode = place.dossier.nLitEtat(place.sNom, etat);
    if (nCode == 0 && (!etat.bRepertoire || etat.bLien)) nCode = EACCES;
    if (nCode == 0 && !etat.bAMoi) nCode = kErreurPasPersonnel;
    CDossierSysteme dossier;
    if (nCode == 0) nCode = place.dossier.nOuvreSousDossier(place.sNom, false, dossier);
    if (nCode == 0) nCode = dossier.nFixeDroitsOuvert(kDroitsProprietaire);
    return bRendCompte(erreur, nCode, lieu.sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(lieu.sChemin));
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
    if (!bRendCompte(erreur, systeme::nCreeDossierUnique(sNatif), sDebut, msg::kRepertoireCreation,
                     CValeurAffichee::Texte(sDebut)))
        return false;
    sChemin = sDepuisUtf8(sNatif);
    return true;
}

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
        m_verrou.Ferme();
        bSupprimeRepertoire(stLieu::HorsProjet(sChemin));
        return bRendCompte(erreur, nCode, sChemin, msg::kRepertoireCreation, CValeurAffichee::Texte(sChemin));
    }
    m_sChemin = std::move(sChemin);
    return true;
}

bool bRepertoireTemporaire(CTString& sChemin, CErreurFacultative erreur) {
    const CTString sDossier = sCheminComplet(sDepuisUtf8(systeme::sDossierTemporaire()));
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

CTString sLienSurLeChemin(CTStringView sDossier, CTStringView sChemin) {
    const CTString sBase = sCheminComplet(sDossier);
    CTString sRelatif;
    if (!bEstDansRepertoire(sBase, sChemin) || !bCheminRelatif(sBase, sCheminComplet(sChemin), sRelatif)) return {};
    CTString sEtape = sBase;
    const CTString sNoms = sAvecAntislashs(sRelatif);
    for (const CTStringView sNom : Decoupe(sNoms, u"\\")) {
        if (sNom.empty() || sNom == u".") continue;
        sEtape = sJointChemin(sEtape, sNom);
        stEtatFichier etat;
        if (systeme::nLitEtatSansSuivre(sCheminNatif(sEtape), etat) != 0) return {};  // what is missing is made
        if (etat.bLien) return sEtape;
    }
    return {};
}

}  // namespace vxjava

#include "support/files/project_root.h"

#include <cerrno>

#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

std::string sNatifComplet(CTStringView sChemin) {
    return sChemin.empty() ? std::string() : sCheminNatif(sCheminComplet(sChemin));
}

// The names of a native path below a folder's, or nothing when it does not lie there.
std::optional<std::string> Relatif(const std::string& sDossier, const std::string& sNatif) {
    if (sDossier.empty() || !systeme::bEstSousDossierReel(sDossier, sNatif)) return std::nullopt;
    std::string sRelatif = sNatif.substr(std::min(sNatif.size(), sDossier.size()));
    while (sRelatif.starts_with('/')) sRelatif.erase(0, 1);
    return sRelatif;
}

// Makes the missing folders of a path outside every root, level by level as the system follows it.
int nCreeNiveaux(const std::string& sNatif, bool bPrive) {
    for (std::size_t nFin = 1; nFin <= sNatif.size(); ++nFin) {
        if (nFin < sNatif.size() && sNatif[nFin] != '/') continue;
        const std::string sNiveau = sNatif.substr(0, nFin);
        stEtatFichier etat;
        if (systeme::nLitEtat(sNiveau, etat) == 0 && etat.bRepertoire) continue;
        if (const int nCode = systeme::nCreeDossier(sNiveau, bPrive); nCode != 0 && nCode != EEXIST) return nCode;
    }
    return 0;
}

// The folder and the name of a native path, completed from the current folder.
int nDecoupe(const std::string& sNatif, std::string& sDossier, std::string& sNom) {
    std::string sComplet = sNatif;
    if (!sComplet.empty() && !sComplet.starts_with('/')) {
        std::string sCourant;
        if (const int nCode = systeme::nLitDossierCourant(sCourant)) return nCode;
        sComplet = sCourant + '/' + sComplet;
    }
    while (sComplet.size() > 1 && sComplet.ends_with('/')) sComplet.pop_back();
    const std::size_t nSeparateur = sComplet.rfind('/');
    if (sComplet.empty() || nSeparateur == std::string::npos || nSeparateur + 1 == sComplet.size()) return EINVAL;
    sNom = sComplet.substr(nSeparateur + 1);
    sDossier = nSeparateur == 0 ? std::string("/") : sComplet.substr(0, nSeparateur);
    return 0;
}

}  // namespace

int CRacineProjet::nOuvre(CTStringView sDossier) {
    Ferme();
    const std::string sNatif = sNatifComplet(sDossier);
    std::string sReel;
    if (sNatif.empty()) return ENOENT;
    if (const int nCode = systeme::nCheminReel(sNatif, sReel)) return nCode;
    // Opened by its real path, with no link on the way: what the root holds is the folder that the decision about
    // inside and outside means.
    CDossierSysteme racine;
    if (const int nCode = racine.nOuvre("/")) return nCode;
    if (const int nCode = racine.nOuvreSousDossier(sReel, false, m_dossier)) return nCode;
    m_sChemin = sDepuisUtf8(sNatif);
    m_sNatif = sNatif;
    m_sReel = std::move(sReel);
    return 0;
}

void CRacineProjet::Ferme() {
    m_dossier = {};
    m_sChemin.clear();
    m_sNatif.clear();
    m_sReel.clear();
    m_bRefuseAutresNoms = false;
}

bool CRacineProjet::bContient(CTStringView sChemin, std::string* psRelatif) const {
    if (!bEstOuverte()) return false;
    const std::string sNatif = sNatifComplet(sChemin);
    std::optional<std::string> relatif = Relatif(m_sNatif, sNatif);
    if (!relatif) relatif = Relatif(m_sReel, sNatif);
    if (!relatif) return false;
    if (psRelatif) *psRelatif = std::move(*relatif);
    return true;
}

int CRacineProjet::nOuvreDossier(CTStringView sChemin, bool bCree, CDossierSysteme& dossier, bool bPrive) const {
    std::string sRelatif;
    if (!bEstOuverte()) return EBADF;
    if (!sChemin.empty() && !bContient(sChemin, &sRelatif)) return kErreurHorsRacine;
    return m_dossier.nOuvreSousDossier(sRelatif, bCree, dossier, bPrive);
}

int CRacineProjet::nPlace(CTStringView sChemin, bool bCreeDossiers, stPlace& place) const {
    std::string sRelatif;
    if (!bEstOuverte()) return EBADF;
    if (!bContient(sChemin, &sRelatif)) return kErreurHorsRacine;
    const std::size_t nSeparateur = sRelatif.rfind('/');
    place.sNom = nSeparateur == std::string::npos ? sRelatif : sRelatif.substr(nSeparateur + 1);
    if (!systeme::bEstNomSimple(place.sNom)) return EINVAL;
    return m_dossier.nOuvreSousDossier(
        nSeparateur == std::string::npos ? std::string() : sRelatif.substr(0, nSeparateur), bCreeDossiers,
        place.dossier);
}

int CRacineProjet::nVerifieLiens(const stEtatFichier& etat) const {
    return m_bRefuseAutresNoms && etat.bOrdinaire && etat.nLiens > 1 ? kErreurHorsRacine : 0;
}

int CRacineProjet::nOuvreFichier(CTStringView sChemin, EAcces eAcces, EDisposition eDisposition,
                                 CFichierSysteme& fichier, unsigned nDroitsCreation) const {
    stPlace place;
    if (const int nCode = nPlace(sChemin, false, place)) return nCode;
    if (const int nCode = fichier.nOuvreDans(place.dossier, place.sNom, eAcces, eDisposition, nDroitsCreation)) {
        // The link itself is said to stand on the way.
        stEtatFichier etat;
        if (nCode == ELOOP && place.dossier.nLitEtat(place.sNom, etat) == 0 && etat.bLien) return kErreurLienEnChemin;
        return nCode;
    }
    stEtatFichier etat;
    int nCode = fichier.nLitEtat(etat);
    if (nCode == 0) nCode = nVerifieLiens(etat);
    if (nCode != 0) fichier.Ferme();
    return nCode;
}

bool CRacineProjet::bAtteint(CTStringView sChemin) const {
    stPlace place;
    stEtatFichier etat;
    if (nPlace(sChemin, false, place) != 0) return false;
    const int nCode = place.dossier.nLitEtat(place.sNom, etat);
    // What is not there yet is reached where it will be made.
    if (nCode == ENOENT) return true;
    return nCode == 0 && !etat.bLien && nVerifieLiens(etat) == 0;
}

int nPlace(const stLieu& lieu, bool bCreeDossiers, stPlace& place) {
    if (lieu.pRacine) return lieu.pRacine->nPlace(lieu.sChemin, bCreeDossiers, place);
    std::string sDossier;
    if (lieu.sChemin.empty()) return EINVAL;
    if (const int nCode = nDecoupe(sNatifComplet(lieu.sChemin), sDossier, place.sNom)) return nCode;
    if (bCreeDossiers) {
        if (const int nCode = nCreeNiveaux(sDossier, false)) return nCode;
    }
    return place.dossier.nOuvre(sDossier);
}

int nOuvreDossier(const stLieu& lieu, bool bCree, CDossierSysteme& dossier, bool bPrive) {
    if (lieu.pRacine) return lieu.pRacine->nOuvreDossier(lieu.sChemin, bCree, dossier, bPrive);
    const std::string sNatif = sNatifComplet(lieu.sChemin);
    if (sNatif.empty()) return ENOENT;
    if (bCree) {
        if (const int nCode = nCreeNiveaux(sNatif, bPrive)) return nCode;
    }
    return dossier.nOuvre(sNatif);
}

int nOuvreFichier(const stLieu& lieu, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                  unsigned nDroitsCreation) {
    if (lieu.pRacine) return lieu.pRacine->nOuvreFichier(lieu.sChemin, eAcces, eDisposition, fichier, nDroitsCreation);
    const std::string sNatif = sCheminNatif(lieu.sChemin);
    if (sNatif.empty()) return ENOENT;
    return fichier.nOuvre(sNatif, eAcces, eDisposition, nDroitsCreation);
}

int nLitEtat(const stLieu& lieu, stEtatFichier& etat, bool bSuit) {
    if (!lieu.pRacine) {
        const std::string sNatif = sCheminNatif(lieu.sChemin);
        if (sNatif.empty()) return ENOENT;
        return bSuit ? systeme::nLitEtat(sNatif, etat) : systeme::nLitEtatSansSuivre(sNatif, etat);
    }
    // Below a root, nothing is followed: a link there leads nowhere.
    stPlace place;
    std::string sRelatif;
    if (!lieu.pRacine->bContient(lieu.sChemin, &sRelatif)) return kErreurHorsRacine;
    if (sRelatif.empty()) {
        CDossierSysteme dossier;
        const int nCode = lieu.pRacine->nOuvreDossier({}, false, dossier);
        return nCode == 0 ? dossier.nLitEtatOuvert(etat) : nCode;
    }
    if (const int nCode = lieu.pRacine->nPlace(lieu.sChemin, false, place)) return nCode;
    if (const int nCode = place.dossier.nLitEtat(place.sNom, etat)) return nCode;
    return bSuit && etat.bLien ? ELOOP : 0;
}

}  // namespace vxjava

/*
 * Opens folders and files through folders held open, so that a path is not followed afresh from
 * its text at each use. CRacineProjet holds the project's folder and decides which names lie below
 * it; CLieuAdmis holds one thing outside it, by its parent folder, its name and, where it was
 * opened, its own handle. A stLieu says which of these a path belongs to, if any, and the free
 * functions at the end dispatch on it: the admitted place first, then the root, then the plain
 * path. CRacineProjet::nOuvre and CLieuAdmis::nAdmet must succeed before the other methods have
 * anything to work from. Errors are returned as codes, with 0 for success.
 */
#include "support/files/project_root.h"

#include <cerrno>

#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

// The tidied form, with "." and ".." resolved on the text. Where the system has to resolve ".."
// itself, the code calls sCheminNatif directly instead.
std::string sNatifComplet(CTStringView sChemin) {
    return sChemin.empty() ? std::string() : sCheminNatif(sCheminComplet(sChemin));
}

// The names of a native path below a folder's, or nothing when it does not lie there.
std::optional<std::string> Relatif(const std::string& sDossier, const std::string& sNatif) {
    // An empty result is a success and means the folder itself; only nullopt means outside. "/p"
    // and "/p/a/b" give "a/b".
    if (sDossier.empty() || !systeme::bEstSousDossierReel(sDossier, sNatif)) return std::nullopt;
    std::string sRelatif = sNatif.substr(std::min(sNatif.size(), sDossier.size()));
    while (sRelatif.starts_with('/')) sRelatif.erase(0, 1);
    return sRelatif;
}

// Makes the missing folders of a path outside every root, level by level as the system follows it.
int nCreeNiveaux(const std::string& sNatif, bool bPrive) {
    // Starting at 1 skips the leading "/", which would give an empty level. "/a/b" is handled as
    // "/a", then "/a/b"; if the second fails, the first remains.
    for (std::size_t nFin = 1; nFin <= sNatif.size(); ++nFin) {
        if (nFin < sNatif.size() && sNatif[nFin] != '/') continue;
        const std::string sNiveau = sNatif.substr(0, nFin);
        stEtatFichier etat;
        if (systeme::nLitEtat(sNiveau, etat) == 0 && etat.bRepertoire) continue;
        // EEXIST is accepted because another process may make the folder between the two calls. If
        // something else than a folder stands there, the next level or the caller's opening
        // reports it.
        if (const int nCode = systeme::nCreeDossier(sNiveau, bPrive); nCode != 0 && nCode != EEXIST) return nCode;
    }
    return 0;
}

// The folder and the name of a native path, completed from the current folder.
int nDecoupe(const std::string& sNatif, std::string& sDossier, std::string& sNom) {
    // "/a/b/" gives "/a" and "b", and "/b" gives "/" and "b". "/" has no name to split off and
    // gives EINVAL, as does an empty path; both outputs are then left as they were.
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

// The names of a path below a folder's real path, by the path's own real path.
std::optional<std::string> NomsReels(const std::string& sDossierReel, CTStringView sComplet) {
    // As it is written: the system takes its ".." on the real path.
    const std::string sNatif = sCheminNatif(sComplet);
    std::string sReel;
    if (sNatif.empty() || systeme::nCheminReel(sNatif, sReel) != 0) return std::nullopt;
    return Relatif(sDossierReel, sReel);
}

// The folder and the name of names below a folder held open.
int nPlaceSous(const CDossierSysteme& dossier, const std::string& sNoms, bool bCreeDossiers, stPlace& place) {
    // For "a/b/f" the folder "a/b" is opened and "f" is only named, so the caller decides how to
    // treat what stands there. The name is checked first, so a refused one makes no folders even
    // with bCreeDossiers.
    const std::size_t nSeparateur = sNoms.rfind('/');
    place.sNom = nSeparateur == std::string::npos ? sNoms : sNoms.substr(nSeparateur + 1);
    if (!systeme::bEstNomSimple(place.sNom)) return EINVAL;
    return dossier.nOuvreSousDossier(nSeparateur == std::string::npos ? std::string() : sNoms.substr(0, nSeparateur),
                                     bCreeDossiers, place.dossier);
}

// The state of what stands at a name of a folder held open, a link there leading nowhere.
int nLitEtatDans(const CDossierSysteme& dossier, const std::string& sNom, stEtatFichier& etat, bool bSuit) {
    // The state read is that of the name itself. A caller that wants links followed gets ELOOP for
    // a link, and one that does not gets the link's own state.
    if (const int nCode = dossier.nLitEtat(sNom, etat)) return nCode;
    return bSuit && etat.bLien ? ELOOP : 0;
}

int nOuvreFichierDans(const stPlace& place, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                      unsigned nDroitsCreation) {
    if (const int nCode = fichier.nOuvreDans(place.dossier, place.sNom, eAcces, eDisposition, nDroitsCreation)) {
        // The link itself is said to stand on the way.
        stEtatFichier etat;
        // ELOOP alone does not say where the link is. Only when the last name proves to be a link
        // does the code become kErreurLienEnChemin; in other cases the system's code is passed on.
        if (nCode == ELOOP && place.dossier.nLitEtat(place.sNom, etat) == 0 && etat.bLien) return kErreurLienEnChemin;
        return nCode;
    }
    return 0;
}

// Restricted to ordinary files because a folder commonly counts more than one link without having
// a second name.
bool bAAutresNoms(const stEtatFichier& etat) {
    return etat.bOrdinaire && etat.nLiens > 1;
}

}  // namespace

// The old root is closed first, and the texts are set only after the folder is open, so a failure
// leaves them empty. Two forms are kept because a project may be named through a link: with
// "/home/p" leading to "/data/p", m_sNatif holds the first and m_sReel the second, and Noms
// accepts paths written under either.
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
}

std::optional<std::string> CRacineProjet::Dedans(CTStringView sChemin) const {
    if (!bEstOuverte() || sChemin.empty()) return std::nullopt;
    // Joined as text: a path that is tidied loses its "..".
    const CTString sComplet = bEstCheminRelatif(sChemin) ? m_sChemin + u'/' + CTString(sChemin) : CTString(sChemin);
    // The system takes ".." on the real path, and a path's text once tidied takes it on the names: "lnk/../x" is
    // one place for the first and another for the second. A tool may be given either form, so both lie inside.
    std::optional<std::string> noms = NomsReels(m_sReel, sComplet);
    // With the root "/p" and "lnk" leading to "/q/r", "lnk/../x" is "/q/x" for the system and
    // "/p/x" once tidied, so it is refused. The names returned are those of the form as written.
    if (!noms || !NomsReels(m_sReel, sCheminComplet(sComplet))) return std::nullopt;
    if (noms->empty()) return noms;
    // What stands there now, reached beneath the root: a link or another name of a file is not inside.
    stPlace place;
    stEtatFichier etat;
    // No folder is created here: asking whether a path lies inside must not change the disk.
    const int nCode = nPlaceSous(m_dossier, *noms, false, place);
    if (nCode == ENOENT) return noms;  // made later, where the names lead
    if (nCode != 0) return std::nullopt;
    const int nEtat = place.dossier.nLitEtat(place.sNom, etat);
    // Nothing stands at the name yet, or the name is too long for anything to stand there. The
    // names are still inside, and a later use meets the error itself.
    if (nEtat == ENOENT || nEtat == ENAMETOOLONG) return noms;
    // A second hard link may lie outside the root, and the real path cannot show it; only the link
    // count does. A state that cannot be read is refused too.
    if (nEtat != 0 || etat.bLien || bAAutresNoms(etat)) return std::nullopt;
    return noms;
}

// Works for a folder given by the caller and uses nothing of the opened root. Unlike Dedans, it
// does not look at what stands at the path, so a link count above 1 is not noticed here.
std::optional<std::string> CRacineProjet::NomsDedans(CTStringView sDossier, CTStringView sChemin) {
    std::string sDossierReel;
    const std::string sDossierNatif = sNatifComplet(sDossier);
    stEtatFichier etat;
    if (sDossierNatif.empty() || systeme::nCheminReel(sDossierNatif, sDossierReel) != 0 ||
        systeme::nLitEtat(sDossierReel, etat) != 0 || !etat.bRepertoire)
        return std::nullopt;
    return NomsReels(sDossierReel,
                     bEstCheminRelatif(sChemin) ? CTString(sDossier) + u'/' + CTString(sChemin) : CTString(sChemin));
}

std::optional<std::string> CRacineProjet::Noms(CTStringView sChemin) const {
    if (!bEstOuverte() || sChemin.empty()) return std::nullopt;
    const std::string sNatif = sNatifComplet(sChemin);
    // The path is compared with the root as it was named, then with the root's real path. Its own
    // real path is resolved only when both fail, as for a path that enters the project through
    // another link.
    std::optional<std::string> noms = Relatif(m_sNatif, sNatif);
    if (!noms) noms = Relatif(m_sReel, sNatif);
    return noms ? noms : NomsReels(m_sReel, sChemin);
}

int CRacineProjet::nOuvreDossier(const std::string& sNoms, bool bCree, CDossierSysteme& dossier, bool bPrive) const {
    if (!bEstOuverte()) return EBADF;
    return m_dossier.nOuvreSousDossier(sNoms, bCree, dossier, bPrive);
}

int CRacineProjet::nPlace(const std::string& sNoms, bool bCreeDossiers, stPlace& place) const {
    if (!bEstOuverte()) return EBADF;
    return nPlaceSous(m_dossier, sNoms, bCreeDossiers, place);
}

int CRacineProjet::nOuvreFichier(const std::string& sNoms, EAcces eAcces, EDisposition eDisposition,
                                 CFichierSysteme& fichier, unsigned nDroitsCreation) const {
    stPlace place;
    if (const int nCode = nPlace(sNoms, false, place)) return nCode;
    if (const int nCode = nOuvreFichierDans(place, eAcces, eDisposition, fichier, nDroitsCreation)) return nCode;
    stEtatFichier etat;
    // The state comes from the opened file and not from its name, so the link count belongs to
    // exactly what the caller would use. On an error the file is closed, and the caller never
    // receives an open one with a failing code.
    int nCode = fichier.nLitEtat(etat);
    if (nCode == 0 && bAAutresNoms(etat)) nCode = kErreurHorsRacine;
    if (nCode != 0) fichier.Ferme();
    return nCode;
}

// Success leaves one of three states: m_dossier open, m_fichier open, or neither. Neither means
// that nothing stands at the name yet, or that a file there is going to be written; the parent and
// the name are then all that later calls have.
int CLieuAdmis::nAdmet(CTStringView sChemin, bool bEcrit) {
    Oublie();
    std::string sDossier;
    if (const int nCode = nDecoupe(sNatifComplet(sChemin), sDossier, m_sNom)) return nCode;
    if (const int nCode = m_parent.nOuvre(sDossier)) return nCode;
    // Asked of the open folder and not of the path, so the text names the folder really held, even
    // if a link on the path was turned after the opening.
    if (const int nCode = systeme::nCheminReelOuvert(m_parent.nDescripteur(), m_sReel)) return nCode;
    // A parent that is "/" already ends with the separator; without the test "/f" would become
    // "//f".
    m_sReel.append(m_sReel.ends_with('/') ? "" : "/").append(m_sNom);
    stEtatFichier etat;
    if (const int nCode = m_parent.nLitEtat(m_sNom, etat)) return nCode == ENOENT ? 0 : nCode;
    if (etat.bLien) return kErreurLienEnChemin;
    if (bEcrit && !etat.bRepertoire) return 0;
    int nCode = etat.bRepertoire ? m_parent.nOuvreSousDossier(m_sNom, false, m_dossier)
                                 : m_fichier.nOuvreDans(m_parent, m_sNom, EAcces::Lecture, EDisposition::OuvreExistant);
    // Taken from the open handle, so m_etat.identite is that of the thing held.
    // CLieuAdmis::nOuvreFichier compares against it later.
    if (nCode == 0) nCode = m_dossier.bEstOuvert() ? m_dossier.nLitEtatOuvert(m_etat) : m_fichier.nLitEtat(m_etat);
    if (nCode != 0) Oublie();
    return nCode;
}

void CLieuAdmis::Oublie() {
    m_parent = {};
    m_sNom.clear();
    m_sReel.clear();
    m_fichier.Ferme();
    m_dossier = {};
    m_etat = {};
}

// An empty sSous means the admitted thing itself, given as its name in the parent. The caller gets
// a handle of its own on that folder, apart from the one kept here.
int CLieuAdmis::nPlace(const std::string& sSous, bool bCreeDossiers, stPlace& place) const {
    if (sSous.empty()) {
        place.sNom = m_sNom;
        return place.dossier.nOuvreCommeAutre(m_parent);
    }
    if (m_fichier.bEstOuvert()) return ENOTDIR;
    if (m_dossier.bEstOuvert()) return nPlaceSous(m_dossier, sSous, bCreeDossiers, place);
    // Nothing was open at the name when it was admitted, but a folder may have been made there
    // since, so the way goes from the parent through m_sNom.
    return nPlaceSous(m_parent, m_sNom + '/' + sSous, bCreeDossiers, place);
}

int CLieuAdmis::nOuvreDossier(const std::string& sSous, bool bCree, CDossierSysteme& dossier, bool bPrive) const {
    if (m_fichier.bEstOuvert()) return ENOTDIR;
    if (m_dossier.bEstOuvert()) {
        return sSous.empty() ? dossier.nOuvreCommeAutre(m_dossier)
                             : m_dossier.nOuvreSousDossier(sSous, bCree, dossier, bPrive);
    }
    // An empty name means that nothing has been admitted, or that it was forgotten by Oublie.
    if (m_sNom.empty()) return EBADF;
    return m_parent.nOuvreSousDossier(sSous.empty() ? m_sNom : m_sNom + '/' + sSous, bCree, dossier, bPrive);
}

int CLieuAdmis::nOuvreFichier(const std::string& sSous, EAcces eAcces, EDisposition eDisposition,
                              CFichierSysteme& fichier, unsigned nDroitsCreation) const {
    // Reading goes to the file opened at admission, so another file put under the same name since
    // then is not what the caller reads.
    if (sSous.empty() && m_fichier.bEstOuvert() && eAcces == EAcces::Lecture)
        return fichier.nOuvreCommeAutre(m_fichier);
    stPlace place;
    if (const int nCode = nPlace(sSous, false, place)) return nCode;
    if (const int nCode = nOuvreFichierDans(place, eAcces, eDisposition, fichier, nDroitsCreation)) return nCode;
    // The admitted file itself is written only as what was opened.
    stEtatFichier etat;
    int nCode = fichier.nLitEtat(etat);
    // For access other than reading, the file is opened again by its name, which may lead
    // elsewhere by now; a different identity is refused. The test needs a file held since
    // admission: for a place admitted as missing or to be written, there is no identity to compare
    // with.
    if (nCode == 0 && sSous.empty() && m_fichier.bEstOuvert() && etat.identite != m_etat.identite)
        nCode = kErreurHorsRacine;
    if (nCode != 0) fichier.Ferme();
    return nCode;
}

int CLieuAdmis::nLitEtat(const std::string& sSous, stEtatFichier& etat, bool bSuit) const {
    if (sSous.empty()) {
        // What is held open answers for itself. The name is looked up only when nothing is held,
        // and only there does bSuit matter.
        if (m_fichier.bEstOuvert()) return m_fichier.nLitEtat(etat);
        if (m_dossier.bEstOuvert()) return m_dossier.nLitEtatOuvert(etat);
        return m_sNom.empty() ? EBADF : nLitEtatDans(m_parent, m_sNom, etat, bSuit);
    }
    stPlace place;
    if (const int nCode = nPlace(sSous, false, place)) return nCode;
    return nLitEtatDans(place.dossier, place.sNom, etat, bSuit);
}

// Gives the place of another path with the same owner as this one. With the names "d/f" for
// "/p/lnk", the path "/p/lnk/x" gets "d/f/x", so the link is not followed again. A path that is
// not below this one gets no names: under a root they are worked out from its text at use.
stLieu stLieu::Autre(CTStringView sAutre) const {
    // Below what a decision found, the names follow from there.
    std::optional<std::string> sSous;
    if (sNoms) {
        const std::string sDe = sNatifComplet(sChemin), sVers = sNatifComplet(sAutre);
        if (sVers == sDe)
            sSous = *sNoms;
        else if (sVers.size() > sDe.size() && sVers.starts_with(sDe) && sVers[sDe.size()] == '/')
            sSous = sNoms->empty() ? sVers.substr(sDe.size() + 1) : *sNoms + sVers.substr(sDe.size());
    }
    if (pAdmis) return {*pAdmis, sAutre, sSous.value_or("..")};  // ".." leads nowhere
    if (pRacine) return sSous ? stLieu(*pRacine, sAutre, *sSous) : stLieu(*pRacine, sAutre);
    return HorsProjet(sAutre);
}

namespace {

// The names below the root of a place there, or why there are none.
int nNomsSousRacine(const stLieu& lieu, std::string& sNoms) {
    // Names fixed by a decision win over the path's text. Without them the path is resolved now,
    // so two calls may differ if links changed in between. The place must have a root, since
    // pRacine is used unchecked.
    if (lieu.sNoms) {
        sNoms = *lieu.sNoms;
        return 0;
    }
    std::optional<std::string> noms = lieu.pRacine->Noms(lieu.sChemin);
    if (!noms) return kErreurHorsRacine;
    sNoms = std::move(*noms);
    return 0;
}

}  // namespace

int nPlace(const stLieu& lieu, bool bCreeDossiers, stPlace& place) {
    // An admitted place without names stands for the admitted thing itself, which the empty text
    // means to CLieuAdmis.
    if (lieu.pAdmis) return lieu.pAdmis->nPlace(lieu.sNoms.value_or(""), bCreeDossiers, place);
    if (lieu.pRacine) {
        std::string sNoms;
        if (const int nCode = nNomsSousRacine(lieu, sNoms)) return nCode;
        return lieu.pRacine->nPlace(sNoms, bCreeDossiers, place);
    }
    std::string sDossier;
    if (lieu.sChemin.empty()) return EINVAL;
    if (const int nCode = nDecoupe(sNatifComplet(lieu.sChemin), sDossier, place.sNom)) return nCode;
    // Outside every root the missing folders are made by path, before the opening; inside, the
    // root makes them below its own handle.
    if (bCreeDossiers) {
        if (const int nCode = nCreeNiveaux(sDossier, false)) return nCode;
    }
    return place.dossier.nOuvre(sDossier);
}

int nOuvreDossier(const stLieu& lieu, bool bCree, CDossierSysteme& dossier, bool bPrive) {
    if (lieu.pAdmis) return lieu.pAdmis->nOuvreDossier(lieu.sNoms.value_or(""), bCree, dossier, bPrive);
    if (lieu.pRacine) {
        std::string sNoms;
        // A place with neither path nor names is the root itself. It has to skip nNomsSousRacine,
        // since Noms finds nothing for an empty path and the result would be kErreurHorsRacine.
        if (!lieu.sChemin.empty() || lieu.sNoms) {
            if (const int nCode = nNomsSousRacine(lieu, sNoms)) return nCode;
        }
        return lieu.pRacine->nOuvreDossier(sNoms, bCree, dossier, bPrive);
    }
    const std::string sNatif = sNatifComplet(lieu.sChemin);
    if (sNatif.empty()) return ENOENT;
    if (bCree) {
        if (const int nCode = nCreeNiveaux(sNatif, bPrive)) return nCode;
    }
    return dossier.nOuvre(sNatif);
}

int nOuvreFichier(const stLieu& lieu, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                  unsigned nDroitsCreation) {
    if (lieu.pAdmis)
        return lieu.pAdmis->nOuvreFichier(lieu.sNoms.value_or(""), eAcces, eDisposition, fichier, nDroitsCreation);
    if (lieu.pRacine) {
        std::string sNoms;
        if (const int nCode = nNomsSousRacine(lieu, sNoms)) return nCode;
        return lieu.pRacine->nOuvreFichier(sNoms, eAcces, eDisposition, fichier, nDroitsCreation);
    }
    // Taken as written, unlike in nPlace and nOuvreDossier, so the system resolves ".." after
    // following the links before it.
    const std::string sNatif = sCheminNatif(lieu.sChemin);
    if (sNatif.empty()) return ENOENT;
    return fichier.nOuvre(sNatif, eAcces, eDisposition, nDroitsCreation);
}

int nLitEtat(const stLieu& lieu, stEtatFichier& etat, bool bSuit) {
    if (lieu.pAdmis) return lieu.pAdmis->nLitEtat(lieu.sNoms.value_or(""), etat, bSuit);
    if (!lieu.pRacine) {
        const std::string sNatif = sCheminNatif(lieu.sChemin);
        if (sNatif.empty()) return ENOENT;
        return bSuit ? systeme::nLitEtat(sNatif, etat) : systeme::nLitEtatSansSuivre(sNatif, etat);
    }
    // Below a root, nothing is followed: a link there leads nowhere.
    std::string sNoms;
    if (const int nCode = nNomsSousRacine(lieu, sNoms)) return nCode;
    // The root has no last name that nPlace could split off, so its state is read from a handle
    // opened on it.
    if (sNoms.empty()) {
        CDossierSysteme dossier;
        const int nCode = lieu.pRacine->nOuvreDossier({}, false, dossier);
        return nCode == 0 ? dossier.nLitEtatOuvert(etat) : nCode;
    }
    stPlace place;
    if (const int nCode = lieu.pRacine->nPlace(sNoms, false, place)) return nCode;
    return nLitEtatDans(place.dossier, place.sNom, etat, bSuit);
}

}  // namespace vxjava

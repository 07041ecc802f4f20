// The project's folder, opened once, and the one way to everything below it.
//
// Whoever reads, writes, lists, deletes, moves or changes the rights of a file of the project is handed the root, and
// names the file with it (stLieu). The names are then resolved beneath the folder that the root holds open, at the
// moment the operation is done, with no link on the way: a link planted before, or a folder replaced by a link
// meanwhile, leads nowhere, and nothing outside is read or touched. A path that does not lie below the root is
// refused by it. Without a root, nothing below the project is reached at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/file_system.h"
#include "support/text/string.h"

namespace vxjava {

// The folder where the file of a path is, held open, and the file's name in it.
struct stPlace {
    CDossierSysteme dossier;
    std::string sNom;
};

class CRacineProjet {
public:
    CRacineProjet() = default;
    CRacineProjet(const CRacineProjet&) = delete;
    CRacineProjet& operator=(const CRacineProjet&) = delete;

    // Opens the folder by its real path: 0, or why it cannot be. A root that is not open reaches nothing.
    int nOuvre(CTStringView sDossier);
    void Ferme();
    bool bEstOuverte() const { return m_dossier.bEstOuvert(); }
    // The folder as it was given, completed.
    const CTString& sChemin() const { return m_sChemin; }

    // The rule "inside", the only one: the names below the root of the place that a path really means (links
    // resolved, ".." taken on the real path, a missing tail from its deepest existing folder), when that place lies
    // below the root's real path and is no regular file with other names, which may be another name of anybody's
    // file. A relative path starts from the root. What it answers is what a run then reaches, name by name beneath
    // the root: a link turned meanwhile leads nowhere.
    std::optional<std::string> Dedans(CTStringView sChemin) const;
    // The same rule for a folder that is not held open, for what is only shown: names in the system's form.
    static std::optional<std::string> NomsDedans(CTStringView sDossier, CTStringView sChemin);

    // The folder below the root (the root itself for empty names), missing ones made when bCree.
    int nOuvreDossier(const std::string& sNoms, bool bCree, CDossierSysteme& dossier, bool bPrive = false) const;
    // The folder of the file of names below the root, and its name.
    int nPlace(const std::string& sNoms, bool bCreeDossiers, stPlace& place) const;
    // A file below the root. A regular file that has other names is refused as outside (kErreurHorsRacine), when it
    // is read as when it is written: what the policy admitted of it is reached through what was opened then.
    int nOuvreFichier(const std::string& sNoms, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                      unsigned nDroitsCreation = kDroitsFichierNeuf) const;
    // The names below the root of a path that a run names itself: by its text when it starts with the root's path
    // (as given or real), else by the rule above; nothing when it lies elsewhere.
    std::optional<std::string> Noms(CTStringView sChemin) const;

private:
    CDossierSysteme m_dossier;
    CTString m_sChemin;
    std::string m_sNatif;  // as given, completed
    std::string m_sReel;
};

// A place outside the project that a decision admitted: opened at that moment without following a link at its last
// name, and reached through what was opened from then on, whatever its path leads to later. A regular file is held
// open for reading, a folder is held open for what is written into it, and a name that stands for nothing yet is
// made in its folder held open. Its identity is that of what was opened.
class CLieuAdmis {
public:
    CLieuAdmis() = default;
    CLieuAdmis(const CLieuAdmis&) = delete;
    CLieuAdmis& operator=(const CLieuAdmis&) = delete;

    // 0, or why it cannot be admitted: kErreurLienEnChemin for a link at its last name. A place that the run writes
    // (bEcrit) is held by its folder and its name there, so that what the run wrote is what it then reads.
    int nAdmet(CTStringView sChemin, bool bEcrit = false);
    // What was opened: device and inode; none for a name yet to be made.
    const std::pair<std::uint64_t, std::uint64_t>& Identite() const { return m_etat.identite; }
    // Whether a file or a folder was opened, its state then, and its real path: that of the folder that was opened,
    // and the name in it.
    bool bOuvert() const { return m_fichier.bEstOuvert() || m_dossier.bEstOuvert(); }
    const stEtatFichier& Etat() const { return m_etat; }
    const std::string& sReel() const { return m_sReel; }

    int nPlace(const std::string& sSous, bool bCreeDossiers, stPlace& place) const;
    int nOuvreDossier(const std::string& sSous, bool bCree, CDossierSysteme& dossier, bool bPrive) const;
    int nOuvreFichier(const std::string& sSous, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                      unsigned nDroitsCreation) const;
    int nLitEtat(const std::string& sSous, stEtatFichier& etat, bool bSuit) const;

private:
    void Oublie();

    CDossierSysteme m_parent;
    std::string m_sNom;
    std::string m_sReel;
    CFichierSysteme m_fichier;  // a regular file
    CDossierSysteme m_dossier;  // or a folder
    stEtatFichier m_etat;
};

// Where a file operation is done: below the project, names reached through its root at each use; a place outside
// that a decision admitted, reached through what was opened then; or a place that lies outside every project, such
// as the IDE's and the JDK's folders or the user's own, followed as the system follows it. Only these make one: no
// text is a place by itself. The text is what messages show.
struct stLieu {
    stLieu(const CRacineProjet& racine, CTStringView sTexte) : pRacine(&racine), sChemin(sTexte) {}
    // Names that a decision found below the root.
    stLieu(const CRacineProjet& racine, CTStringView sTexte, std::string sNomsDecides)
        : pRacine(&racine), sChemin(sTexte), sNoms(std::move(sNomsDecides)) {}
    // What lies at sSousAdmis below an admitted folder, or the admitted place itself.
    stLieu(const CLieuAdmis& admis, CTStringView sTexte, std::string sSousAdmis)
        : pAdmis(&admis), sChemin(sTexte), sNoms(std::move(sSousAdmis)) {}
    // Outside every project.
    static stLieu HorsProjet(CTStringView sTexte) { return stLieu(sTexte); }

    // The same root, or the same admitted folder, for another path below it.
    stLieu Autre(CTStringView sAutre) const;

    const CRacineProjet* pRacine = nullptr;
    const CLieuAdmis* pAdmis = nullptr;
    CTStringView sChemin;
    std::optional<std::string> sNoms;  // decided below the root, or below what was admitted

private:
    explicit stLieu(CTStringView sTexte) : sChemin(sTexte) {}
};

// The folder of the file of a place, and its name; missing folders made when bCreeDossiers.
int nPlace(const stLieu& lieu, bool bCreeDossiers, stPlace& place);
// The folder itself. The one way in which a folder is made with its missing parents: beneath the root for a place
// below one; elsewhere, level by level as the system follows the path.
int nOuvreDossier(const stLieu& lieu, bool bCree, CDossierSysteme& dossier, bool bPrive = false);
// A file of a place, as CFichierSysteme::nOuvre opens one.
int nOuvreFichier(const stLieu& lieu, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                  unsigned nDroitsCreation = kDroitsFichierNeuf);
// The state of what a place names, or of a link there itself.
int nLitEtat(const stLieu& lieu, stEtatFichier& etat, bool bSuit = true);

}  // namespace vxjava

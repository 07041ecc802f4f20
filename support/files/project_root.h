// The project's folder, opened once, and the one way to everything below it.
//
// Whoever reads, writes, lists, deletes, moves or changes the rights of a file of the project is handed the root, and
// names the file with it (stLieu). The path is then resolved beneath the folder that the root holds open, at the
// moment the operation is done, with no link on the way: a link planted before, or a folder replaced by a link
// meanwhile, leads nowhere, and nothing outside is read or touched. A path that does not lie below the root is
// refused by it: a place outside the project is named without a root, and then reached as the system follows it.
// Without a root, nothing below the project is reached at all.
#pragma once

#include <concepts>
#include <string>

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

    // A project that came from another user or machine and that this user has not confirmed: a regular file of it
    // that has other names (a hard link) may be anybody's file, and counts as outside.
    void RefuseAutresNoms(bool bRefuse) { m_bRefuseAutresNoms = bRefuse; }
    bool bRefuseAutresNoms() const { return m_bRefuseAutresNoms; }

    // Whether the text of a path lies below the root, as it was given or by its real path; then its names below it.
    bool bContient(CTStringView sChemin, std::string* psRelatif = nullptr) const;

    // The folder below the root (the root itself for an empty path), missing ones made when bCree.
    int nOuvreDossier(CTStringView sChemin, bool bCree, CDossierSysteme& dossier, bool bPrive = false) const;
    // The folder of the file of a path below the root, and its name.
    int nPlace(CTStringView sChemin, bool bCreeDossiers, stPlace& place) const;
    // A file below the root. A regular file of a received project that has other names is refused as outside
    // (kErreurHorsRacine), when it is read as when it is written.
    int nOuvreFichier(CTStringView sChemin, EAcces eAcces, EDisposition eDisposition, CFichierSysteme& fichier,
                      unsigned nDroitsCreation = kDroitsFichierNeuf) const;
    // For whoever decides what a project may use: whether what the path names, if anything, is reached through the
    // root, no link on the way and, for a received project, no regular file with other names.
    bool bAtteint(CTStringView sChemin) const;
    // The rule on other names, for what was opened below the root.
    int nVerifieLiens(const stEtatFichier& etat) const;

private:
    CDossierSysteme m_dossier;
    CTString m_sChemin;
    std::string m_sNatif;  // as given, completed
    std::string m_sReel;
    bool m_bRefuseAutresNoms = false;
};

// Where a file operation is done. A path alone is outside every project, and followed as the system follows it; with
// a root, it must lie below the root, and is reached through it.
struct stLieu {
    template <class Texte>
    requires std::convertible_to<const Texte&, CTStringView> stLieu(const Texte& sTexte)
        : sChemin(sTexte) {}  // NOLINT(google-explicit-constructor): a path is a place
    stLieu(const CRacineProjet& racine, CTStringView sTexte) : pRacine(&racine), sChemin(sTexte) {}
    stLieu(const CRacineProjet* pRacineDonnee, CTStringView sTexte) : pRacine(pRacineDonnee), sChemin(sTexte) {}

    // The same root, for another path.
    stLieu Autre(CTStringView sAutre) const { return {pRacine, sAutre}; }

    const CRacineProjet* pRacine = nullptr;
    CTStringView sChemin;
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

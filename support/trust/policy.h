// What a project may use of the values that it names and that could run a program or reach outside its folder, for
// the module's exporters and the stand-in IDE alike.
//
// Each such value stands in a row of one table: a stable key, what kind of value it is, and what a run takes in its
// place when it is set aside. For one project, one row and one value there is one decision: the value is its row's
// default, or a place inside the project by the root's rule (support/files/project_root.h), or this user confirmed it
// for this project; otherwise the run sets it aside. A path that does not exist yet is judged by where it would be:
// outside is outside.
//
// A confirmation is for one project: its digest holds the project's real path, the row's key and what the value
// means (a place by its real path). A project that is moved or copied asks again.
#pragma once

#include <memory>
#include <set>
#include <span>
#include <string>

#include "support/errors/error.h"
#include "support/errors/optional_error.h"
#include "support/text/shown_value.h"
#include "support/text/string.h"

namespace vxjava {

class CLieuxDecides;
class CRacineProjet;
class CValeursRestreintes;

enum class ESorteRestreinte {
    Outil,     // a program: a bare name is looked for on the search path, a path names one file
    Options,   // a tool's options, taken as their text
    Lieu,      // a file or a folder that a run reads or writes
    Fichiers,  // files that ship, each a place
};

struct stLignePolitique {
    CTStringView sCle;  // in the users' confirmations: it never changes
    ESorteRestreinte eSorte;
    CTStringView sAuLieu;  // what a run takes in its place
};

// The rows. The module's first, then those that the IDE decides.
namespace politique {
inline constexpr stLignePolitique kCompilateur{u"compiler", ESorteRestreinte::Outil, u"the compiler of the JDK found"};
inline constexpr stLignePolitique kOptionsCompilation{u"compiler.options", ESorteRestreinte::Options,
                                                      u"the compiler's default options"};
inline constexpr stLignePolitique kArchiveur{u"archiver", ESorteRestreinte::Outil,
                                             u"the archive tool of the JDK found"};
inline constexpr stLignePolitique kOptionsArchive{u"archiver.options", ESorteRestreinte::Options,
                                                  u"the archive tool's default options"};
inline constexpr stLignePolitique kExtracteur{u"extractor", ESorteRestreinte::Outil,
                                              u"the extraction tool of the JDK found"};
inline constexpr stLignePolitique kOptionsExtraction{u"extractor.options", ESorteRestreinte::Options,
                                                     u"the extraction tool's default options"};
inline constexpr stLignePolitique kOutilCle{u"keytool", ESorteRestreinte::Outil, u"the key tool of the JDK found"};
inline constexpr stLignePolitique kCommandeCle{u"keytool.options", ESorteRestreinte::Options,
                                               u"the key tool's default command"};
inline constexpr stLignePolitique kFichierCles{u"keystore", ESorteRestreinte::Lieu,
                                               u"the project's own key store, or on Android the debug key"};
inline constexpr stLignePolitique kSignataire{u"signer", ESorteRestreinte::Outil, u"the signing tool of the JDK found"};
inline constexpr stLignePolitique kOptionsSignature{u"signer.options", ESorteRestreinte::Options,
                                                    u"the signing tool's default options"};
inline constexpr stLignePolitique kSortie{u"output", ESorteRestreinte::Lieu, u"the proposed output, in Exe"};
inline constexpr stLignePolitique kDeploiement{u"deployment", ESorteRestreinte::Lieu, u"no deployment"};
inline constexpr stLignePolitique kArchives{u"archives", ESorteRestreinte::Fichiers, u"left out of the package"};
inline constexpr stLignePolitique kFichiers{u"files", ESorteRestreinte::Fichiers, u"left out of the package"};
inline constexpr stLignePolitique kFichiersUtilisateur{u"userFiles", ESorteRestreinte::Fichiers,
                                                       u"left out of the package"};
inline constexpr stLignePolitique kIcone{u"icon", ESorteRestreinte::Fichiers, u"the application's plain icon"};
inline constexpr stLignePolitique kSplash{u"splash", ESorteRestreinte::Fichiers, u"no picture on the splash screen"};

inline constexpr stLignePolitique kSdk{u"android.sdk", ESorteRestreinte::Outil, u"the IDE's own SDK"};
inline constexpr stLignePolitique kFichierClesProjet{u"android.signing.keyStore", ESorteRestreinte::Lieu,
                                                     u"the package is signed with the debug key instead"};
inline constexpr stLignePolitique kFichiersProjet{u"android.files", ESorteRestreinte::Fichiers,
                                                  u"left out of the package"};
inline constexpr stLignePolitique kAnalyse{u"analysis", ESorteRestreinte::Lieu,
                                           u"this run has none: its files in that folder are not packed"};
inline constexpr stLignePolitique kFichiersElement{u"element.files", ESorteRestreinte::Fichiers,
                                                   u"left out of what the export makes"};
}  // namespace politique

// Every row, in the order above.
std::span<const stLignePolitique* const> LignesPolitique();

enum class EDecision {
    ParDefaut,     // the row's default, or this user's own command
    DansLeProjet,  // a place inside the project by real path
    Confirmee,     // this user confirmed it for this project
    Ecartee,       // set aside for the run, and kept stored
};

inline bool bUtilisable(EDecision eDecision) {
    return eDecision != EDecision::Ecartee;
}

// A value as a warning or a question lists it: its name, how it is shown, and what the run takes in its place.
struct stValeurListee {
    CTString sNom;
    CValeurAffichee valeur;
    CTString sAuLieu;
};
enum class EFormeListe {
    Module,  // " - name : value", in the module's French messages
    Hote,    // "  name: value (what the run does instead)", in the IDE's warning
};
// The one builder of the lists of the warnings and of the wizard's question: each value after a line break.
CTString sListeValeurs(std::span<const stValeurListee> tabValeurs, EFormeListe eForme);

class CPolitique {
public:
    // The user's confirmations are read once, here. The project is known by its real path, which is all that a
    // confirmation holds of it; a relative value starts from the project's folder.
    CPolitique(CTStringView sProjet, CTStringView sRepertoireProfil);

    const CTString& sProjet() const { return m_sProjet; }
    const CTString& sProjetReel() const { return m_sProjetReel; }
    // How a value of the row is shown: a place relative to the project when it lies inside it by real path, anything
    // else as it is written.
    CValeurAffichee Affiche(const stLignePolitique& ligne, CTStringView sValeur) const;
    const CTString& sRepertoireProfil() const { return m_sProfil; }

    EDecision eDecide(const stLignePolitique& ligne, CTStringView sValeur, bool bParDefaut = false) const;
    // Makes the place that the decision means of a value of a place row, in the run's places: inside, the names that
    // the root's rule gives it now; outside, what is opened now. False when it cannot be reached as it was decided,
    // and then it reaches nothing.
    bool bFixeLieu(const stLignePolitique& ligne, CTStringView sValeur, EDecision eDecision,
                   CLieuxDecides& lieux) const;
    // What the value means, as its digest takes it: a place by its real path, a tool by its real path when it names
    // a folder, options as their text.
    CTString sSens(const stLignePolitique& ligne, CTStringView sValeur) const;

    // For this user and this project. The file changes under a lock, and keeps every line that it held.
    bool bConfirme(const stLignePolitique& ligne, CTStringView sValeur, CErreurFacultative erreur = {});

    // A line of an older version digested a whole record, with no project: it still confirms the record's programs,
    // which are one file whatever project names them, but no longer its places or options.
    void AdmetOutilsSelonAnciennesLignes(const CValeursRestreintes& enregistrement);

    // Why the user's confirmations could not be read; empty when they could. Nothing is then confirmed.
    const CXError& RaisonIllisible() const { return m_RaisonIllisible; }
    bool bIllisible() const { return !m_RaisonIllisible.bEstVide(); }

private:
    bool bConnue(const std::string& sEmpreinte) const { return m_Empreintes.contains(sEmpreinte); }
    std::string sEmpreinte(const stLignePolitique& ligne, CTStringView sSens) const;
    bool bConfirmeeAvant(const stLignePolitique& ligne, CTStringView sSens) const;

    CTString m_sProjet;
    CTString m_sProjetReel;
    CTString m_sProfil;
    std::set<std::string> m_Empreintes;
    std::shared_ptr<const CRacineProjet> m_Racine;  // which decides what lies inside
    CXError m_RaisonIllisible;
    bool m_bOutilsConfirmesAvant = false;
};

}  // namespace vxjava

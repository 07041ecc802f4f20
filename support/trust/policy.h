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
#include <vector>

#include "support/errors/error.h"
#include "support/errors/optional_error.h"
#include "support/text/shown_value.h"
#include "support/text/string.h"

namespace vxjava {

class CLieuAdmis;
class CLieuxDecides;
class CRacineProjet;
class CValeursRestreintes;
struct stEtatFichier;

enum class ESorteRestreinte {
    Outil,     // a program: a bare name is looked for on the search path, a path names one file
    Options,   // a tool's options, taken as their text
    Lieu,      // a file or a folder that a run reads or writes
    Fichiers,  // files that ship, each a place
};

// A row, named once in the table below: everything that deals with a restricted value reaches its row from there.
struct stLignePolitique {
    CTStringView sCle;  // in the users' confirmations: it never changes
    ESorteRestreinte eSorte;
    CTStringView sAuLieu;  // what a run takes in its place
    CTStringView sNom;     // how the module's warnings, questions and confirmations name it
    // The controls of the export wizards by which the user sets its value; a change to one is the user's own choice,
    // which the record keeps whatever the run set aside.
    std::span<const CTStringView> tabControles = {};
};

namespace politique {

namespace controles {
// A tool of the JDK and its options are set together, in the panel of its combo; the compiler's custom choice is made
// in a window of its own.
inline constexpr CTStringView kCompilateur[] = {u"ComboCompilateur", u"COMBO_ListeCompilateur"};
inline constexpr CTStringView kOptionsCompilation[] = {u"ComboCompilateur", u"SEL_Personnalise", u"COMBO_JvmCompatible",
                                                       u"SAI_OptionCompilation"};
inline constexpr CTStringView kArchiveur[] = {u"ComboCreationArchive"};
inline constexpr CTStringView kExtracteur[] = {u"ComboExtractionArchive"};
inline constexpr CTStringView kOutilCle[] = {u"ComboFichierSignature"};
inline constexpr CTStringView kSignataire[] = {u"ComboSignature"};
inline constexpr CTStringView kSortie[] = {u"NOMPHYSIQUE"};
inline constexpr CTStringView kFichierCles[] = {u"SAISIE_FICHIER_DE_CLE", u"BTN_Parcourir",
                                                u"BTN_CreerFichierSignature"};
inline constexpr CTStringView kDeploiement[] = {u"SAISIE_JAVAWEBSTART_PATH"};
// The desktop's table lists the archives and the other files to pack together.
inline constexpr CTStringView kAPacker[] = {u"TABLE_AutreJAR"};
inline constexpr CTStringView kIcone[] = {u"SAI_Icone", u"BTN_IconeParDensite", u"BTN_IconeCatalogue"};
inline constexpr CTStringView kSplash[] = {u"BTN_OptionsSplash"};
}  // namespace controles

// The rows. The module's first, then those that the IDE decides.
inline constexpr stLignePolitique kLignes[] = {
    {u"compiler", ESorteRestreinte::Outil, u"the compiler of the JDK found", u"Compilateur", controles::kCompilateur},
    {u"compiler.options", ESorteRestreinte::Options, u"the compiler's default options", u"Options de compilation",
     controles::kOptionsCompilation},
    {u"archiver", ESorteRestreinte::Outil, u"the archive tool of the JDK found", u"Outil de création d'archive",
     controles::kArchiveur},
    {u"archiver.options", ESorteRestreinte::Options, u"the archive tool's default options",
     u"Options de l'outil de création d'archive", controles::kArchiveur},
    {u"extractor", ESorteRestreinte::Outil, u"the extraction tool of the JDK found", u"Outil d'extraction d'archive",
     controles::kExtracteur},
    {u"extractor.options", ESorteRestreinte::Options, u"the extraction tool's default options",
     u"Options de l'outil d'extraction d'archive", controles::kExtracteur},
    {u"keytool", ESorteRestreinte::Outil, u"the key tool of the JDK found", u"Outil de création de clé",
     controles::kOutilCle},
    {u"keytool.options", ESorteRestreinte::Options, u"the key tool's default command",
     u"Options de l'outil de création de clé", controles::kOutilCle},
    {u"keystore", ESorteRestreinte::Lieu, u"the project's own key store, or on Android the debug key",
     u"Fichier de clés", controles::kFichierCles},
    {u"signer", ESorteRestreinte::Outil, u"the signing tool of the JDK found", u"Outil de signature",
     controles::kSignataire},
    {u"signer.options", ESorteRestreinte::Options, u"the signing tool's default options",
     u"Options de l'outil de signature", controles::kSignataire},
    {u"output", ESorteRestreinte::Lieu, u"the proposed output, in Exe", u"Fichier généré", controles::kSortie},
    {u"deployment", ESorteRestreinte::Lieu, u"no deployment", u"Répertoire de déploiement", controles::kDeploiement},
    {u"archives", ESorteRestreinte::Fichiers, u"left out of the package", u"Archive à intégrer", controles::kAPacker},
    {u"files", ESorteRestreinte::Fichiers, u"left out of the package", u"Fichier à intégrer", controles::kAPacker},
    {u"userFiles", ESorteRestreinte::Fichiers, u"left out of the package", u"Fichier de l'utilisateur à intégrer"},
    {u"icon", ESorteRestreinte::Fichiers, u"the application's plain icon", u"Icône de l'application",
     controles::kIcone},
    {u"splash", ESorteRestreinte::Fichiers, u"no picture on the splash screen", u"Image de l'écran de démarrage",
     controles::kSplash},

    {u"android.sdk", ESorteRestreinte::Outil, u"the IDE's own SDK", u"SDK Android"},
    {u"android.signing.keyStore", ESorteRestreinte::Lieu, u"the package is signed with the debug key instead",
     u"Fichier de clés du projet"},
    {u"android.files", ESorteRestreinte::Fichiers, u"left out of the package", u"Fichier du projet à intégrer"},
    {u"analysis", ESorteRestreinte::Lieu, u"this run has none: its files in that folder are not packed", u"Analyse"},
    {u"element.files", ESorteRestreinte::Fichiers, u"left out of what the export makes", u"Fichier d'un élément"},
};

// A row by its key; a key that no row has does not compile.
consteval const stLignePolitique& Ligne(CTStringView sCle) {
    for (const stLignePolitique& ligne : kLignes) {
        if (ligne.sCle == sCle) return ligne;
    }
    throw "no row of the policy has this key";
}

inline constexpr const stLignePolitique& kCompilateur = Ligne(u"compiler");
inline constexpr const stLignePolitique& kOptionsCompilation = Ligne(u"compiler.options");
inline constexpr const stLignePolitique& kArchiveur = Ligne(u"archiver");
inline constexpr const stLignePolitique& kOptionsArchive = Ligne(u"archiver.options");
inline constexpr const stLignePolitique& kExtracteur = Ligne(u"extractor");
inline constexpr const stLignePolitique& kOptionsExtraction = Ligne(u"extractor.options");
inline constexpr const stLignePolitique& kOutilCle = Ligne(u"keytool");
inline constexpr const stLignePolitique& kCommandeCle = Ligne(u"keytool.options");
inline constexpr const stLignePolitique& kFichierCles = Ligne(u"keystore");
inline constexpr const stLignePolitique& kSignataire = Ligne(u"signer");
inline constexpr const stLignePolitique& kOptionsSignature = Ligne(u"signer.options");
inline constexpr const stLignePolitique& kSortie = Ligne(u"output");
inline constexpr const stLignePolitique& kDeploiement = Ligne(u"deployment");
inline constexpr const stLignePolitique& kArchives = Ligne(u"archives");
inline constexpr const stLignePolitique& kFichiers = Ligne(u"files");
inline constexpr const stLignePolitique& kFichiersUtilisateur = Ligne(u"userFiles");
inline constexpr const stLignePolitique& kIcone = Ligne(u"icon");
inline constexpr const stLignePolitique& kSplash = Ligne(u"splash");
inline constexpr const stLignePolitique& kSdk = Ligne(u"android.sdk");
inline constexpr const stLignePolitique& kFichierClesProjet = Ligne(u"android.signing.keyStore");
inline constexpr const stLignePolitique& kFichiersProjet = Ligne(u"android.files");
inline constexpr const stLignePolitique& kAnalyse = Ligne(u"analysis");
inline constexpr const stLignePolitique& kFichiersElement = Ligne(u"element.files");

}  // namespace politique

// The rows that a wizard's control edits; none for a control that edits no restricted value.
std::vector<const stLignePolitique*> LignesDuControle(CTStringView sControle);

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
    std::string sEmpreinte(const stLignePolitique& ligne, CTStringView sSens, const stEtatFichier* pEtat) const;
    bool bConnueCommeOuverte(const stLignePolitique& ligne, const CLieuAdmis& admis,
                             const std::string& sReelOuvert) const;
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

// Reports generation errors. Reporting never fails and never stops a translation.
//
// An error in a routine's log makes the statement being translated fail: it is replaced by a call that raises the
// error at run time. A problem met outside any routine waits here until a routine takes it.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "hostapi/code/error_item.h"
#include "hostapi/code/source_position.h"
#include "support/messages/insert.h"
#include "support/text/format.h"
#include "translator/errors/codes.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CTexteCode;

// Where an error goes.
enum class EDiffusion { Hote = 1, Journal = 2, HoteEtJournal = 3 };

// What was being generated when a problem was met outside any routine; the values combine into masks.
enum ECategorieErreur : int {
    kCategorieProjet = 1,
    kCategorieFenetre = 2,
    kCategorieClasse = 4,
    kToutesCategories = -1,
};

// The IDE's flags of an error and of a warning.
inline constexpr unsigned kDrapeauxErreur = 0x20000001;
inline constexpr unsigned kDrapeauxAvertissement = 0x02000001;

using CInserts = std::initializer_list<CInsertionMessage>;

class CListeErreursGeneration {
public:
    explicit CListeErreursGeneration(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    // Reports an error of the routine being translated. A code without a row reports nothing.
    void Signale(EErreurGeneration eCode, const std::optional<UstPosition>& stPosition, CInserts inserts = {},
                 EDiffusion eDiffusion = EDiffusion::HoteEtJournal);
    // The same for the many messages whose only insert is the target's name.
    void SignaleNonDisponible(EErreurGeneration eCode, const std::optional<UstPosition>& stPosition,
                              EDiffusion eDiffusion = EDiffusion::HoteEtJournal);
    // Reports an internal error whose detail is the message of eDetail. With bUneFois it is dropped when the routine
    // already has an error.
    void SignaleErreurInterne(EErreurGeneration eDetail, CInserts inserts = {}, bool bUneFois = false);
    void SignaleErreurInterne(CTStringView sDetail);
    // Delivers a finished item, or each item of a group.
    void Livre(const UstErreurHote& stErreur, EDiffusion eDiffusion);

    // The message of a code, with its inserts.
    CTString sMessage(EErreurGeneration eCode, CInserts inserts = {}) const;
    // Appends a message as comment lines, when comments are on.
    void AjouteCommentaireErreur(CTexteCode& texte, CTStringView sMessage) const;
    // Appends the message as comments, then the call that raises it at run time.
    void GenereAppelErreurGeneration(CTexteCode& texte, CTStringView sMessage) const;

    // Problems outside any routine.
    void FixeCategorie(ECategorieErreur eCategorie) { m_nCategorie = eCategorie; }
    // Records a formatted message; nIdMessage becomes the code of the error, -1 for none.
    void AjouteErreurSansTraitement(CTString sMessage, int nIdMessage = -1, int nLigne = -1, unsigned nDrapeaux = 0);
    // Records the message of a code, and returns it.
    CTString AjouteErreurSansTraitement(EErreurGeneration eCode, CInserts inserts, int nLigne = -1);
    int nCompteErreursSansTraitement(int nCategories) const;
    // Reports the matching problems in the current routine, and copies them as comments to its start.
    void ReporteErreursSansTraitement(int nCategories);
    // Hands the problems that no routine took to the IDE.
    void LivreErreursRestantes(int nCategories = kToutesCategories);

    // While set, nothing reaches the IDE: for code that is translated twice.
    void FixeSilence(bool bSilence) { m_bSilence = bSilence; }

private:
    struct stErreurSansTraitement {
        CTString sMessage;
        int nIdMessage;
        int nLigne;
        unsigned nDrapeaux;
        int nCategorie;
    };

    std::optional<UstErreurHote> stConstruit(EErreurGeneration eCode, const std::optional<UstPosition>& stPosition,
                                             CInserts inserts) const;
    void LivreSansTraitement(int nCategories, EDiffusion eDiffusion);

    CGenereCodeSourceGen& m_Gen;
    std::vector<stErreurSansTraitement> m_tabSansTraitement;
    int m_nCategorie = kToutesCategories;
    bool m_bSilence = false;
};

// The kind under which a problem about this event is recorded.
int nConvertitCodeEvenement(int nEvenement);

}  // namespace vxjava

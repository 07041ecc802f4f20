// Everything that the generator knows about the routine it is translating. One is made for each routine.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "hostapi/code/routine.h"
#include "translator/element_kind.h"
#include "translator/expressions/expression_state.h"
#include "translator/routines/local_scopes.h"
#include "translator/statements/control_flow.h"
#include "translator/text/code_text.h"

namespace vxjava {

enum class EGenreRetour {
    SelonLeCode,  // a procedure: its RENVOYER statements decide
    Aucun,
    Valeur,
};

// The control type of a routine that belongs to no window or control.
inline constexpr int kSansTypeChamp = -1;

bool bEstNomConstructeur(CTStringView sNom);
bool bEstNomDestructeur(CTStringView sNom);

// What the driver that opens a routine tells about it.
struct stOuvertureTraitement {
    CTString sNom{};                  // replaces the IDE's name when not empty
    int nTypeChamp = kSansTypeChamp;  // for an event, the type of its window or control
    // For an event, the name of its method; empty when the target has none.
    CTString sMethodeEvenement{};
    std::vector<CTString> tabAncetres{};  // the methods generated for its ancestors
    bool bEstAncetre = false;             // it is itself generated as the ancestor of another
    CTString sDescription{};              // for an event, what the comment calls it when it cannot be generated
};

class CInfoGenTraitement {
public:
    CInfoGenTraitement(CGenereCodeSourceGen& gen, ITraitementHote& hote, stOuvertureTraitement stOuverture);

    ITraitementHote& Hote() const { return m_Hote; }
    TypeTraitement nTypeTraitement() const { return m_nType; }
    const CTString& sNom() const { return m_stOuverture.sNom; }
    // The element or control that owns the routine.
    const CTString& sNomObjet() const { return m_sNomObjet; }
    EGenreElement eGenreElement() const { return m_eGenreElement; }
    int nTypeChamp() const { return m_stOuverture.nTypeChamp; }
    const CTString& sMethodeEvenement() const { return m_stOuverture.sMethodeEvenement; }
    const std::vector<CTString>& tabAncetres() const { return m_stOuverture.tabAncetres; }
    bool bEstAncetre() const { return m_stOuverture.bEstAncetre; }

    // An event of a window or a control.
    bool bEstEvenement() const;
    bool bEstCodeInit() const;
    bool bEstCodeFermeture() const;
    // Whether the variables that the routine declares are globals of its element, and not locals.
    bool bDeclareGlobales() const { return m_nType == kDeclarationsGlobales || bEstCodeInit(); }
    bool bEstConstructeur() const { return m_eGenreElement == EGenreElement::Classe && bEstNomConstructeur(sNom()); }
    bool bEstDestructeur() const { return m_eGenreElement == EGenreElement::Classe && bEstNomDestructeur(sNom()); }
    bool bEstStatique() const;

    // The errors that were logged since the last statement.
    bool bEnErreur() const { return !m_sJournal.empty(); }
    const CTString& sJournalErreurs() const { return m_sJournal; }
    void JournaliseErreur(const UstErreurHote& stErreur);
    void EffaceErreur() { m_sJournal.clear(); }
    // Takes the log, leaving sNouveau in its place.
    CTString sEchangeJournal(CTString sNouveau = {}) { return std::exchange(m_sJournal, std::move(sNouveau)); }

    // A new name for a temporary of this routine: the prefix and a number.
    CTString sNomTemporaire(CTStringView sPrefixe);

    EGenreRetour m_eGenreRetour = EGenreRetour::Aucun;
    CTString m_sNomMethode;
    // What opens the method, ahead of the local variables: the framework's entry call and the parameters' checks.
    CTexteCode m_TextePrologue;
    CGestionVariableLocale m_Variables;
    stEtatExpression m_Expression;
    CFluxControle m_Flux;
    // The routine whose context is active: this one, or an ancestor whose code is being inlined.
    ITraitementHote* m_pContexte = nullptr;

private:
    ITraitementHote& m_Hote;
    stOuvertureTraitement m_stOuverture;
    TypeTraitement m_nType;
    CTString m_sNomObjet;
    EGenreElement m_eGenreElement;
    bool m_bContexteStatique;
    CTString m_sJournal;
    int m_nTemporaires = 0;
};

}  // namespace vxjava

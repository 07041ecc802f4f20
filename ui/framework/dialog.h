// One modal window of the window library, and the object that answers its events.
//
// The window reports what the user does as short names, compared without case; a class maps them to its
// handlers in its constructor and reaches the controls through hostapi/windows/. The caller builds the
// object, runs it once, and then reads what the handlers left in it.
#pragma once

#include <functional>

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

enum class EResultatDialogue { Aucun = 0, Valide = 1, Annule = 2 };

inline constexpr CTStringView kEvenementOK = u"RET";
inline constexpr CTStringView kEvenementAnnule = u"ESC";

class CVXDialog {
public:
    CVXDialog(const CVXDialog&) = delete;
    CVXDialog& operator=(const CVXDialog&) = delete;
    virtual ~CVXDialog() = default;

    // Returns once the window has closed; with Aucun when it could not be opened.
    EResultatDialogue LanceAssistantFenetre();

    const CTString& sGetNomFenetre() const { return m_sFenetre; }
    HFenetre pGetHwnd() const;

protected:
    struct stEvenement {
        CTStringView sNom;  // a literal
        std::function<void()> gestionnaire;
    };

    CVXDialog(CTStringView sFenetre, HFenetre hParent);

    // A name given here hides the same name in a base class.
    void AjouteEvenements(std::initializer_list<stEvenement> evenements);

    // The window closes when the event that is being handled ends.
    void nTermine(EResultatDialogue eResultat) { m_eResultat = eResultat; }
    bool bEstTermine() const { return m_eResultat.has_value(); }
    int nGetPlanFenetre() const;

    // The window exists: fill its controls.
    virtual void OnInit() {}
    virtual void OnOK() { nTermine(EResultatDialogue::Valide); }
    virtual void OnAnnule() { nTermine(EResultatDialogue::Annule); }
    // Also shown when the help has no topic for the window.
    virtual void OnAideContextuelle() {}

    void AideSujet(CTStringView sFenetre, int nPlan);

    // Before the handler of any event but the window's creation, whichever handles it, if any does.
    virtual void AvantEvenement() {}

    // For CVXDialogPilot.
    virtual void OnEvenement(CTStringView sEvenement);
    virtual void OnCreation() {}
    virtual bool bFermeApresFin() const { return true; }
    virtual void Ferme();
    HFenetre hGetFenetreConnue() const { return m_hFenetre; }

private:
    static void RappelEvenementFenetre(void* pDialogue, const char16_t* pszEvenement);
    void AfficheAide(CTStringView sFenetre, CTStringView sPartie);

    CTString m_sFenetre;
    HFenetre m_hParent;
    HFenetre m_hFenetre = HFenetre::Aucune;  // while the window is open
    std::optional<EResultatDialogue> m_eResultat;
    std::vector<stEvenement> m_tabEvenements;
};

}  // namespace vxjava

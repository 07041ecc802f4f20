// The choice of one JDK tool in a window: a combo that says "default" or "custom" and, for the custom panel,
// window variables that hold the tool, its option texts and their defaults.
//
// The option texts follow other settings, such as the name of the archive, so a panel is often refreshed.
// A refresh never overwrites a text that the user has changed and the panel has not stored yet.
#pragma once

#include <functional>
#include <map>

#include "export/jdk/tools.h"

namespace vxjava {

class CExportGen;
class CExportJavaBase;
class CExportJavaDesktop;

// The two entries of a tool's combo.
inline constexpr int kOutilParDefaut = 1;
inline constexpr int kOutilPersonnalise = 2;

class CPanneauOutil {
public:
    struct stElements {
        CTStringView sCombo;
        CTStringView sListe;  // the tools found; empty when another panel shows the same list
        CTStringView sDefaut;
        CTStringView sSelectionne;
    };
    struct stOption {
        CTStringView sVariableDefaut;
        CTStringView sVariable;
        std::function<CTString()> ParDefaut;
        std::function<CTString()> Valeur;
        std::function<void(CTStringView)> Fixe;  // an empty text for the default
    };

    CPanneauOutil(CExportGen& exporteur, stElements elements, std::function<CChoixOutil()> outil,
                  std::vector<stOption> tabOptions);

    CTStringView sCombo() const { return m_Elements.sCombo; }

    // Fills every variable from the exporter.
    void Initialise();
    void ActualiseOptions();
    // Sets the combo from the exporter: default when the tool and its options are all the defaults, even when the user
    // chose the custom entry and left it so. While the combo says custom, what the panel shows counts, with the edits
    // that it has not stored yet, so that they outlive a Finish from the open panel.
    void ActualiseChoix();
    // Whether the panel shows the default tool and options. With SansCasse, a tool named as the default is, case and
    // accents aside, is the default.
    enum class EOutil { Exact, SansCasse };
    bool bAfficheParDefaut(EOutil eOutil = EOutil::Exact) const;

    // The user closed the panel: the tool and its options, the rows that the policy binds to its combo, are what the
    // user set.
    void NoteChoix() const;
    // Stores what the combo says. A refused tool changes nothing, and leaves its reason in the run's errors. What the
    // user changed in the panel is the user's own choice, as when the panel is closed.
    bool bEnregistre();
    // The same for a window without the combo.
    bool bEnregistre(bool bPersonnalise);

private:
    // Writes an element unless the user has changed it since the panel last wrote or stored it.
    void Propose(CTStringView sElement, CTStringView sValeur);
    bool bToutParDefaut() const;
    // Whether the user has changed the tool or an option since the panel last wrote them.
    bool bModifieParLUtilisateur() const;

    CExportGen& m_Export;
    stElements m_Elements;
    std::function<CChoixOutil()> m_Outil;
    std::vector<stOption> m_tabOptions;
    std::map<CTStringView, CTString> m_Proposes;
    CTString m_sOutilAffiche;
};

CPanneauOutil PanneauArchiveur(CExportJavaDesktop& exporteur);
CPanneauOutil PanneauExtracteur(CExportJavaBase& exporteur);
// With bModele, the options keep {keystore}, {alias} and {dname}. They always keep the passwords' placeholders.
CPanneauOutil PanneauGenerateurCle(CExportJavaBase& exporteur, bool bModele);
CPanneauOutil PanneauSigneur(CExportJavaBase& exporteur);

}  // namespace vxjava

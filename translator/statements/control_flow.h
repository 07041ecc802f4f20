// Follows the paths through a routine while its statements are written.
//
// javac rejects both an unreachable statement and a method that can end without its value, so the generator must know
// exactly what javac will conclude. Only live code counts: a statement that ends up as a comment is rolled back.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

// What is known of the path that leads to the next statement.
struct stChemin {
    bool bTermine = false;  // control cannot get here
    bool bRenvoie = false;  // and that is because every path returned a value

    // The path after two alternatives have met again.
    friend stChemin operator&&(stChemin a, stChemin b) { return {a.bTermine && b.bTermine, a.bRenvoie && b.bRenvoie}; }
};

enum class ESaut { SortirBoucle, Continuer, SortirSelon };

class CFluxControle {
public:
    // How control left a loop or a SELON.
    struct stSorties {
        bool bSortie = false;
        bool bContinue = false;
        CTString sEtiquette;  // "name: " when a jump names the construct, else empty
    };

    struct stMarque {
        stChemin Chemin;
        std::size_t nSauts;
        int nEchecs;
    };

    void OuvreBoucle();
    // A SELON that a SORTIR leaves becomes a loop in Java, and would catch the jumps of the loops around it.
    void OuvreSelon(bool bDevientBoucle);
    stSorties FermeConstruction();
    // Records a jump and returns the Java statement; nothing when it has nowhere to go.
    std::optional<CTString> sSaute(ESaut eSaut);

    stMarque Marque() const { return {m_Chemin, m_tabSauts.size(), m_nEchecs}; }
    // Forgets what the statements written since the mark did.
    void Annule(const stMarque& marque);

    stChemin m_Chemin;
    // How many live statements were replaced by the call that raises their error.
    int m_nEchecs = 0;
    // Set by a statement that announces at once that the rest of its block is unreachable.
    bool m_bAnnonceCodeInaccessible = false;
    int m_nProfondeur = 0;
    // The variables of the exception handlers around the current statement.
    std::vector<CTString> m_tabExceptions;
    // How many exception blocks around it have a SINON part.
    int m_nSinonsException = 0;

    // Past the FIN label, whose statements still run after one that could not be translated.
    bool m_bFinVue = false;
    bool m_bRetourVu = false;
    bool m_bRenvoyerVu = false;

private:
    struct stConstruction {
        bool bEstBoucle;
        bool bCaptureLesSauts;
        std::size_t nPremierSaut;
    };
    struct stSaut {
        std::size_t nCible;
        bool bContinue;
        bool bNomme;
    };

    std::vector<stConstruction> m_tabConstructions;
    std::vector<stSaut> m_tabSauts;
};

}  // namespace vxjava

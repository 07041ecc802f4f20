// One text for each language, and their place in a table control: a caption row for the language, then its text.
//
// A table with a column of marks gives each line of a text (each document of a rich one) a row of its own, and
// the marks tell captions from lines. Any other table holds a whole text in one row. A table that the window
// lacks is left alone.
#pragma once

#include "support/locale/multilingual_text.h"

namespace vxjava {

class CTableTexteMultilangue {
public:
    static constexpr int kImageLegende = 1;

    // An empty text for each language. The image is drawn before each language's name.
    explicit CTableTexteMultilangue(const CListeLangue& langues = {}, int nImageLegende = kImageLegende);

    // Takes the languages of the text too.
    void ChargeDepuis(const CTStringPL& texte);
    void EnregistreDans(CTStringPL& texte) const;

    const CListeLangue& Langues() const { return m_Langues; }
    const std::vector<CTStringML>& tabTextes() const { return m_tabTextes; }
    // The first text stands in for a language that has none.
    CTString sTexte(std::uint32_t nLangue) const;
    void ModifieTexte(std::uint32_t nLangue, CTStringView sTexte);

    void Remplit(CTStringView sTable) const;
    // Rewrites the cells when the table already has the rows for them, and fills it anew otherwise.
    void Affiche(CTStringView sTable) const;
    void Relit(CTStringView sTable);

    static int nNombreEntrees(CTStringView sTable);
    static bool bEstLegende(CTStringView sTable, int nLigne);
    // kLangueAucune for a row that belongs to none of them.
    static std::uint32_t nLangueLigne(CTStringView sTable, int nLigne, const CListeLangue& langues);

private:
    CListeLangue m_Langues;
    std::vector<CTStringML> m_tabTextes;  // in the order of the table
    int m_nImageLegende;
};

// The name of the column that holds the texts.
CTString sColonneTextes(CTStringView sTable);
// The character set that the project gives a language, else the language's usual one.
int nJeuCaracteresLangue(std::uint32_t nLangue);

}  // namespace vxjava

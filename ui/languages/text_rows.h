// What the rows of a multilingual table hold, as plain values.
#pragma once

#include "support/locale/languages.h"

namespace vxjava {

// A text as the cells under its caption: one for each line of a plain text, or for each document of a rich one.
// A break inside a cell is stored as a vertical tab.
struct stCellulesTexte {
    // There is always a cell to type in.
    static stCellulesTexte Decoupe(CTStringView sTexte);
    CTString sAssemble() const;

    bool bRiche = false;
    CTStringArray tabCellules = {};
};

struct stStyleLegende {
    int nLargeurColonne;
    int nImage;
    bool bIconeTraduction;
};

// The name of a language, centred after its flag.
CTString sLegendeLangue(const CListeLangue::stINFOLANGUE& langue, const stStyleLegende& style);

// The least height of a row that holds a whole text. A single text fills the window.
int nHauteurMinimaleTexte(std::size_t nTextes, int nHauteurLigne, int nHauteurFenetre);

}  // namespace vxjava

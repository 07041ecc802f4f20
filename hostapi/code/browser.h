// The IDE's code browser: it walks an element, and tells a visitor what the element's code and controls use.
#pragma once

#include <array>

#include "hostapi/elements/control_kind.h"
#include "hostapi/project.h"

namespace vxjava {

// Where something is used: in a routine, or as a control, of a project element.
struct stEmplacement {
    CTString sElement;
    CTString sNom;
    ETypeElement eTypeElement = ETypeElement::Aucun;

    bool operator==(const stEmplacement&) const = default;
};

// A built-in name in each language of code: French, English, any other.
using TNomsCode = std::array<CTStringView, 3>;

struct stUsageFonction {
    int nNumero;  // in the catalogue of functions
    TNomsCode noms;
    const stEmplacement& emplacement;
};

struct stUsageTypeAvance {
    int nFamille;
    int nNumero;
    TNomsCode noms;
    const stEmplacement& emplacement;
};

// What an operation receives lives only as long as the call.
class IBrowserVisiteur {
public:
    virtual ~IBrowserVisiteur() = default;

    virtual void VisiteFonction(const stUsageFonction& usage) = 0;
    virtual void VisiteTypeAvance(const stUsageTypeAvance& usage) = 0;
    virtual void VisiteChamp(EGenreChamp eGenre, CTStringView sNom) = 0;
};

class IBrowserHote {
public:
    virtual ~IBrowserHote() = default;

    // Visits the element's controls and code, and all the code that this may run. Nothing for an unknown element.
    virtual void Parcourt(ETypeElement eType, CTStringView sNom, IBrowserVisiteur& visiteur) const = 0;
};

}  // namespace vxjava

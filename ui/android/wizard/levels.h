// The API levels that the wizard offers, and what it says of the user's choice.
#pragma once

#include "android/sdk/targets.h"

namespace vxjava {

// The level to compile against and the lowest to run on; -1 for none.
struct stNiveaux {
    int nCompilation = -1;
    int nExecution = -1;
};

struct stListeNiveaux {
    struct stEntree {
        CTString sLibelle;
        int nNiveau = 0;

        bool operator==(const stEntree&) const = default;
    };

    std::vector<stEntree> tabEntrees;
    int nSelection = 0;  // from 1; 0 only when there is no entry
};

// The installed platforms that are recent enough. Selects the one of that name, else the newest.
stListeNiveaux ListePlateformes(const CTabInformationsTargets& targets, int nCompilationRequise, CTStringView sVoulue);

// The versions of Android up to the newest platform. Selects the wanted level, else that which the compilation
// needs, else the oldest.
stListeNiveaux ListeVersionsExecution(const CTabInformationsTargets& targets, int nCompilationRequise, int nVoulu);

// Empty when both levels are high enough.
CTString sAvertissementNiveaux(stNiveaux choisis, stNiveaux requis);

}  // namespace vxjava

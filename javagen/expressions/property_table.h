// Every property that a platform has, by French or English name: for those whose owner is known only at run time.
#pragma once

#include <unordered_map>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

struct UstPropGenerique {
    EGenreResultat eGenre;
    CTStringView sConstante;
    MasqueCibles nCibles;
    CTStringView sAccesseur = {};  // only known when the owner is
};

class CTableProprietesGeneriques {
public:
    explicit CTableProprietesGeneriques(MasqueCibles nCibles);

    // Ignores case and accents. Null for an unknown name.
    const UstPropGenerique* pCherche(CTStringView sNom) const;

private:
    void Ajoute(CTStringView sNom, const UstPropGenerique& propriete);

    std::unordered_map<CTString, UstPropGenerique> m_ParNom;
};

}  // namespace vxjava

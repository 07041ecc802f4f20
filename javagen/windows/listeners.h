// In the framework a control hears of a user's action only once it has activated the matching listener. This writes
// the method that activates those which a control's events need.
#pragma once

#include <span>

#include "hostapi/catalog/targets.h"
#include "hostapi/code/routine.h"
#include "hostapi/elements/control_kind.h"

namespace vxjava {

class CTexteCode;

class CEcouteursJava {
public:
    CEcouteursJava(EGenreChamp eGenre, MasqueCibles nCibles) : m_eGenre(eGenre), m_nCibles(nCibles) {}

    void NoteEvenement(TypeTraitement nType) { m_tabEvenements.push_back(nType); }
    void GenereActivation(CTexteCode& java, bool bCommentaires) const;

private:
    EGenreChamp m_eGenre;
    MasqueCibles m_nCibles;
    std::vector<TypeTraitement> m_tabEvenements;
};

}  // namespace vxjava

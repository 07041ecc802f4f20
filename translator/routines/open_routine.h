// Guards that open a routine in the generator and in the IDE's compiler, and close it on every path.
#pragma once

#include "translator/routines/routine_info.h"

namespace vxjava {

// Makes the IDE resolve names as it does inside a routine. The context that was active comes back afterwards.
class CContexteElement {
public:
    CContexteElement(CGenereCodeSourceGen& gen, CInfoGenTraitement& info, ITraitementHote& traitement);
    ~CContexteElement();
    CContexteElement(const CContexteElement&) = delete;
    CContexteElement& operator=(const CContexteElement&) = delete;

    // False when the IDE refused.
    bool bEstActif() const { return m_bActif; }

private:
    bool bActive(ITraitementHote* pTraitement);

    CGenereCodeSourceGen& m_Gen;
    CInfoGenTraitement& m_Info;
    ITraitementHote* m_pPrecedent;
    bool m_bActif = false;
};

// Makes a routine the generator's current one.
class CTraitementOuvert {
public:
    CTraitementOuvert(CGenereCodeSourceGen& gen, ITraitementHote& traitement, stOuvertureTraitement stOuverture);
    ~CTraitementOuvert();

    bool bEstActif() const { return m_Contexte.bEstActif(); }

private:
    CGenereCodeSourceGen& m_Gen;
    CInfoGenTraitement m_Info;
    CContexteElement m_Contexte;
};

}  // namespace vxjava

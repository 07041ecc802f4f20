#include "translator/routines/open_routine.h"

#include "hostapi/code/code_host.h"
#include "translator/generator.h"

namespace vxjava {

CContexteElement::CContexteElement(CGenereCodeSourceGen& gen, CInfoGenTraitement& info, ITraitementHote& traitement)
    : m_Gen(gen), m_Info(info), m_pPrecedent(info.m_pContexte) {
    if (m_pPrecedent) gen.Hote().SuspendContexte();
    m_bActif = bActive(&traitement);
}

CContexteElement::~CContexteElement() {
    if (m_bActif) m_Gen.Hote().SuspendContexte();
    bActive(m_pPrecedent);
}

bool CContexteElement::bActive(ITraitementHote* pTraitement) {
    m_Info.m_pContexte = pTraitement;
    m_Gen.Langage().FixeContexteElement(pTraitement ? std::optional(pTraitement->stOrigine()) : std::nullopt);
    return pTraitement && m_Gen.Hote().bActiveContexte(*pTraitement);
}

CTraitementOuvert::CTraitementOuvert(CGenereCodeSourceGen& gen, ITraitementHote& traitement,
                                     stOuvertureTraitement stOuverture)
    : m_Gen(gen), m_Info(gen, traitement, std::move(stOuverture)), m_Contexte(gen, m_Info, traitement) {
    gen.m_pTraitement = &m_Info;
    gen.Langage().ElementsLocaux().Vide();
    gen.Export().SetDetailJauge(Formate(u"{0} : {1}", m_Info.sNomObjet(), m_Info.sNom()));
}

CTraitementOuvert::~CTraitementOuvert() {
    m_Gen.m_pTraitement = nullptr;
}

}  // namespace vxjava

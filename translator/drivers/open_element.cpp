#include "translator/drivers/open_element.h"

#include "hostapi/code/code_host.h"
#include "support/errors/error.h"
#include "translator/generator.h"
#include "translator/messages.h"
#include "translator/routines/routine_writer.h"

namespace vxjava {

CElementOuvert::CElementOuvert(CGenereCodeSourceGen& gen, ETypeElement eType, CTStringView sNom)
    : m_Gen(gen), m_sNom(sNom), m_pElement(gen.Hote().pOuvreElement(eType, sNom)) {
    if (!m_pElement) SignaleElementIllisible(gen, sNom);
}

void SignaleElementIllisible(CGenereCodeSourceGen& gen, CTStringView sNom) {
    CXError erreur;
    erreur.FixeErreur(msg::kElementIllisible, CValeurAffichee::Texte(sNom));
    gen.Export().AjouteErreur(erreur);
}

std::optional<CTString> CElementOuvert::sGenereCodeElement(TypeTraitement nType, CTStringView sProprietaire) const {
    for (ITraitementHote* pTraitement : m_pElement->tabTraitements(m_sNom)) {
        if (pTraitement->nType() != nType) continue;
        if (const auto sMethode = CGenereTraitements(m_Gen).sGenereCodeElement(*pTraitement)) {
            return Formate(u"{0}.{1}();", sProprietaire, *sMethode);
        }
    }
    return std::nullopt;
}

}  // namespace vxjava

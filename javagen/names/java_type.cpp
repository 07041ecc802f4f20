#include "javagen/names/java_type.h"

#include "hostapi/catalog/advanced_types.h"
#include "javagen/names/type_mapping.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

CTString sLitteral(const CAttributCommun* pAttribut) {
    if (!pAttribut) return u"null";
    switch (pAttribut->nGenreAttribut()) {
        case EGenreAttribut::Booleen: return sFormateBooleen(pAttribut->nValeurEntiere() != 0);
        case EGenreAttribut::Entier: return sFormateEntier(pAttribut->nValeurEntiere());
        case EGenreAttribut::Chaine: return ChaineLitteraleJava(pAttribut->sValeurTexte());
        case EGenreAttribut::Any: break;
    }
    const auto& pValeur = std::get<std::shared_ptr<const CAny>>(pAttribut->Valeur);
    return pValeur ? sLitteralDepuisAny(*pValeur) : u"null";
}

}  // namespace

EGenreResultat CTypeJava::eGenreResultat() const {
    return eGenreDuType(nCode());
}

bool CTypeJava::bEstGere() const {
    if (eGenre() == EGenreElement::TypeAvance) return m_pTypeAvance != nullptr;
    const CAttributCommun* pAgrandissement = Attributs().pChercheAttribut(kAttributAgrandissement);
    return bTypeGere(nCode(), pAgrandissement && pAgrandissement->nValeurEntiere() != 0);
}

CTString CTypeJava::sArgumentsConstruction() const {
    if (!m_pTypeAvance) return {};
    CTStringArray tabArguments;
    for (const int nId : m_pTypeAvance->tabAttributs) {
        if (nId == 0) break;
        tabArguments.push_back(sLitteral(Attributs().pChercheAttribut(nId)));
    }
    return sJoint(tabArguments, u", ");
}

CTStringView CTypeJava::pszFabrique() const {
    return m_pTypeAvance ? m_pTypeAvance->sFabrique : CTStringView();
}

}  // namespace vxjava

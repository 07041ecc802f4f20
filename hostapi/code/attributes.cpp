#include "hostapi/code/attributes.h"

#include "support/values/any.h"

namespace vxjava {

std::int32_t CAttributCommun::nValeurEntiere() const {
    std::int32_t nValeur = 0;
    Any().eLitEntier(nValeur);
    return nValeur;
}

CTString CAttributCommun::sValeurTexte() const {
    return nGenreAttribut() == EGenreAttribut::Booleen || nGenreAttribut() == EGenreAttribut::Entier ? CTString()
                                                                                                     : Any().sTexte();
}

CAny CAttributCommun::Any() const {
    if (const auto* pEntier = std::get_if<std::uint32_t>(&Valeur)) return CAny::Entier(*pEntier);
    if (const auto* pTexte = std::get_if<CTString>(&Valeur)) return CAny::Chaine(*pTexte);
    if (const auto* ppAny = std::get_if<std::shared_ptr<const CAny>>(&Valeur)) return *ppAny ? **ppAny : CAny();
    return CAny::Booleen(true);
}

void CAttributCommun::CopieDansAny(CAny& cible) const {
    cible = Any();
}

}  // namespace vxjava

#include "export/properties.h"

#include "support/values/any.h"

namespace vxjava {
namespace {

std::optional<CAny> Lit(std::monostate) {
    return std::nullopt;
}
std::optional<CAny> Lit(const CTString* psTexte) {
    return CAny::Chaine(*psTexte);
}
std::optional<CAny> Lit(const bool* pbValeur) {
    return CAny::Booleen(*pbValeur);
}
// The IDE only asks whether the application has a version at all.
std::optional<CAny> Lit(const EModeVersion* peMode) {
    return CAny::Booleen(*peMode != EModeVersion::Aucun);
}
template <class Nombre>
std::optional<CAny> Lit(const Nombre* pnValeur) {
    return CAny::Entier(static_cast<std::int64_t>(*pnValeur));
}

bool bEcrit(std::monostate, const CAny&) {
    return false;
}
bool bEcrit(CTString* psTexte, const CAny& valeur) {
    return bEstSucces(valeur.eLitChaine(*psTexte));
}
template <class Nombre>
bool bEcrit(Nombre* pnValeur, const CAny& valeur) {
    std::int32_t nValeur = 0;
    if (!bEstSucces(valeur.eLitValeur32(nValeur))) return false;
    *pnValeur = static_cast<Nombre>(nValeur);
    return true;
}

}  // namespace

bool bLitChamp(RefPropriete champ, CAny& valeur) {
    std::optional<CAny> lue = std::visit([](auto pChamp) { return Lit(pChamp); }, champ);
    if (lue) valeur = std::move(*lue);
    return lue.has_value();
}

bool bEcritChamp(RefPropriete champ, const CAny& valeur) {
    return std::visit([&](auto pChamp) { return bEcrit(pChamp, valeur); }, champ);
}

}  // namespace vxjava

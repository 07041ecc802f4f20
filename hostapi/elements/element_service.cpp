#include "hostapi/elements/element_service.h"

namespace vxjava {

std::optional<int> IFenetreHote::nLitEntier(TIdChamp nChamp, EPropChamp ePropriete) const {
    const auto valeur = LitPropriete(nChamp, ePropriete);
    return valeur ? nEnEntier(*valeur) : std::nullopt;
}

bool IFenetreHote::bEstVrai(TIdChamp nChamp, EPropChamp ePropriete) const {
    return nLitEntier(nChamp, ePropriete).value_or(0) != 0;
}

std::optional<CTString> IFenetreHote::sLitTexte(TIdChamp nChamp, EPropChamp ePropriete) const {
    const auto valeur = LitPropriete(nChamp, ePropriete);
    if (!valeur) return std::nullopt;
    return valeur->sTexte();
}

CTString IFenetreHote::sLitTexteMultilangue(TIdChamp nChamp, EPropChamp ePropriete, int nLangue) const {
    const auto valeur = LitProprieteMultilangue(nChamp, ePropriete, nLangue);
    return valeur ? valeur->sTexte() : CTString();
}

}  // namespace vxjava

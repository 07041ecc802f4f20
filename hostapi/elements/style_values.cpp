#include "hostapi/elements/style_values.h"

#include "support/streams/bounded_reader.h"
#include "support/values/any.h"

namespace vxjava {
namespace {

std::string sOctets(const CAny& valeur) {
    return valeur.eType() == ZKBIN && !valeur.bEstNull() ? valeur.sDonnees() : std::string();
}

int nLitEntier(CLecteurBorne& lecteur) {
    return static_cast<int>(lecteur.nLitU32());
}

stMarges LitMarges(CLecteurBorne& lecteur) {
    return {nLitEntier(lecteur), nLitEntier(lecteur), nLitEntier(lecteur), nLitEntier(lecteur)};
}

}  // namespace

std::optional<int> nEnEntier(const CAny& valeur) {
    std::int32_t nValeur = 0;
    if (bEstSucces(valeur.eLitValeur32(nValeur))) return nValeur;
    CAny entier = valeur;
    if (valeur.bEstVide() || !bEstSucces(entier.eConvertit(ZKI4))) return std::nullopt;
    return static_cast<int>(entier.nEntier());
}

std::optional<st9Images> Lit9Images(const CAny& valeur) {
    const std::string sBloc = sOctets(valeur);
    CLecteurBorne lecteur(sBloc);
    st9Images decoupe;
    for (bool& bPresente : decoupe.tabPresentes) bPresente = lecteur.nLitU32() != 0;
    decoupe.marges = LitMarges(lecteur);
    decoupe.bRepeteHautBas = lecteur.nLitU32() != 0;
    decoupe.bRepeteCentre = lecteur.nLitU32() != 0;
    decoupe.bRepeteGaucheDroite = lecteur.nLitU32() != 0;
    if (!lecteur.bValide()) return std::nullopt;
    return decoupe;
}

std::optional<stDegrade> LitDegrade(const CAny& valeur) {
    const std::string sBloc = sOctets(valeur);
    CLecteurBorne lecteur(sBloc);
    stDegrade degrade;
    degrade.nPremiere = lecteur.nLitU32();
    degrade.nDerniere = lecteur.nLitU32();
    for (TCouleur& nCouleur : degrade.tabIntermediaires) nCouleur = lecteur.nLitU32();
    degrade.nOrientation = nLitEntier(lecteur);
    degrade.nNombreCouleurs = nLitEntier(lecteur);
    for (int& nPosition : degrade.tabPositions) nPosition = nLitEntier(lecteur);
    lecteur.nLitU32();  // reserved
    if (!lecteur.bValide() || lecteur.nReste() != 0) return std::nullopt;
    return degrade;
}

std::optional<stMarges> LitMarges(const CAny& valeur) {
    const std::string sBloc = sOctets(valeur);
    CLecteurBorne lecteur(sBloc);
    const stMarges marges = LitMarges(lecteur);
    if (!lecteur.bValide() || lecteur.nReste() != 0) return std::nullopt;
    return marges;
}

}  // namespace vxjava

#include "translator/windows/control_names.h"

#include <algorithm>

#include "support/text/format.h"

namespace vxjava {

std::optional<CTString> sNomElementOuOption(const IFenetreHote& fenetre, TIdChamp nChamp, TIdChamp nParent, int nRang) {
    const EGenreChamp eGenre = fenetre.GetGenre(nChamp).eGenre;
    if (eGenre == EGenreChamp::LigneZoneMultiligne) return fenetre.sGetNom(nParent);
    if (!bEstOption(eGenre) && eGenre != EGenreChamp::VoletActionBar) return fenetre.sGetNom(nChamp);
    const auto sParent = fenetre.sGetNom(nParent);
    if (!sParent) return std::nullopt;
    return Formate(u"{0}_Option_{1}", *sParent, nRang);
}

bool bVoletNonActif(const IFenetreHote& fenetre, TIdChamp nLigne, int nRang) {
    const int nModele = fenetre.nLitEntier(fenetre.nGetConteneur(nLigne), EPropChamp::LigneDynamique).value_or(0);
    return nModele == 0 || nModele != nRang + 1;
}

bool bChampHorsVoletActif(const IFenetreHote& fenetre, TIdChamp nChamp) {
    const TIdChamp nLigne = fenetre.nGetConteneur(nChamp);
    const TIdChamp nZone = fenetre.nGetConteneur(nLigne);
    if (fenetre.GetGenre(nLigne).eGenre != EGenreChamp::LigneZoneMultiligne ||
        fenetre.GetGenre(nZone).eGenre != EGenreChamp::ZoneMultiligne) {
        return true;
    }
    const auto tabLignes = fenetre.tabFils(nZone);
    return bVoletNonActif(fenetre, nLigne, static_cast<int>(std::ranges::find(tabLignes, nLigne) - tabLignes.begin()));
}

}  // namespace vxjava

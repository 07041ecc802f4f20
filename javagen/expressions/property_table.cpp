#include "javagen/expressions/property_table.h"

#include "hostapi/catalog/advanced_types.h"
#include "hostapi/catalog/properties.h"

namespace vxjava {

CTableProprietesGeneriques::CTableProprietesGeneriques(MasqueCibles nCibles) {
    const auto AjouteLigne = [&](const auto& ligne, EGenreResultat eGenre) {
        if (!bCiblesCommunes(ligne.nCibles, nCibles)) return;
        for (CTStringView sNom : {ligne.sNom, ligne.sNomAnglais})
            Ajoute(sNom, {eGenre, ligne.sConstante, ligne.nCibles});
    };
    for (const auto tabCatalogue : {tabProprietes(EGroupePropriete::Champ), tabProprietes(EGroupePropriete::Date),
                                    tabProprietes(EGroupePropriete::Fichier), tabProprietesAvancees()}) {
        for (const stPropriete& propriete : tabCatalogue) AjouteLigne(propriete, propriete.eGenre);
    }
    for (const stAccesseur& accesseur : tabAccesseurs()) AjouteLigne(accesseur, EGenreResultat::Objet);
}

// Namesakes share the first one's constant, and a value that suits them all.
void CTableProprietesGeneriques::Ajoute(CTStringView sNom, const UstPropGenerique& propriete) {
    UstPropGenerique& entree = m_ParNom.try_emplace(sCleSansCasse(sNom), propriete).first->second;
    entree.nCibles |= propriete.nCibles;
    if (entree.eGenre != propriete.eGenre) entree.eGenre = EGenreResultat::Objet;
}

const UstPropGenerique* CTableProprietesGeneriques::pCherche(CTStringView sNom) const {
    const auto it = m_ParNom.find(sCleSansCasse(sNom));
    return it == m_ParNom.end() ? nullptr : &it->second;
}

}  // namespace vxjava

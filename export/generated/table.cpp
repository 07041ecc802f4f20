/*
 * Keeps an entry for each file, block of bytes or group of variants to ship, and settles its name
 * on disk when it is registered. The three public ways in share Ajoute, which takes the rank from
 * the current size of the table. The table owns the entries, so the pointers and references it
 * gives out last only until it is emptied or destroyed.
 */
#include "export/generated/table.h"

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {

// With type 1 and rank 4, "Img\Été 1.PNG" gives "Été 1_4", then "ete 1_4.png" and at last
// "ete_1_4.png".
CTString CalculeNomFichierCible(CTStringView sChemin, int nTypeRessource, size_t nRang) {
    CTString sNom = sNomDe(sChemin);
    if (nTypeRessource != 0) sNom = Concatene(sRemplace(sNom, u".", u"_"), u'_', nRang);
    sNom = sMinuscules(sSansAccents(sNom + sExtensionDe(sChemin)));

    // The first character is replaced, not preceded: "2x.png" of type 0 becomes "ax.png". The test
    // for an empty name comes first because front() needs a character.
    if (!sNom.empty() && !bEstMinuscule(sNom.front())) sNom.front() = u'a';
    std::ranges::replace_if(
        sNom, [](char16_t c) { return !bEstMinuscule(c) && !bEstChiffre(c) && c != u'.'; }, u'_');
    return sNom;
}

template <class Entree, class... Contenu>
Entree& CTableFichiersGeneres::Ajoute(CTStringView sCle, stPlacement placement, Contenu... contenu) {
    // Only the name on disk follows the renaming; the entry stays under the key it was given. The
    // type is read here, before the placement is moved into the entry.
    CTString sNomCible = CalculeNomFichierCible(m_sRenomme ? m_sRenomme(sCle) : CTString(sCle),
                                                placement.nTypeRessource, m_Table.nNombre());
    auto pEntree =
        std::make_unique<Entree>(CTString(sCle), std::move(sNomCible), std::move(placement), std::move(contenu)...);
    return static_cast<Entree&>(*m_Table.Ajoute(sCle, std::move(pEntree)));
}

bool CTableFichiersGeneres::bAjouteDependanceFichier(CTStringView sSource, stPlacement placement) {
    if (!bFichierExiste(Lieu(sSource))) return false;
    if (CDependanceBase* pEntree = pChercheFichierGenere(sSource)) {
        // The entry keeps the placement of its first registration: the type and subfolder received
        // now are ignored.
        pEntree->AjouteDrapeaux(placement.nDrapeaux);
    } else if (!bCompleteGroupe(sSource, placement.nDrapeaux)) {
        Ajoute<CDependanceFichier>(sSource, std::move(placement));
    }
    return true;
}

// A file may already be there as one variant in the group that bears its name.
bool CTableFichiersGeneres::bCompleteGroupe(CTStringView sSource, std::uint32_t nDrapeaux) {
    // The group's key is the bare file name, while its variants are compared by full path. The
    // cast gives null for an unknown key as well as for an entry that is no group.
    auto* pGroupe = dynamic_cast<CDependanceMultiple*>(pChercheFichierGenere(sFichierDe(sSource)));
    if (!pGroupe) return false;
    for (const auto& pEnfant : pGroupe->Enfants()) {
        if (!bEgalSansCasse(pEnfant->pszGetSource(), sSource)) continue;
        pEnfant->AjouteDrapeaux(nDrapeaux);
        pGroupe->AjouteDrapeaux(nDrapeaux);
        return true;
    }
    return false;
}

bool CTableFichiersGeneres::bAjouteDependanceMemoire(std::string octets, CTStringView sNom, stPlacement placement) {
    if (octets.empty()) return false;
    // Unlike a file, content is not looked up first: each call makes a new entry.
    Ajoute<CDependanceMemoire>(sNom, std::move(placement), std::move(octets));
    return true;
}

CDependanceMultiple& CTableFichiersGeneres::pAjouteDependanceMultiple(CTStringView sNom, int nTypeRessource,
                                                                      std::uint32_t nDrapeaux) {
    return Ajoute<CDependanceMultiple>(sNom, {nTypeRessource, nDrapeaux});
}

CDependanceBase* CTableFichiersGeneres::pChercheFichierGenere(CTStringView sCle) const {
    const auto* ppEntree = m_Table.pCherche(sCle);
    return ppEntree ? ppEntree->get() : nullptr;
}

CTString CTableFichiersGeneres::pszGetNomFichierGenere(CTStringView sCle) const {
    const CDependanceBase* pEntree = pChercheFichierGenere(sCle);
    return pEntree ? pEntree->sNomCible() : CTString();
}

std::vector<const CDependanceBase*> CTableFichiersGeneres::Entrees() const {
    std::vector<const CDependanceBase*> tabEntrees;
    for (const auto& [sCle, pEntree] : m_Table) tabEntrees.push_back(pEntree.get());
    return tabEntrees;
}

}  // namespace vxjava

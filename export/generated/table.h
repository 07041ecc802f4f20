// The files that ship with the generated code. The generator and the exporter register them as they go,
// learn the name under which each will land, and the pipeline writes them all out before the build.
// Keys ignore case and accents; when one is registered twice, the later entry is found.
#pragma once

#include <functional>

#include "javagen/files/generated_file.h"
#include "support/containers/pool_hash_table.h"
#include "support/files/places.h"

namespace vxjava {

// The name on disk: lower case, and fit to name an Android resource. A file of any kind but 0 also gets
// its rank in the table, which tells it from its namesakes.
CTString CalculeNomFichierCible(CTStringView sChemin, int nTypeRessource, size_t nRang);

class CTableFichiersGeneres {
public:
    // The files that it registers are those of the run's places; without them, of no project.
    explicit CTableFichiersGeneres(const CLieuxDecides* pLieux = nullptr) : m_pLieux(pLieux) {}

    stLieu Lieu(CTStringView sChemin) const { return m_pLieux ? m_pLieux->Lieu(sChemin) : stLieu::HorsProjet(sChemin); }
    // Lets a platform change the path from which a target name is made.
    void FixeRenommage(std::function<CTString(CTStringView)> sRenomme) { m_sRenomme = std::move(sRenomme); }

    // False for a file that does not exist. One that is already there only gains the flags.
    bool bAjouteDependanceFichier(CTStringView sSource, stPlacement placement);
    // False for empty content.
    bool bAjouteDependanceMemoire(std::string octets, CTStringView sNom, stPlacement placement);
    CDependanceMultiple& pAjouteDependanceMultiple(CTStringView sNom, int nTypeRessource, std::uint32_t nDrapeaux);

    CDependanceBase* pChercheFichierGenere(CTStringView sCle) const;
    bool bExisteFichierGenere(CTStringView sCle) const { return pChercheFichierGenere(sCle) != nullptr; }
    CTString pszGetNomFichierGenere(CTStringView sCle) const;  // empty for an unknown key
    std::vector<const CDependanceBase*> Entrees() const;       // in the order of registration

    void VideFichiersGeneres() { m_Table.SupprimeTout(); }

private:
    template <class Entree, class... Contenu>
    Entree& Ajoute(CTStringView sCle, stPlacement placement, Contenu... contenu);
    bool bCompleteGroupe(CTStringView sSource, std::uint32_t nDrapeaux);

    CHashTableBounce<std::unique_ptr<CDependanceBase>> m_Table;
    std::function<CTString(CTStringView)> m_sRenomme;
    const CLieuxDecides* m_pLieux;
};

}  // namespace vxjava

// Copies, moves and writes for an exporter. Every failure goes to the run's errors and answers false.
// A destination is replaced whole or left as it was.
#pragma once

#include <string_view>

#include "support/files/places.h"
#include "support/text/string.h"

namespace vxjava {

class CDependanceBase;
class CErreursExport;
struct stReglagesIDE;
struct stRepertoires;

class COperationsFichiers {
public:
    COperationsFichiers(const stRepertoires& repertoires, const CLieuxDecides& lieux, const stReglagesIDE& reglages,
                        CErreursExport& erreurs)
        : m_Repertoires(repertoires), m_Lieux(lieux), m_Reglages(reglages), m_Erreurs(erreurs) {}

    // Where a path is, for reading as for writing: the place that the run's decision made of it, or below the
    // project's root, reached through it with no link on the way; else a place of the IDE's or the JDK's.
    stLieu Lieu(CTStringView sChemin) const { return m_Lieux.Lieu(sChemin); }
    const CRacineProjet& Racine() const { return m_Lieux.Racine(); }
    const CLieuxDecides& Lieux() const { return m_Lieux; }

    // Does nothing when both paths are one file. A read-only destination fails as its deletion would.
    bool bCopieFichierSiDifferent(CTStringView sSource, CTStringView sDestination);
    // An empty name stands for the destination's; a bare destination lies in <home>\Exe.
    bool bCopieDepuisCompilation(CTStringView sNom, CTStringView sDestination);
    // Empty folders stand for the IDE's "Program" folder and the project folder.
    bool bCopieFichierFramework(CTStringView sRepSource, CTStringView sNom, CTStringView sRepDestination);
    bool bCopieFichiersJava(CTStringView sRepSource, CTStringView sRepDestination);
    // Copies everything below one folder into another, which may already hold files.
    bool bCopieContenu(CTStringView sRepSource, CTStringView sRepDestination);

    // Moves every matching file into a folder, or deletes it when that folder is empty.
    bool bDeplaceOuSupprimeFichiers(CTStringView sRepSource, CTStringView sMasque, CTStringView sRepDestination);

    bool bCreeDossier(CTStringView sRepertoire);
    bool bCreeRepertoireProjet();
    // Creates the missing folders too.
    bool bEcritFichier(CTStringView sChemin, std::string_view octets);
    // Likewise, with the content of an entry of the generated-file table that is not a group.
    bool bEcritEntree(const CDependanceBase& entree, CTStringView sChemin);

private:
    const stRepertoires& m_Repertoires;
    const CLieuxDecides& m_Lieux;
    const stReglagesIDE& m_Reglages;
    CErreursExport& m_Erreurs;
};

}  // namespace vxjava

// The language object: what the generator and the IDE's compiler share about the routine being translated.
// It turns error codes into the IDE's error items, placed where the user will find them, and keeps the local names.
#pragma once

#include <optional>
#include <vector>

#include "hostapi/code/error_item.h"
#include "hostapi/code/source_position.h"
#include "support/messages/insert.h"
#include "support/text/format.h"
#include "translator/model/local_elements.h"

namespace vxjava {

// All -1 without a position; only the lines for the form Lignes.
UstPositionErreur ConvertitPositionSource(EFormePosition eForme, const UstPosition* pPosition);

class CCommunMainZK {
public:
    explicit CCommunMainZK(IServiceErreursHote& serviceErreurs) : m_ServiceErreurs(serviceErreurs) {}

    // The row of a code: the module's own from 1000000 up, the IDE's below. Null when there is none.
    const UstDefinitionErreur* pDefinitionErreur(int nCode) const;

    // None when the code has no row or no message.
    std::optional<UstErreurHote> ConstruitErreurAnalyse(int nCode, const UstPosition* pPosition,
                                                        CInsertionsMessage insertions,
                                                        EFormePosition eForme = EFormePosition::Complete) const;

    // Builds an item and hands it to the IDE at once; false when there was none to build.
    template <class... Arguments>
    bool bEmetErreurAnalyse(int nCode, const UstPosition& stPosition, const Arguments&... arguments) {
        std::optional<UstErreurHote> stErreur =
            ConstruitErreurAnalyse(nCode, &stPosition, InsertionsMessage(arguments...));
        if (stErreur) LivreErreur(std::move(*stErreur));
        return stErreur.has_value();
    }

    // Hands an item to the IDE as belonging to the active routine: that of the second context when one is set.
    void CompleteErreurTraitement(UstErreurHote stErreur);

    // Hands an item to the IDE as it is.
    void LivreErreur(UstErreurHote stErreur);

    // The routine whose context is active; none between routines.
    void FixeContexteElement(std::optional<UstOrigineErreur> stContexte) { m_stContexte = std::move(stContexte); }
    // The routine to which completed items belong instead, while one is set.
    void FixeSecondContexteElement(std::optional<UstOrigineErreur> stContexte) {
        m_stSecondContexte = std::move(stContexte);
    }

    // While code compiled at generation time is translated, its errors point at the statement that holds it.
    void EmpileExpansion(CTString sNom, const UstPosition& stPosition);
    void DepileExpansion() { m_pileExpansions.pop_back(); }

    // While set, lines are counted from the start of the named piece of code, even for an item without a position,
    // whose lines then fall below -1.
    void FixeDecalageLignes(int nLignes, CTString sNom) { m_stDecalage = {nLignes, std::move(sNom)}; }
    void AnnuleDecalageLignes() { m_stDecalage.reset(); }

    CElementsLocaux& ElementsLocaux() { return m_ElementsLocaux; }

private:
    struct stExpansion {
        CTString sNom;
        UstPosition stPosition;
    };
    struct stDecalage {
        int nLignes;
        CTString sNom;
    };

    CTString sMessageHote(int nIdMessage, CInsertionsMessage insertions) const;

    IServiceErreursHote& m_ServiceErreurs;
    std::optional<UstOrigineErreur> m_stContexte;
    std::optional<UstOrigineErreur> m_stSecondContexte;
    std::vector<stExpansion> m_pileExpansions;
    std::optional<stDecalage> m_stDecalage;
    CElementsLocaux m_ElementsLocaux;
};

}  // namespace vxjava

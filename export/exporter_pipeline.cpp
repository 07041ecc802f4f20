// The pipeline: generate the sources, prepare the target project, write the generated files, build, finish.
#include "export/exporter.h"

#include <optional>

#include "export/generated/background_writer.h"
#include "export/run/images.h"
#include "hostapi/application.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "translator/generator.h"

namespace vxjava {

bool CExportGen::bGenereAvecCompilation(HFenetre hParent, CTStringView sElement) {
    m_Etat.bCompile = true;
    return bGenereEtCompile(hParent, sElement);
}

// A wizard calls this from within the IDE's window runtime, which no exception may cross either.
bool CExportGen::bGenereEtCompile(HFenetre hParent, CTStringView sElement) {
    const bool bReussi = SansException(false, [&] { return bEnchaineEtapes(hParent, sElement); });
    pGetGenerateurGenerique()->TermineGeneration();
    return bReussi;
}

bool CExportGen::bEnchaineEtapes(HFenetre hParent, CTStringView sElement) {
    EcarteValeursRecues();
    // The name that the project proposes is checked here: one made of a long project name could not be written.
    if (m_Etat.bCompile && !bVerifieLongueurSortie(m_Sortie.sChemin)) return false;
    const auto bProjet = [&](CGenereCodeSourceGen& generateur) {
        return generateur.bGenereProjet(true, hParent, sElement);
    };
    std::vector<std::function<bool()>> tabEtapes{[&] { return bGenereSources(bProjet); }};
    if (m_Etat.bCompile) {
        tabEtapes.emplace_back([&] { return bPrepareProjetCible(hParent) && bEcritFichiersGeneres(); });
        tabEtapes.emplace_back([&] { return bConstruitEtCopieArchive(); });
        if (bAvecEtapeFinale()) tabEtapes.emplace_back([&] { return bFinaliseExport(); });
    }

    return m_Jauges.bSousJauge(std::ssize(tabEtapes), m_Plateforme.titreProgression, hParent, [&] {
        if (!std::ranges::all_of(tabEtapes, [&](const auto& bTravail) { return m_Jauges.bEtape({}, bTravail); })) {
            return false;
        }
        // The result is there, whether or not the work files can be deleted.
        if (m_Etat.bCompile && !m_Reglages.bKeepSourceFiles) {
            bSupprimeGeneration(m_Repertoires, m_Racine, m_Sortie.sChemin, m_Erreurs);
        }
        return true;
    });
}

// Every source is written, or its failure reported, before anything uses them. A nested run shares the writer of
// the outer one, whose end joins its thread, on every path.
bool CExportGen::bGenereSources(const std::function<bool(CGenereCodeSourceGen&)>& bGenere) {
    m_Etat.bSourcePerdue = false;
    m_bRunAGenere = true;
    std::optional<CEcrivainArrierePlan> ecrivain;
    if (!m_pEcrivainSources) ecrivain.emplace(*this);
    const bool bGenerees = bGenere(*pGetGenerateurGenerique());
    m_pEcrivainSources->Regle();
    return bGenerees && !m_Etat.bSourcePerdue;
}

bool CExportGen::bEcritFichiersGeneres() {
    bool bTous = true;
    for (const CDependanceBase* pEntree : m_FichiersGeneres.Entrees()) bTous &= bEcritFichierGenere(*pEntree);
    return bTous;
}

bool CExportGen::bEcritFichierGenere(const CDependanceBase& entree) {
    if (const auto* pGroupe = dynamic_cast<const CDependanceMultiple*>(&entree)) {
        return std::ranges::all_of(pGroupe->Enfants(),
                                   [&](const auto& pEnfant) { return bEcritFichierGenere(*pEnfant); });
    }
    // What a window shows ships as it is, and must decode.
    if (entree.nGetType() == CDependanceBase::EType::Fichier &&
        !bVerifieImageDecodable(m_Fichiers.Lieu(entree.pszGetSource()), m_Erreurs)) {
        return false;
    }
    const CTString sDossier = sJointChemin(m_Repertoires.sRessources, entree.Placement().sSousRepertoire);
    return m_Fichiers.bEcritEntree(entree, sJointChemin(sDossier, entree.sNomCible()));
}

}  // namespace vxjava

#include "export/run/file_operations.h"

#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/folders.h"
#include "export/run/ide_settings.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "javagen/files/generated_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/text/shown_value.h"

namespace vxjava {

bool COperationsFichiers::bCopieFichierSiDifferent(CTStringView sSource, CTStringView sDestination) {
    if (bMemeLieu(Lieu(sSource), Lieu(sDestination))) return true;
    return m_Erreurs.bTente([&](CXError& erreur) {
        // What stands in the way is not the copy's fault.
        if (!bRemplacable(Lieu(sDestination), erreur)) return false;
        if (bCopieFichier(Lieu(sDestination), Lieu(sSource), erreur)) return true;
        erreur.InsereMessage(msg::kEchecCopieFichier, CValeurAffichee::Texte(sSource));
        return false;
    });
}

bool COperationsFichiers::bCopieDepuisCompilation(CTStringView sNom, CTStringView sDestination) {
    const CTString sFichier = sFichierDe(sDestination);
    const CTString sCible = sDossierDe(sDestination).empty()
                                ? sJointChemin(sJointChemin(m_Repertoires.sAccueil, u"Exe"), sFichier)
                                : CTString(sDestination);
    return bCopieFichierSiDifferent(sJointChemin(m_Repertoires.sCompilation, sNom.empty() ? sFichier : sNom), sCible);
}

bool COperationsFichiers::bCopieFichierFramework(CTStringView sRepSource, CTStringView sNom,
                                                 CTStringView sRepDestination) {
    const CTString sDepuis =
        sRepSource.empty() ? pGetEnvironnementIDE()->sGetRepertoire(kRepertoireProgramme) : CTString(sRepSource);
    const CTString sVers = sRepDestination.empty() ? pszGetRepertoireProjet() : CTString(sRepDestination);
    if (!bCopieFichierSiDifferent(sJointChemin(sDepuis, sNom), sJointChemin(sVers, sNom))) return false;
    if (m_Reglages.bCopyPdb) {
        const CTString sSymboles = sNomDe(sNom) + u".pdb";
        const CTString sVersSymboles = sJointChemin(sVers, sSymboles);
        const CTString sDepuisSymboles = sJointChemin(sDepuis, sSymboles);
        bCopieFichier(Lieu(sVersSymboles), Lieu(sDepuisSymboles));
    }
    return true;
}

bool COperationsFichiers::bCopieFichiersJava(CTStringView sRepSource, CTStringView sRepDestination) {
    return bParcourtDossier(Lieu(sRepSource), u"*.java", [&](const stEntreeDossier& fichier) {
        return bCopieFichierSiDifferent(fichier.sChemin, sJointChemin(sRepDestination, fichier.sNom));
    });
}

bool COperationsFichiers::bCopieContenu(CTStringView sRepSource, CTStringView sRepDestination) {
    if (!bRepertoireExiste(Lieu(sRepSource)))
        return m_Erreurs.bEchec(EErreur::RepertoireInexistant, CValeurAffichee::Texte(sRepSource));
    return bCreeDossier(sRepDestination) &&
           std::ranges::all_of(ListeDossier(Lieu(sRepSource)), [&](const stEntreeDossier& entree) {
               const CTString sCible = sJointChemin(sRepDestination, entree.sNom);
               return entree.bRepertoire ? bCopieContenu(entree.sChemin, sCible)
                                         : bCopieFichierSiDifferent(entree.sChemin, sCible);
           });
}

bool COperationsFichiers::bDeplaceOuSupprimeFichiers(CTStringView sRepSource, CTStringView sMasque,
                                                     CTStringView sRepDestination) {
    bool bTous = true;
    for (const stEntreeDossier& fichier : ListeDossier(Lieu(sRepSource), sMasque, EGenreEntrees::Fichiers)) {
        bTous &= m_Erreurs.bTente([&](CXError& erreur) {
            if (sRepDestination.empty()) return bSupprimeFichierForce(Lieu(fichier.sChemin), erreur);
            const CTString sVers = sJointChemin(sRepDestination, fichier.sNom);
            return bDeplaceFichierRemplace(Lieu(sVers), Lieu(fichier.sChemin), erreur);
        });
    }
    return bTous;
}

bool COperationsFichiers::bCreeDossier(CTStringView sRepertoire) {
    return m_Erreurs.bTente([&](CXError& erreur) { return bCreeRepertoire(Lieu(sRepertoire), erreur); });
}

bool COperationsFichiers::bCreeRepertoireProjet() {
    return bCreeDossier(pszGetRepertoireProjet());
}

bool COperationsFichiers::bEcritFichier(CTStringView sChemin, std::string_view octets) {
    // The folder is nearly always there already: it is looked at only when a first try fails.
    if (vxjava::bEcritFichier(Lieu(sChemin), octets)) return true;
    return bCreeDossier(sDossierDe(sChemin)) &&
           m_Erreurs.bTente([&](CXError& erreur) { return vxjava::bEcritFichier(Lieu(sChemin), octets, erreur); });
}

bool COperationsFichiers::bEcritEntree(const CDependanceBase& entree, CTStringView sChemin) {
    if (const auto* pMemoire = dynamic_cast<const CDependanceMemoire*>(&entree)) {
        return bEcritFichier(sChemin, pMemoire->Octets());
    }
    if (!bCreeDossier(sDossierDe(sChemin)) || !bCopieFichierSiDifferent(entree.pszGetSource(), sChemin)) return false;
    bFixeAttributs(Lieu(sChemin), kAttributNormal);
    return true;
}

}  // namespace vxjava

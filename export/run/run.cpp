#include "export/run/run.h"

#include <algorithm>

#include "export/messages.h"
#include "export/run/errors.h"
#include "export/run/folders.h"
#include "export/run/project_lock.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "platform/clock.h"
#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/messages.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/files/publication.h"
#include "support/text/conversions.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr std::chrono::milliseconds kPauseAvantSecondEssai{1000};

// A run's folder, and a generation folder set aside by an older version: the platform's name, then one of these,
// then as many hexadecimal digits.
constexpr CTStringView kMarqueRun = u".run-";
constexpr CTStringView kMarqueEcarte = u".old-";
// Beside a run's folder, what tells that its run lives.
constexpr CTStringView kSuffixeVerrou = u".held";
// Below the profile folder, where the runs work.
constexpr CTStringView kDossierRuns = u"VXJava/Runs";
constexpr unsigned kDroitsVerrou = 0600;

// Another program may hold a folder for a moment.
template <class Operation>
bool bEnDeuxEssais(Operation bOperation) {
    if (bOperation()) return true;
    Horloge().Attend(kPauseAvantSecondEssai);
    return bOperation();
}

// "Java.run-…", whatever the platform: a name, then the mark and the digits.
bool bEstNomDeRun(CTStringView sNom) {
    const std::size_t nMarque = sNom.find(kMarqueRun);
    return nMarque != CTStringView::npos && nMarque > 0 && bEstNomAleatoire(sNom, sNom.substr(0, nMarque), kMarqueRun);
}

// What earlier versions and killed publications left beside the generation folder. The project's lock is held: no
// other run of it publishes meanwhile.
void SupprimeRestesDans(const stLieu& dossier, CTStringView sPlateforme) {
    for (const stEntreeDossier& entree : ListeDossier(dossier)) {
        const bool bReste = bEstNomAleatoire(entree.sNom, sPlateforme, kMarqueRun) ||
                            bEstNomAleatoire(entree.sNom, sPlateforme, kMarqueEcarte) ||
                            bEstNomDePublication(entree.sNom, sPlateforme);
        if (entree.bRepertoire && !entree.bLien && bReste) bSupprimeRepertoire(dossier.Autre(entree.sChemin));
    }
}

// Deletes a folder, except for the way down to the output and the files beside it.
bool bSupprimeSauf(const stLieu& repertoire, CTStringView sSortie, CXError& erreur) {
    const CTStringView sRepertoire = repertoire.sChemin;
    if (!bCheminExiste(repertoire)) return true;
    if (sSortie.empty() || !CRacineProjet::NomsDedans(sRepertoire, sSortie))
        return bSupprimeRepertoire(repertoire, erreur);

    const bool bGardeLesFichiers = bMemeFichier(sRepertoire, sDossierDe(sSortie));
    return std::ranges::all_of(ListeDossier(repertoire), [&](const stEntreeDossier& entree) {
        if (entree.bRepertoire && !entree.bLien)
            return bSupprimeSauf(repertoire.Autre(entree.sChemin), sSortie, erreur);
        return bGardeLesFichiers || bMemeFichier(entree.sChemin, sSortie) ||
               bSupprimeFichierForce(repertoire.Autre(entree.sChemin), erreur);
    });
}

CTString sDossierRuns(CTStringView sProfil) {
    return sJointChemin(sProfil, kDossierRuns);
}

// The run's work folders of a project lie in this user's profile, in a private folder of that project's own: no
// process that can write the project can redirect a tool that works there.
// The names of that folder below the profile.
CTString sSousDossierDesRuns(const CRacineProjet& racine) {
    const CTString sReel = sCheminReel(racine.sChemin());
    if (sReel.empty()) return {};
    return sJointChemin(kDossierRuns, sDepuisUtf8(sSha256Hex(sVersUtf8(sReel))));
}

// The folders that an export makes or fills inside the project must be its own: through a link that came with the
// project, it would write or delete elsewhere. An output that the user puts outside the project is used as it is.
bool bSansLienDansLeProjet(const stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                           CXError& erreur) {
    for (const CTString& sRepertoire : {repertoires.sCompilation, sSortie.empty() ? CTString() : sDossierDe(sSortie)}) {
        if (const CTString sLien = racine.sLienEnChemin(sRepertoire); !sLien.empty()) {
            erreur.FixeErreur(msg::kRepertoireEstUnLien, CValeurAffichee::Texte(sLien));
            return false;
        }
    }
    return true;
}

// A run's folder, or its lock alone, once no live run holds that lock. A folder without one is an older version's,
// or of a run killed before it made it: the lock is made first.
void SupprimeRunTermine(CTStringView sRuns, CTStringView sNom, bool bRepertoire) {
    const CTString sChemin = sJointChemin(sRuns, sNom);
    const CTString sVerrou = bRepertoire ? Concatene(sChemin, kSuffixeVerrou) : sChemin;
    const CTString sDossier =
        bRepertoire ? sChemin : CTString(CTStringView(sChemin).substr(0, sChemin.size() - kSuffixeVerrou.size()));
    CDiskFile verrou;
    if (verrou.bOuvre(stLieu::HorsProjet(sVerrou), EAcces::LectureEcriture, EDisposition::OuvreExistant)) {
        if (!verrou.bBloquePlage(0, 1)) return;
    } else if (bCheminOccupe(stLieu::HorsProjet(sVerrou))) {
        return;
    }
    if (bCheminOccupe(stLieu::HorsProjet(sDossier)) && !bSupprimeRepertoire(stLieu::HorsProjet(sDossier))) return;
    if (verrou.bEstOuvert()) bSupprimeFichier(stLieu::HorsProjet(sVerrou));
}

}  // namespace

void SupprimeRunsTermines(CTStringView sRepertoireProfil) {
    if (sRepertoireProfil.empty()) return;
    const CTString sRuns = sDossierRuns(sRepertoireProfil);
    for (const stEntreeDossier& projet : ListeDossier(stLieu::HorsProjet(sRuns))) {
        if (!projet.bRepertoire || projet.bLien) continue;
        for (const stEntreeDossier& entree : ListeDossier(stLieu::HorsProjet(projet.sChemin))) {
            const bool bVerrouSeul =
                !entree.bRepertoire && entree.sNom.ends_with(kSuffixeVerrou) &&
                bEstNomDeRun(CTStringView(entree.sNom).substr(0, entree.sNom.size() - kSuffixeVerrou.size()));
            if ((entree.bRepertoire && !entree.bLien && bEstNomDeRun(entree.sNom)) || bVerrouSeul)
                SupprimeRunTermine(projet.sChemin, entree.sNom, entree.bRepertoire);
        }
        // Unless a run has just made something there.
        bSupprimeRepertoireVide(stLieu::HorsProjet(projet.sChemin));
    }
}

bool CRunGeneration::bCommence(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                               CErreursExport& erreurs) {
    Oublie();
    m_sLaisse.clear();
    return erreurs.bTente([&](CXError& erreur) {
        if (repertoires.sAccueil.empty()) {
            erreur.FixeErreur(msg::kAucunProjetOuvert);
            return false;
        }
        // A run that starts over leaves its previous folder to the removal of what ended runs left.
        if (repertoires.bEnCoursDeRun()) repertoires = repertoires.Deplaces(repertoires.sPublie);
        if (!bSansLienDansLeProjet(repertoires, racine, sSortie, erreur)) return false;
        const CTString sPlateforme = sFichierDe(repertoires.sPublie);
        const CTString sSousRuns = racine.bEstOuverte() ? sSousDossierDesRuns(racine) : CTString();
        const CTString sProfil =
            sSousRuns.empty() ? CTString() : pGetApplicationHote()->Systeme().sGetRepertoireProfil();
        if (sProfil.empty()) {
            erreur.FixeErreur(msg::kProjetInaccessible, CValeurAffichee::Texte(repertoires.sAccueil));
            return false;
        }
        SupprimeRestesDans({racine, repertoires.sAccueil}, sPlateforme);
        const CTString sRuns = sJointChemin(sProfil, sSousRuns);
        SupprimeRunsTermines(sProfil);
        SupprimeListesPerimees(sProfil);

        const CTString sCompile = sFichierDe(repertoires.sCompilation);
        const auto bCreeRun = [&] {
            // A clean-up of ended runs may remove the project's empty folder between its making and the lock's.
            for (int nEssai = 0; nEssai < 3; ++nEssai) {
                if (!bCreeRepertoirePrive(sProfil, sSousRuns, erreur)) return false;
                const CTString sDossier = sNomAleatoire(sJointChemin(sRuns, sPlateforme), kMarqueRun);
                const CTString sVerrou = Concatene(sDossier, kSuffixeVerrou);
                CFichierSysteme& verrou = m_Verrou;
                int nCode = verrou.nOuvre(sCheminNatif(sVerrou), EAcces::LectureEcriture, EDisposition::CreeNouveau,
                                          kDroitsVerrou);
                if (nCode == ENOENT) continue;
                if (nCode == 0) nCode = verrou.nVerrouille(EVerrou::Exclusif, 0, 0, false);
                if (nCode != 0) {
                    verrou.Ferme();
                    erreur.FixeErreur(msg::kFichierOuvertureOuCreation, CValeurAffichee::Texte(sVerrou));
                    erreur.FixeErreurSysteme(nCode);
                    return false;
                }
                if (!bCreeRepertoireNouveau(stLieu::HorsProjet(sDossier), erreur) ||
                    !bCreeRepertoire(stLieu::HorsProjet(sJointChemin(sDossier, sCompile)), erreur)) {
                    bSupprimeRepertoire(stLieu::HorsProjet(sDossier));
                    bSupprimeFichier(stLieu::HorsProjet(sVerrou));
                    verrou.Ferme();
                    return false;
                }
                m_sDossier = sDossier;
                m_sVerrou = sVerrou;
                return true;
            }
            return false;
        };
        if (!bEnDeuxEssais(bCreeRun)) {
            erreur.InsereMessage(msg::kEchecReinitialisationRepertoire, CValeurAffichee::Texte(repertoires.sPublie));
            return false;
        }
        repertoires = repertoires.Deplaces(m_sDossier);
        return true;
    });
}

bool CRunGeneration::bTermine(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                              CErreursExport& erreurs, bool bAvertit) {
    if (!bEnCours()) return true;
    const CTString sRun = m_sDossier;
    if (repertoires.sGeneration == sRun) repertoires = repertoires.Deplaces(repertoires.sPublie);
    CXError erreur;
    const EPublication eIssue = ePublieRepertoire({{racine, repertoires.sPublie}, sRun, sSortie}, erreur);
    if (eIssue == EPublication::Faite) {
        Oublie();
        // What the run reports names its files as they are now.
        erreurs.RenommeChemin(sRun, repertoires.sPublie);
        erreurs.RenommeChemin(CTString(sCheminSysteme(sRun)), sCheminSysteme(repertoires.sPublie));
        return true;
    }
    const bool bReste = bCheminExiste(stLieu::HorsProjet(sRun));
    erreur.InsereMessage(bReste ? msg::kDossierNonPublie : msg::kDossierNonRetire,
                         CValeurAffichee::Texte(repertoires.sPublie), CValeurAffichee::Texte(sRun));
    Oublie();
    // A destination that refuses is the project's to mend, as a link there is when a run begins.
    if (bAvertit && eIssue == EPublication::Incomplete) {
        erreurs.AjouteAvertissement(erreur);
        return true;
    }
    erreurs.AjouteErreur(erreur);
    return false;
}

void CRunGeneration::Laisse(stRepertoires& repertoires, CErreursExport& erreurs) {
    if (!bEnCours()) return;
    if (repertoires.sGeneration == m_sDossier) repertoires = repertoires.Deplaces(repertoires.sPublie);
    if (bCheminExiste(stLieu::HorsProjet(m_sDossier))) {
        m_sLaisse = m_sDossier;
        erreurs.bEchec(msg::kGenerationLaissee, CValeurAffichee::Texte(repertoires.sPublie),
                       CValeurAffichee::Texte(m_sLaisse));
    }
    Oublie();
}

void CRunGeneration::Abandonne(stRepertoires& repertoires) {
    if (!bEnCours()) return;
    if (repertoires.sGeneration == m_sDossier) repertoires = repertoires.Deplaces(repertoires.sPublie);
    bSupprimeRepertoire(stLieu::HorsProjet(m_sDossier));
    Oublie();
}

void CRunGeneration::Oublie() {
    if (m_Verrou.bEstOuvert()) {
        // Its folder gone, the lock has no more to tell; kept, it lets the next run remove the folder.
        if (!bCheminOccupe(stLieu::HorsProjet(m_sDossier))) {
            bSupprimeFichier(stLieu::HorsProjet(m_sVerrou));
            // The project's folder of runs, unless another run works there.
            bSupprimeRepertoireVide(stLieu::HorsProjet(sDossierDe(m_sDossier)));
        }
        m_Verrou.Ferme();
    }
    m_sDossier.clear();
    m_sVerrou.clear();
}

bool bSupprimeGeneration(const stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs) {
    const stLieu generation = racine.Noms(repertoires.sGeneration) ? stLieu(racine, repertoires.sGeneration)
                                                                   : stLieu::HorsProjet(repertoires.sGeneration);
    return erreurs.bTente([&](CXError& erreur) { return bSupprimeSauf(generation, sSortie, erreur); });
}

}  // namespace vxjava

#include "export/run/folders.h"

#include <algorithm>
#include <random>

#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/project.h"
#include "hostapi/system.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/conversions.h"
#include "support/text/format.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr std::chrono::milliseconds kPauseAvantSecondEssai{1000};

// A run's folder, and a generation folder set aside until it can be deleted: the platform's name, then one of these,
// then as many hexadecimal digits.
constexpr CTStringView kMarqueRun = u".run-";
constexpr CTStringView kMarqueEcarte = u".old-";
constexpr std::size_t kChiffresNom = 16;
// Below the generation folder, where the classes are compiled.
constexpr CTStringView kDossierCompilation = u"Compile";
// Below the profile folder, where the runs work.
constexpr CTStringView kDossierRuns = u"VXJava/Runs";

CTString sNomAleatoire(CTStringView sDebut, CTStringView sMarque) {
    static std::mt19937_64 generateur{std::random_device{}()};
    return Concatene(sDebut, sMarque, sHexa(generateur(), kChiffresNom));
}

bool bEstNomDeReste(CTStringView sNom, CTStringView sPlateforme) {
    return std::ranges::any_of(std::array{kMarqueRun, kMarqueEcarte}, [&](CTStringView sMarque) {
        const CTString sDebut = Concatene(sPlateforme, sMarque);
        return sNom.size() == sDebut.size() + kChiffresNom && sNom.starts_with(sDebut) &&
               std::ranges::all_of(sNom.substr(sDebut.size()), bEstChiffreHexa);
    });
}

// What earlier runs left in a folder, unless something still holds it: then a later run tries again.
void SupprimeRestesDans(const stLieu& dossier, CTStringView sPlateforme) {
    for (const stEntreeDossier& entree : ListeDossier(dossier)) {
        CXError ignoree;
        if (entree.bRepertoire && !entree.bLien && bEstNomDeReste(entree.sNom, sPlateforme)) {
            bSupprimeRepertoire(dossier.Autre(entree.sChemin), ignoree);
        }
    }
}

// Moves a folder of the project to a new name, all but the way to the output. Unlike a deletion, this cannot be kept
// from succeeding by a process that writes there.
bool bEcarteSauf(const CRacineProjet& racine, CTStringView sRepertoire, CTStringView sVers, CTStringView sSortie,
                 CXError& erreur) {
    if (!bCheminOccupe({racine, sRepertoire})) return true;
    if (sSortie.empty() || !bEstDansRepertoire(sRepertoire, sSortie))
        return bRenommeFichier({racine, sVers}, {racine, sRepertoire}, erreur);
    if (!bCreeRepertoire({racine, sVers}, erreur)) return false;
    return std::ranges::all_of(ListeDossier({racine, sRepertoire}), [&](const stEntreeDossier& entree) {
        const CTString sEntreeVers = sJointChemin(sVers, entree.sNom);
        if (entree.bRepertoire && !entree.bLien)
            return bEcarteSauf(racine, entree.sChemin, sEntreeVers, sSortie, erreur);
        return bMemeFichier(entree.sChemin, sSortie) ||
               bRenommeFichier({racine, sEntreeVers}, {racine, entree.sChemin}, erreur);
    });
}

// Another program may hold a folder for a moment.
template <class Operation>
bool bEnDeuxEssais(Operation bOperation) {
    if (bOperation()) return true;
    Horloge().Attend(kPauseAvantSecondEssai);
    return bOperation();
}

// Deletes a folder, except for the way down to the output and the files beside it.
bool bSupprimeSauf(const stLieu& repertoire, CTStringView sSortie, CXError& erreur) {
    const CTStringView sRepertoire = repertoire.sChemin;
    if (!bCheminExiste(repertoire)) return true;
    if (sSortie.empty() || !bEstDansRepertoire(sRepertoire, sSortie)) return bSupprimeRepertoire(repertoire, erreur);

    const bool bGardeLesFichiers = bMemeFichier(sRepertoire, sDossierDe(sSortie));
    return std::ranges::all_of(ListeDossier(repertoire), [&](const stEntreeDossier& entree) {
        if (entree.bRepertoire && !entree.bLien)
            return bSupprimeSauf(repertoire.Autre(entree.sChemin), sSortie, erreur);
        return bGardeLesFichiers || bMemeFichier(entree.sChemin, sSortie) ||
               bSupprimeFichierForce(repertoire.Autre(entree.sChemin), erreur);
    });
}

// The run's work folders of a project lie in this user's profile, in a private folder of that project's own: no
// process that can write the project can redirect a tool that works there.
CTString sDossierDesRuns(const CRacineProjet& racine) {
    const CTString sProfil = pGetApplicationHote()->Systeme().sGetRepertoireProfil();
    const CTString sReel = sCheminReel(racine.sChemin());
    if (sProfil.empty() || sReel.empty()) return {};
    return sJointChemin(sJointChemin(sProfil, kDossierRuns), sDepuisUtf8(sSha256Hex(sVersUtf8(sReel))));
}

// The folders that an export makes or fills inside the project must be its own: through a link that came with the
// project, it would write or delete elsewhere. An output that the user puts outside the project is used as it is.
bool bSansLienDansLeProjet(const stRepertoires& repertoires, CTStringView sSortie, CXError& erreur) {
    for (const CTString& sRepertoire : {repertoires.sCompilation, sSortie.empty() ? CTString() : sDossierDe(sSortie)}) {
        if (const CTString sLien = sLienSurLeChemin(repertoires.sAccueil, sRepertoire); !sLien.empty()) {
            erreur.FixeErreur(msg::kRepertoireEstUnLien, sLien);
            return false;
        }
    }
    return true;
}

}  // namespace

stRepertoires stRepertoires::Calcule(CTStringView sAccueil, CTStringView sPlateforme) {
    if (sAccueil.empty()) return {};
    const CTString sGeneration = sJointChemin(sAccueil, sPlateforme);
    const CTString sCompilation = sJointChemin(sGeneration, kDossierCompilation);
    return {CTString(sAccueil), sGeneration, sCompilation, sCompilation, sCompilation, sCompilation, sGeneration};
}

stRepertoires stRepertoires::Deplaces(CTStringView sGenerationVoulue) const {
    stRepertoires deplaces = *this;
    for (CTString stRepertoires::*pChemin :
         {&stRepertoires::sGeneration, &stRepertoires::sCompilation, &stRepertoires::sRessources,
          &stRepertoires::sLibrairies, &stRepertoires::sArchive}) {
        const CTString& sChemin = this->*pChemin;
        if (!sGeneration.empty() && sChemin.starts_with(sGeneration) &&
            (sChemin.size() == sGeneration.size() || bEstSeparateur(sChemin[sGeneration.size()]))) {
            deplaces.*pChemin = Concatene(sGenerationVoulue, CTStringView(sChemin).substr(sGeneration.size()));
        }
    }
    return deplaces;
}

CTString stRepertoires::RendAbsoluDepuisProjet(CTStringView sChemin) const {
    if (sChemin.empty() || sAccueil.empty() || !bEstCheminRelatif(sChemin)) return CTString(sChemin);
    return sCheminComplet(sJointChemin(sAccueil, sChemin));
}

CTString stRepertoires::RendRelatifAuProjet(CTStringView sChemin) const {
    CTString sRelatif;
    const bool bDansLeProjet = !sChemin.empty() && !sAccueil.empty() && !bEstCheminRelatif(sChemin) &&
                               bEstDansRepertoire(sAccueil, sChemin) && bCheminRelatif(sAccueil, sChemin, sRelatif);
    return bDansLeProjet ? sAvecAntislashs(sRelatif) : CTString(sChemin);  // stored, so with backslashes
}

// Asked of the folders themselves: a path inside that is too long to be written relative to the project is still
// inside.
// A regular file that has other names may be another name of anybody's file: it counts as outside, and so is set
// aside until this user confirms it, as a link that leads outside is.
bool stRepertoires::bDansLeProjet(CTStringView sChemin) const {
    // As it is written: the decision itself takes its ".." both ways.
    return !sChemin.empty() && !sAccueil.empty() && bEstDansLeDossier(sAccueil, sChemin) &&
           !bEstFichierAAutresNoms(sChemin, sAccueil);
}

void stRepertoires::AjouteCheminComplet(CTStringView sChemin, CTStringArray& tabChemins) const {
    tabChemins.push_back(sDossierDe(sChemin).empty() ? sJointChemin(sAccueil, sChemin) : CTString(sChemin));
}

CTString pszGetRepertoireProjet() {
    const IProjetHote* pProjet = pGetProjetCourant();
    return pProjet && pProjet->bEstOuvert() ? pProjet->sGetRepertoireProjet() : CTString();
}

bool bPrepareRepertoires(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs) {
    return erreurs.bTente([&](CXError& erreur) {
        if (repertoires.sAccueil.empty()) {
            erreur.FixeErreur(msg::kAucunProjetOuvert);
            return false;
        }
        // A run that starts over leaves its previous folder to the removal of what earlier runs left.
        if (repertoires.bEnCoursDeRun()) repertoires = repertoires.Deplaces(repertoires.sPublie);
        if (!bSansLienDansLeProjet(repertoires, sSortie, erreur)) return false;
        const CTString sPlateforme = sFichierDe(repertoires.sPublie);
        const CTString sRuns = racine.bEstOuverte() ? sDossierDesRuns(racine) : CTString();
        if (sRuns.empty()) {
            erreur.FixeErreur(msg::kProjetInaccessible, repertoires.sAccueil);
            return false;
        }
        // Those of an older version lay in the project.
        SupprimeRestesDans({racine, repertoires.sAccueil}, sPlateforme);
        if (!bCreeRepertoirePrive(sRuns, erreur)) return false;
        SupprimeRestesDans(sRuns, sPlateforme);

        const CTString sEcarte = sNomAleatoire(repertoires.sPublie, kMarqueEcarte);
        CTString sRun;
        const auto bCreeRun = [&] {
            sRun = sNomAleatoire(sJointChemin(sRuns, sPlateforme), kMarqueRun);
            return bCreeRepertoireNouveau(sRun, erreur) &&
                   bCreeRepertoire(sJointChemin(sRun, kDossierCompilation), erreur);
        };
        if (bEnDeuxEssais([&] { return bEcarteSauf(racine, repertoires.sPublie, sEcarte, sSortie, erreur); }) &&
            bEnDeuxEssais(bCreeRun)) {
            CXError ignoree;
            bSupprimeRepertoire({racine, sEcarte}, ignoree);
            repertoires = repertoires.Deplaces(sRun);
            return true;
        }
        erreur.InsereMessage(msg::kEchecReinitialisationRepertoire, repertoires.sPublie);
        return false;
    });
}

void PublieRepertoires(stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sRun) {
    stEtatFichier etat;
    if (!sRun.empty() && systeme::nLitEtatSansSuivre(sCheminNatif(sRun), etat) == 0) {
        // Into the project through its root; on another file system, or where the folder stands already, what the
        // run made is moved in piece by piece, and what is there already stays.
        if (!bRenommeFichier({racine, repertoires.sPublie}, sRun)) {
            CDossierSysteme vers, de;
            if (bCreeRepertoire({racine, repertoires.sPublie}) &&
                nOuvreDossier({racine, repertoires.sPublie}, false, vers) == 0 && nOuvreDossier(sRun, false, de) == 0)
                FusionneDans(vers, de);
        }
        CXError ignoree;
        if (bCheminOccupe(sRun)) bSupprimeRepertoire(sRun, ignoree);
    }
    if (repertoires.sGeneration == sRun) repertoires = repertoires.Deplaces(repertoires.sPublie);
}

bool bSupprimeGeneration(const stRepertoires& repertoires, const CRacineProjet& racine, CTStringView sSortie,
                         CErreursExport& erreurs) {
    const stLieu generation = racine.bContient(repertoires.sGeneration) ? stLieu(racine, repertoires.sGeneration)
                                                                        : stLieu(repertoires.sGeneration);
    return erreurs.bTente([&](CXError& erreur) { return bSupprimeSauf(generation, sSortie, erreur); });
}

}  // namespace vxjava

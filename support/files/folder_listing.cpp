/*
 * Lists what a folder holds, filtered by a mask of stars and question marks, and walks trees of
 * folders. Each listing opens its folder once, keeps the names that match, and reads the state of
 * entries through that same open folder. Names alone are returned without reading states when the
 * folder already tells the kind of its entries. The walk is built on the full listing, which it
 * repeats for each level and passes to a callback that can stop it.
 */
#include "support/files/folder_listing.h"

#include <algorithm>

#include "platform/file_system.h"
#include "support/files/file_error.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

bool bCorrespond(CTStringView sNom, CTStringView sMasque) {
    // Where to resume when what follows the last star fails to match: that star takes one more unit.
    std::optional<CTStringView> sApresEtoile;
    // The part of the name where the last star's match currently ends. Only the last star is ever
    // retried. For AAB against *AB, the first A matches, then B fails on the second A; the star
    // takes one A, and AB matches the rest.
    CTStringView sReprise;
    while (!sNom.empty()) {
        if (sMasque.starts_with(u'*')) {
            sMasque.remove_prefix(1);
            sApresEtoile = sMasque;
            sReprise = sNom;
        } else if (sMasque.starts_with(u'?') || sMasque.starts_with(sNom.front())) {
            sMasque.remove_prefix(1);
            sNom.remove_prefix(1);
        } else if (sApresEtoile) {
            sMasque = *sApresEtoile;
            sReprise.remove_prefix(1);
            sNom = sReprise;
        } else {
            return false;
        }
    }
    // The name is used up, so what remains of the mask may only be stars: A matches A**, but not
    // A?.
    return sRogneDebut(sMasque, u"*").empty();
}

// The folder held open, read once for a whole listing.
struct stDossierLu {
    // A reference, so the place must outlive this structure.
    const stLieu& lieu;
    CDossierSysteme dossier;
};

stEntreeDossier Decrit(const stDossierLu& lu, const CTString& sNom) {
    const CTString sChemin = sJointChemin(lu.lieu.sChemin, sNom);
    stEtatFichier etat;
    lu.dossier.nLitEtat(sVersUtf8(sNom), etat);
    // Kept before etat is overwritten below: a link to a folder can then be both bLien and
    // bRepertoire, which bParcourtDossier() relies on.
    const bool bLien = etat.bLien;
    // Outside every root, a link is described by what it leads to.
    if (bLien && !lu.lieu.pRacine) systeme::nLitEtat(sCheminNatif(sChemin), etat);
    return {sNom, sChemin, etat.bRepertoire, bLien, etat.bLectureSeule(), etat.nTaille, etat.nDateModification};
}

// Those whose names match, in the folder's order; none when it cannot be read.
std::vector<std::pair<CTString, systeme::ESorteEntree>> EntreesCorrespondantes(stDossierLu& lu, CTStringView sMasque,
                                                                               CErreurFacultative erreur) {
    std::vector<systeme::stEntreeBrute> tabBrutes;
    int nCode = nOuvreDossier(lu.lieu, false, lu.dossier);
    if (nCode == 0) nCode = lu.dossier.nListeEntrees(tabBrutes);
    // The message depends on whether the failure came before any entry was read; either way, no
    // partial list is returned.
    if (!bRendCompte(erreur, nCode, lu.lieu.sChemin, tabBrutes.empty() ? msg::kParcoursDebut : msg::kParcoursSuite))
        return {};

    std::vector<std::pair<CTString, systeme::ESorteEntree>> tabEntrees;
    for (const systeme::stEntreeBrute& brute : tabBrutes) {
        CTString sNom = sDepuisUtf8(brute.sNom);
        if (!bContient(sNom, u"\\") && bCorrespondAuMasque(sNom, sMasque))
            tabEntrees.emplace_back(std::move(sNom), brute.eSorte);
    }
    return tabEntrees;
}

}  // namespace

bool bCorrespondAuMasque(CTStringView sNom, CTStringView sMasque) {
    // Case is ignored, as both sides are put in capitals. The mask *.* also takes names without a
    // dot, which bCorrespond() would refuse.
    return sMasque == u"*" || sMasque == u"*.*" || bCorrespond(sMajuscules(sNom), sMajuscules(sMasque));
}

std::vector<stEntreeDossier> ListeDossier(const stLieu& dossier, CTStringView sMasque, EGenreEntrees eGenre,
                                          CErreurFacultative erreur) {
    std::vector<stEntreeDossier> tabEntrees;
    // Opened by EntreesCorrespondantes(), then used by Decrit(), so both must be given the same
    // one.
    stDossierLu lu{dossier, {}};
    for (const auto& [sNom, eSorte] : EntreesCorrespondantes(lu, sMasque, erreur)) {
        stEntreeDossier entree = Decrit(lu, sNom);
        if (eGenre == EGenreEntrees::Toutes || entree.bRepertoire == (eGenre == EGenreEntrees::Repertoires)) {
            tabEntrees.push_back(std::move(entree));
        }
    }
    std::ranges::sort(tabEntrees, {}, &stEntreeDossier::sNom);
    return tabEntrees;
}

std::vector<CTString> ListeNomsFichiers(const stLieu& dossier, CTStringView sMasque, CErreurFacultative erreur) {
    std::vector<CTString> tabNoms;
    stDossierLu lu{dossier, {}};
    for (auto& [sNom, eSorte] : EntreesCorrespondantes(lu, sMasque, erreur)) {
        // The state is read only for an entry whose kind the folder does not tell.
        const bool bRepertoire = eSorte == systeme::ESorteEntree::Inconnue
                                     ? Decrit(lu, sNom).bRepertoire
                                     : eSorte == systeme::ESorteEntree::Repertoire;
        if (!bRepertoire) tabNoms.push_back(std::move(sNom));
    }
    std::ranges::sort(tabNoms);
    return tabNoms;
}

bool bParcourtDossier(const stLieu& dossier, CTStringView sMasque,
                      const std::function<bool(const stEntreeDossier&)>& rappel, EGenreEntrees eGenre, bool bRecursif) {
    // The list is complete before the first call. No error is passed on: a folder that cannot be
    // read counts as empty, and the walk goes on.
    if (!std::ranges::all_of(ListeDossier(dossier, sMasque, eGenre), rappel)) return false;
    // Listed again with *, since a subfolder whose own name does not match the mask may hold
    // entries that do.
    return !bRecursif || std::ranges::all_of(ListeDossier(dossier, u"*", EGenreEntrees::Repertoires),
                                             [&](const stEntreeDossier& entree) {
                                                 // Links are not entered, so one that leads back to a
                                                 // parent cannot make the walk endless.
                                                 return entree.bLien || bParcourtDossier(dossier.Autre(entree.sChemin),
                                                                                         sMasque, rappel, eGenre, true);
                                             });
}

}  // namespace vxjava

#include "support/files/folder_listing.h"

#include <algorithm>

#include "platform/file_system.h"
#include "support/files/file_error.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

bool bCorrespond(CTStringView sNom, CTStringView sMasque) {
    // Where to resume when what follows the last star fails to match: that star takes one more unit.
    std::optional<CTStringView> sApresEtoile;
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
    return sRogneDebut(sMasque, u"*").empty();
}

stEntreeDossier Decrit(CTStringView sDossier, const CTString& sNom) {
    const CTString sChemin = sJointChemin(sDossier, sNom);
    stEtatFichier etat;
    systeme::nLitEtatSansSuivre(sCheminNatif(sChemin), etat);
    const bool bLien = etat.bLien;
    if (bLien) systeme::nLitEtat(sCheminNatif(sChemin), etat);
    return {sNom, sChemin, etat.bRepertoire, bLien, etat.bLectureSeule(), etat.nTaille, etat.nDateModification};
}

// Those whose names match, in the folder's order; none when it cannot be read.
std::vector<std::pair<CTString, systeme::ESorteEntree>> EntreesCorrespondantes(CTStringView sDossier,
                                                                               CTStringView sMasque,
                                                                               CErreurFacultative erreur) {
    std::vector<systeme::stEntreeBrute> tabBrutes;
    const int nCode = systeme::nListeEntrees(sCheminNatif(sDossier), tabBrutes);
    if (!bRendCompte(erreur, nCode, sDossier, tabBrutes.empty() ? msg::kParcoursDebut : msg::kParcoursSuite)) return {};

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
    return sMasque == u"*" || sMasque == u"*.*" || bCorrespond(sMajuscules(sNom), sMajuscules(sMasque));
}

std::vector<stEntreeDossier> ListeDossier(CTStringView sDossier, CTStringView sMasque, EGenreEntrees eGenre,
                                          CErreurFacultative erreur) {
    std::vector<stEntreeDossier> tabEntrees;
    for (const auto& [sNom, eSorte] : EntreesCorrespondantes(sDossier, sMasque, erreur)) {
        stEntreeDossier entree = Decrit(sDossier, sNom);
        if (eGenre == EGenreEntrees::Toutes || entree.bRepertoire == (eGenre == EGenreEntrees::Repertoires)) {
            tabEntrees.push_back(std::move(entree));
        }
    }
    std::ranges::sort(tabEntrees, {}, &stEntreeDossier::sNom);
    return tabEntrees;
}

std::vector<CTString> ListeNomsFichiers(CTStringView sDossier, CTStringView sMasque, CErreurFacultative erreur) {
    std::vector<CTString> tabNoms;
    for (auto& [sNom, eSorte] : EntreesCorrespondantes(sDossier, sMasque, erreur)) {
        const bool bRepertoire = eSorte == systeme::ESorteEntree::Inconnue
                                     ? Decrit(sDossier, sNom).bRepertoire
                                     : eSorte == systeme::ESorteEntree::Repertoire;
        if (!bRepertoire) tabNoms.push_back(std::move(sNom));
    }
    std::ranges::sort(tabNoms);
    return tabNoms;
}

bool bParcourtDossier(CTStringView sDossier, CTStringView sMasque,
                      const std::function<bool(const stEntreeDossier&)>& rappel, EGenreEntrees eGenre, bool bRecursif) {
    if (!std::ranges::all_of(ListeDossier(sDossier, sMasque, eGenre), rappel)) return false;
    return !bRecursif || std::ranges::all_of(ListeDossier(sDossier, u"*", EGenreEntrees::Repertoires),
                                             [&](const stEntreeDossier& entree) {
                                                 return entree.bLien ||
                                                        bParcourtDossier(entree.sChemin, sMasque, rappel, eGenre, true);
                                             });
}

}  // namespace vxjava

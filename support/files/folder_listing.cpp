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

}  // namespace

bool bCorrespondAuMasque(CTStringView sNom, CTStringView sMasque) {
    return sMasque == u"*" || sMasque == u"*.*" || bCorrespond(sMajuscules(sNom), sMajuscules(sMasque));
}

std::vector<stEntreeDossier> ListeDossier(CTStringView sDossier, CTStringView sMasque, EGenreEntrees eGenre,
                                          CErreurFacultative erreur) {
    std::vector<std::string> tabNoms;
    const int nCode = systeme::nListeNoms(sCheminNatif(sDossier), tabNoms);
    if (!bRendCompte(erreur, nCode, sDossier, tabNoms.empty() ? msg::kParcoursDebut : msg::kParcoursSuite)) return {};

    std::vector<stEntreeDossier> tabEntrees;
    for (const std::string& sNomNatif : tabNoms) {
        const CTString sNom = sDepuisUtf8(sNomNatif);
        if (bContient(sNom, u"\\") || !bCorrespondAuMasque(sNom, sMasque)) continue;
        stEntreeDossier entree = Decrit(sDossier, sNom);
        if (eGenre == EGenreEntrees::Toutes || entree.bRepertoire == (eGenre == EGenreEntrees::Repertoires)) {
            tabEntrees.push_back(std::move(entree));
        }
    }
    std::ranges::sort(tabEntrees, {}, &stEntreeDossier::sNom);
    return tabEntrees;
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

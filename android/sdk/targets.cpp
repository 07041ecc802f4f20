#include "android/sdk/targets.h"

#include <algorithm>
#include <span>

#include "android/sdk/layout.h"

namespace vxjava {
namespace {

using CLignes = std::span<const CTStringView>;

constexpr int kDernierNiveauIgnore = 3;
constexpr CTStringView kCleId = u"id: ";

// What follows a key, on the first line that holds it.
std::optional<CTStringView> Apres(CLignes lignes, CTStringView sCle) {
    for (const CTStringView sLigne : lignes) {
        if (const size_t n = sLigne.find(sCle); n != kIntrouvable) return sRogne(sLigne.substr(n + sCle.size()));
    }
    return std::nullopt;
}

// The " * name (file)" lines between "Libraries:" and the next key.
CTStringArray Librairies(CLignes lignes) {
    CTStringArray tabNoms;
    bool bDansLaListe = false;
    for (const CTStringView sLigne : lignes) {
        if (const auto sSuite = Apres({&sLigne, 1}, u" * "); sSuite && bDansLaListe) {
            tabNoms.emplace_back(sSuite->substr(0, sSuite->find(u' ')));
        }
        if (bContient(sLigne, u":")) bDansLaListe = sRogne(sLigne) == u"Libraries:";
    }
    return tabNoms;
}

// False when the record lacks a key, which ends the listing.
bool bAjouteTarget(CLignes lignes, std::vector<CInformationTarget>& tabTargets) {
    const int nId = nEntierEnTete(*Apres(lignes, kCleId));
    if (nId <= 0) return true;

    const auto sNom = Apres(lignes, u"Name: ");
    const auto sType = Apres(lignes, u"Type: ");
    if (!sNom || !sType) return false;
    const bool bPlateforme = bEgalSansCasse(*sType, u"Platform");
    if (!bPlateforme && !bEgalSansCasse(*sType, u"Add-On")) return true;

    const auto sNiveau = Apres(lignes, bPlateforme ? u"API level: " : u"(API level ");
    if (!sNiveau) return false;
    const int nNiveau = nEntierEnTete(*sNiveau);
    if (nNiveau >= 1 && nNiveau <= kDernierNiveauIgnore) return true;

    const auto sSkins = Apres(lignes, u"Skins: ");
    if (!sSkins) return false;
    tabTargets.push_back({.sNom = CTString(*sNom),
                          .nId = nId,
                          .sId = CTString(sRogne(Apres(lignes.first(1), u" or ").value_or(u""), u"\"")),
                          .nNiveauAPI = nNiveau,
                          .bPlateforme = bPlateforme,
                          .sSkins = CTString(*sSkins),
                          .tabLibrairies = bPlateforme ? CTStringArray() : Librairies(lignes)});
    return true;
}

}  // namespace

std::vector<stSkin> CInformationTarget::Skins() const {
    std::vector<stSkin> tabSkins;
    for (const CTStringView sSkin : Decoupe(sSkins, u",")) {
        if (sRogne(sSkin).empty()) break;
        const size_t nMarque = sSkin.find(u"(default)");
        tabSkins.push_back({CTString(sRogne(sSkin.substr(0, nMarque))), nMarque != kIntrouvable});
    }
    return tabSkins;
}

bool CInformationTarget::bAvecGoogleMaps() const {
    return std::ranges::find(tabLibrairies, kLibrairieGoogleMaps) != tabLibrairies.end();
}

CTabInformationsTargets CTabInformationsTargets::Analyse(CTStringView sSortie) {
    const std::vector<CTStringView> tabLignes = DecoupeLignes(sSortie);
    const auto Suivant = [&](auto depuis) {
        return std::find_if(depuis, tabLignes.end(), [](CTStringView s) { return sRogneDebut(s).starts_with(kCleId); });
    };

    CTabInformationsTargets table;
    for (auto debut = Suivant(tabLignes.begin()); debut != tabLignes.end();) {
        const auto fin = Suivant(debut + 1);
        if (!bAjouteTarget({debut, fin}, table.tabTargets)) break;
        debut = fin;
    }
    return table;
}

const CInformationTarget* CTabInformationsTargets::pGetPlateformeMax() const {
    const CInformationTarget* pMax = nullptr;
    for (const CInformationTarget& target : tabTargets) {
        if (target.bPlateforme && (!pMax || target.nNiveauAPI > pMax->nNiveauAPI)) pMax = &target;
    }
    return pMax;
}

const CInformationTarget* CTabInformationsTargets::pGetPlateformeNiveau(int nNiveau) const {
    for (const CInformationTarget& target : tabTargets) {
        if (target.bPlateforme && target.nNiveauAPI == nNiveau) return &target;
    }
    return nullptr;
}

const CInformationTarget* CTabInformationsTargets::pGetPlateforme(CTStringView sNom, int nNiveau) const {
    for (const CInformationTarget& target : tabTargets) {
        if (target.bPlateforme && target.nNiveauAPI == nNiveau && bEgalSansCasse(target.sNom, sNom)) return &target;
    }
    return pGetPlateformeNiveau(nNiveau);
}

CTString CTabInformationsTargets::sLibelle(const CInformationTarget& target) const {
    const bool bAddOn = !target.bPlateforme && target.nNiveauAPI > 0;
    const CInformationTarget* pPlateforme = bAddOn ? pGetPlateformeNiveau(target.nNiveauAPI) : nullptr;
    return pPlateforme ? target.sNom + u" (" + pPlateforme->sNom + u")" : target.sNom;
}

}  // namespace vxjava

#include "support/files/places.h"

#include <cerrno>
#include <memory>
#include <mutex>
#include <vector>

#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

struct stGarde {
    std::string sNatif;  // the full path, as the text of a path to write is compared with it
    std::shared_ptr<const CDossierSysteme> dossier;
};

std::mutex& Verrou() {
    static std::mutex verrou;
    return verrou;
}

std::vector<stGarde>& Gardes() {
    static std::vector<stGarde> tabGardes;
    return tabGardes;
}

std::string sNatifComplet(CTStringView sChemin) {
    return sChemin.empty() ? std::string() : sCheminNatif(sCheminComplet(sChemin));
}

// The innermost guarded folder that holds the path, by its text.
std::shared_ptr<const CDossierSysteme> Garde(const std::string& sNatif, std::string& sRelatif) {
    const std::scoped_lock garde(Verrou());
    const stGarde* pTrouvee = nullptr;
    for (const stGarde& candidate : Gardes()) {
        if (systeme::bEstSousDossierReel(candidate.sNatif, sNatif) &&
            (!pTrouvee || candidate.sNatif.size() > pTrouvee->sNatif.size())) {
            pTrouvee = &candidate;
        }
    }
    if (!pTrouvee) return nullptr;
    sRelatif = sNatif.substr(std::min(sNatif.size(), pTrouvee->sNatif.size()));
    return pTrouvee->dossier;
}

// Makes the missing folders of a path that no guard covers, as the system follows it.
int nCreeNiveaux(const std::string& sNatif) {
    for (std::size_t nFin = 1; nFin <= sNatif.size(); ++nFin) {
        if (nFin < sNatif.size() && sNatif[nFin] != '/') continue;
        const std::string sNiveau = sNatif.substr(0, nFin);
        stEtatFichier etat;
        if (systeme::nLitEtat(sNiveau, etat) == 0 && etat.bRepertoire) continue;
        if (const int nCode = systeme::nCreeDossier(sNiveau, false); nCode != 0 && nCode != EEXIST) return nCode;
    }
    return 0;
}

int nOuvreDossierNatif(const std::string& sNatif, bool bCree, CDossierSysteme& dossier) {
    if (sNatif.empty()) return ENOENT;
    std::string sRelatif;
    if (const auto pGarde = Garde(sNatif, sRelatif)) return pGarde->nOuvreSousDossier(sRelatif, bCree, dossier);
    if (bCree) {
        if (const int nCode = nCreeNiveaux(sNatif)) return nCode;
    }
    return dossier.nOuvre(sNatif);
}

}  // namespace

CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis) {
    if (sChemin.empty()) return {};
    const CTString sComplet =
        bEstCheminRelatif(sChemin) && !sDepuis.empty() ? sJointChemin(sDepuis, sChemin) : CTString(sChemin);
    const std::string sNatif = sCheminNatif(sComplet);
    std::string sReel;
    return !sNatif.empty() && systeme::nCheminReel(sNatif, sReel) == 0 ? sDepuisUtf8(sReel) : CTString();
}

bool bEstDansLeDossier(CTStringView sDossier, CTStringView sChemin) {
    std::string sDossierReel;
    const std::string sDossierNatif = sCheminNatif(sDossier);
    stEtatFichier etat;
    if (sDossierNatif.empty() || systeme::nResoutLiens(sDossierNatif, sDossierReel) != 0 ||
        systeme::nLitEtat(sDossierReel, etat) != 0 || !etat.bRepertoire) {
        return false;
    }
    const auto bDedans = [&](CTStringView sForme) {
        const CTString sReel = sCheminReel(sForme);
        return !sReel.empty() && systeme::bEstSousDossierReel(sDossierReel, sVersUtf8(sReel));
    };
    // The system takes ".." on the real path, and a path's text once tidied takes it on the names: "lnk/../x" is
    // one place for the first and another for the second. A file may be opened by either form, so both lie inside.
    const CTString sJoint = bEstCheminRelatif(sChemin) ? sJointChemin(sDossier, sChemin) : CTString(sChemin);
    return bDedans(sJoint) && bDedans(sCheminComplet(sJoint));
}

CDossierGarde::CDossierGarde(CTStringView sDossier) : m_sNatif(sNatifComplet(sDossier)) {
    auto pDossier = std::make_shared<CDossierSysteme>();
    if (m_sNatif.empty() || pDossier->nOuvre(m_sNatif) != 0) {
        m_sNatif.clear();
        return;
    }
    const std::scoped_lock garde(Verrou());
    Gardes().push_back({m_sNatif, std::move(pDossier)});
}

CDossierGarde::~CDossierGarde() {
    if (m_sNatif.empty()) return;
    const std::scoped_lock garde(Verrou());
    std::vector<stGarde>& tabGardes = Gardes();
    for (auto it = tabGardes.rbegin(); it != tabGardes.rend(); ++it) {
        if (it->sNatif == m_sNatif) {
            tabGardes.erase(std::next(it).base());
            return;
        }
    }
}

// A native path is taken by its names alone: a "\\" in one of them separates nothing.
bool bEstSousDossierGarde(CTStringView sChemin) {
    std::string sRelatif;
    return Garde(sNatifComplet(sChemin), sRelatif) != nullptr;
}

int nPlaceNative(const std::string& sNatif, bool bCreeDossiers, stPlace& place) {
    std::string sComplet = sNatif;
    if (!sComplet.empty() && !sComplet.starts_with('/')) {
        std::string sCourant;
        if (const int nCode = systeme::nLitDossierCourant(sCourant)) return nCode;
        sComplet = sCourant + '/' + sComplet;
    }
    const std::size_t nSeparateur = sComplet.rfind('/');
    if (sComplet.empty() || nSeparateur == std::string::npos || nSeparateur + 1 == sComplet.size()) return EINVAL;
    place.sNom = sComplet.substr(nSeparateur + 1);
    return nOuvreDossierNatif(nSeparateur == 0 ? std::string("/") : sComplet.substr(0, nSeparateur), bCreeDossiers,
                              place.dossier);
}

int nPlace(CTStringView sChemin, bool bCreeDossiers, stPlace& place) {
    return nPlaceNative(sNatifComplet(sChemin), bCreeDossiers, place);
}

int nOuvreDossier(CTStringView sChemin, bool bCree, CDossierSysteme& dossier) {
    return nOuvreDossierNatif(sNatifComplet(sChemin), bCree, dossier);
}

}  // namespace vxjava

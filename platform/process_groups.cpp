#include "platform/process_groups.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

namespace vxjava {
namespace {

struct stEtatProcessus {
    char cEtat = '?';
    int nGroupe = 0;
    std::uint64_t nDebut = 0;
};

// The fields of /proc/PID/stat that follow the name of the program, which may hold spaces and brackets.
std::optional<stEtatProcessus> LitEtat(int nPid) {
    std::ifstream fichier("/proc/" + std::to_string(nPid) + "/stat");
    std::string sLigne;
    if (!std::getline(fichier, sLigne)) return std::nullopt;
    const std::size_t nFinNom = sLigne.rfind(')');
    if (nFinNom == std::string::npos) return std::nullopt;
    std::istringstream champs(sLigne.substr(nFinNom + 1));
    // From the state on: state, parent, group, then as many before the start time.
    constexpr int kChampsAvantDebut = 16;
    stEtatProcessus etat;
    int nParent = 0;
    if (!(champs >> etat.cEtat >> nParent >> etat.nGroupe)) return std::nullopt;
    std::string sIgnore;
    for (int nChamp = 0; nChamp < kChampsAvantDebut; ++nChamp) champs >> sIgnore;
    if (!(champs >> etat.nDebut)) return std::nullopt;
    return etat;
}

bool bEstFini(const stEtatProcessus& etat) {
    return etat.cEtat == 'Z' || etat.cEtat == 'X';
}

struct stProcessus {
    int nPid = 0;
    stEtatProcessus etat;
};

std::vector<stProcessus> tabProcessus() {
    std::vector<stProcessus> tabResultat;
    DIR* pDossier = opendir("/proc");
    if (!pDossier) return tabResultat;
    while (const dirent* pEntree = readdir(pDossier)) {
        int nPid = 0;
        const std::string_view sNom(pEntree->d_name);
        const auto [pFin, erreur] = std::from_chars(sNom.data(), sNom.data() + sNom.size(), nPid);
        if (erreur != std::errc() || pFin != sNom.data() + sNom.size() || nPid <= 0) continue;
        if (const auto etat = LitEtat(nPid)) tabResultat.push_back({nPid, *etat});
    }
    closedir(pDossier);
    return tabResultat;
}

// The processes to end. A leader whose pid is another process's now makes the group nobody's.
std::vector<int> Membres(const stGroupeProcessus& groupe, const std::vector<stProcessus>& tabTous) {
    std::vector<int> tabMembres;
    for (const stProcessus& processus : tabTous) {
        const bool bMeneur = processus.nPid == groupe.nGroupe;
        if (bMeneur && processus.etat.nDebut != groupe.nDebut) return {};
        if (bEstFini(processus.etat)) continue;
        if (bMeneur || (processus.etat.nGroupe == groupe.nGroupe && processus.etat.nDebut >= groupe.nDebut)) {
            tabMembres.push_back(processus.nPid);
        }
    }
    return tabMembres;
}

}  // namespace

std::string sIdentifiantDemarrage() {
    std::ifstream fichier("/proc/sys/kernel/random/boot_id");
    std::string sIdentifiant;
    std::getline(fichier, sIdentifiant);
    return sIdentifiant;
}

std::optional<std::uint64_t> nDebutProcessus(int nPid) {
    const auto etat = nPid > 0 ? LitEtat(nPid) : std::nullopt;
    return etat && !bEstFini(*etat) ? std::optional(etat->nDebut) : std::nullopt;
}

int nTermineGroupes(std::span<const stGroupeProcessus> tabGroupes) {
    constexpr int kEssais = 100;
    constexpr int kPauseMs = 10;
    int nTermines = 0;
    for (int nEssai = 0; nEssai < kEssais; ++nEssai) {
        const std::vector<stProcessus> tabTous = tabProcessus();
        bool bReste = false;
        for (const stGroupeProcessus& groupe : tabGroupes) {
            if (groupe.nGroupe <= 1) continue;
            const std::vector<int> tabMembres = Membres(groupe, tabTous);
            if (tabMembres.empty()) continue;
            bReste = true;
            // The group at once, so that no member forks out of it meanwhile; then a leader that left it.
            kill(-groupe.nGroupe, SIGKILL);
            for (const int nPid : tabMembres) kill(nPid, SIGKILL);
            if (nEssai == 0) nTermines += static_cast<int>(tabMembres.size());
        }
        if (!bReste) break;
        poll(nullptr, 0, kPauseMs);
    }
    return nTermines;
}

}  // namespace vxjava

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
    // From the state on: state, parent, group, then 16 more before the start time.
    stEtatProcessus etat;
    int nParent = 0;
    if (!(champs >> etat.cEtat >> nParent >> etat.nGroupe)) return std::nullopt;
    std::string sIgnore;
    for (int nChamp = 0; nChamp < 16; ++nChamp) champs >> sIgnore;
    if (!(champs >> etat.nDebut)) return std::nullopt;
    return etat;
}

bool bEstFini(const stEtatProcessus& etat) {
    return etat.cEtat == 'Z' || etat.cEtat == 'X';
}

std::vector<int> tabPids() {
    std::vector<int> tabResultat;
    DIR* pDossier = opendir("/proc");
    if (!pDossier) return tabResultat;
    while (const dirent* pEntree = readdir(pDossier)) {
        int nPid = 0;
        const std::string_view sNom(pEntree->d_name);
        const auto [pFin, erreur] = std::from_chars(sNom.data(), sNom.data() + sNom.size(), nPid);
        if (erreur == std::errc() && pFin == sNom.data() + sNom.size() && nPid > 0) tabResultat.push_back(nPid);
    }
    closedir(pDossier);
    return tabResultat;
}

// The processes to end, or nothing when the group's pid is another process's now.
std::optional<std::vector<int>> Membres(const stGroupeProcessus& groupe) {
    std::vector<int> tabMembres;
    if (const auto meneur = LitEtat(groupe.nGroupe)) {
        if (meneur->nDebut != groupe.nDebut) return std::nullopt;
        if (!bEstFini(*meneur)) tabMembres.push_back(groupe.nGroupe);
    }
    for (const int nPid : tabPids()) {
        if (nPid == groupe.nGroupe) continue;
        const auto etat = LitEtat(nPid);
        if (etat && etat->nGroupe == groupe.nGroupe && etat->nDebut >= groupe.nDebut && !bEstFini(*etat)) {
            tabMembres.push_back(nPid);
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

int nTermineGroupe(const stGroupeProcessus& groupe) {
    constexpr int kEssais = 100;
    constexpr int kPauseMs = 10;
    if (groupe.nGroupe <= 1) return 0;
    int nTermines = 0;
    for (int nEssai = 0; nEssai < kEssais; ++nEssai) {
        const auto tabMembres = Membres(groupe);
        if (!tabMembres || tabMembres->empty()) break;
        // The group at once, so that no member forks out of it meanwhile; then those that left it.
        kill(-groupe.nGroupe, SIGKILL);
        for (const int nPid : *tabMembres) kill(nPid, SIGKILL);
        if (nEssai == 0) nTermines = static_cast<int>(tabMembres->size());
        poll(nullptr, 0, kPauseMs);
    }
    return nTermines;
}

}  // namespace vxjava

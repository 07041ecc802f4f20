#include "platform/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/system_call.h"

namespace vxjava {
namespace {

constexpr int kBaseCodeSignal = 128;
// For a child whose end someone else collected: what nobody saw succeed is no success.
constexpr int kCodePerdu = 255;

int nCodeDeSortie(int nEtat) {
    return WIFSIGNALED(nEtat) ? kBaseCodeSignal + WTERMSIG(nEtat) : WEXITSTATUS(nEtat);
}

// Children that were let go while they ran: later launches collect them, so that none stays a zombie.
std::vector<pid_t>& tabAbandonnes() {
    static std::vector<pid_t> tabPids;
    return tabPids;
}

struct stCanal {
    CDescripteur lecture;
    CDescripteur ecriture;

    // Unlike a pipe, a socket can be written to without risking SIGPIPE.
    int nOuvre(bool bSocket) {
        int tabBouts[2];
        if ((bSocket ? socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tabBouts) : pipe2(tabBouts, O_CLOEXEC)) < 0)
            return errno;
        lecture = HorsDesFluxStandard(CDescripteur(tabBouts[0]));
        ecriture = HorsDesFluxStandard(CDescripteur(tabBouts[1]));
        return lecture.bEstOuvert() && ecriture.bEstOuvert() ? 0 : EMFILE;
    }

private:
    // An IDE without a console gets 0, 1 and 2 for its pipes, which the child's redirections would overwrite.
    static CDescripteur HorsDesFluxStandard(const CDescripteur& bout) {
        return CDescripteur(fcntl(bout.nValeur(), F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
    }
};

std::vector<std::string> tabEnvironnementEnfant(const stLancement& lancement) {
    std::vector<std::string> tabVariables;
    for (char** ppszVariable = environ; *ppszVariable; ++ppszVariable) tabVariables.emplace_back(*ppszVariable);
    for (const auto& [sNom, sValeur] : lancement.tabEnvironnement) {
        const std::string sDebut = sNom + '=';
        std::erase_if(tabVariables, [&](const std::string& sVariable) { return sVariable.starts_with(sDebut); });
        tabVariables.push_back(sDebut + sValeur);
    }
    return tabVariables;
}

std::vector<char*> tabPointeurs(const std::vector<std::string>& tabTextes) {
    std::vector<char*> tabResultat;
    tabResultat.reserve(tabTextes.size() + 1);
    for (const std::string& sTexte : tabTextes) tabResultat.push_back(const_cast<char*>(sTexte.c_str()));
    tabResultat.push_back(nullptr);
    return tabResultat;
}

// Each child leads a group of its own, so that ending it ends what it started. One that is not
// detached goes with the module's process.
bool bIsole(bool bDetache, pid_t nParent) {
    if (bDetache) return setsid() >= 0;
    if (setpgid(0, 0) < 0 || prctl(PR_SET_PDEATHSIG, SIGKILL) < 0) return false;
    // The parent may have gone before the request above.
    if (getppid() != nParent) _exit(EXIT_FAILURE);
    return true;
}

// Runs between fork and exec, so it allocates nothing. Returns only on failure, with errno set.
void Execute(const stLancement& lancement, pid_t nParent, char** ppszArguments, char** ppszEnvironnement, int nEntree,
             int nSortie, int nFeuVert) {
    // A child may go on writing after we have stopped reading: its writes fail, and it lives on.
    signal(SIGPIPE, SIG_IGN);
    if (!bIsole(lancement.bDetache, nParent)) return;
    if (nFeuVert >= 0) {
        char cFeu = 0;
        ssize_t nLus = 0;
        while ((nLus = read(nFeuVert, &cFeu, 1)) < 0 && errno == EINTR) {
        }
        if (nLus != 1) _exit(EXIT_FAILURE);
    }
    if (dup2(nEntree, STDIN_FILENO) < 0 || dup2(nSortie, STDOUT_FILENO) < 0 || dup2(nSortie, STDERR_FILENO) < 0) return;
    if (!lancement.sDossier.empty() && chdir(lancement.sDossier.c_str()) < 0) return;
    close_range(STDERR_FILENO + 1, UINT_MAX, CLOSE_RANGE_CLOEXEC);
    execvpe(ppszArguments[0], ppszArguments, ppszEnvironnement);
}

}  // namespace

CProcessusSysteme::~CProcessusSysteme() {
    Recolte(WNOHANG);
    if (m_nPid > 0) tabAbandonnes().push_back(m_nPid);
}

int CProcessusSysteme::nLance(const stLancement& lancement) {
    std::erase_if(tabAbandonnes(), [](pid_t nPid) { return waitpid(nPid, nullptr, WNOHANG) != 0; });

    stCanal entree, sortie, echec, feuVert;
    for (const int nCode : {entree.nOuvre(true), sortie.nOuvre(false), echec.nOuvre(false),
                            lancement.Annonce ? feuVert.nOuvre(false) : 0}) {
        if (nCode != 0) return nCode;
    }
    const std::vector<std::string> tabVariables = tabEnvironnementEnfant(lancement);
    std::vector<char*> tabArguments = tabPointeurs(lancement.tabArguments);
    std::vector<char*> tabEnvironnement = tabPointeurs(tabVariables);

    const pid_t nParent = getpid();
    m_nPid = fork();
    if (m_nPid < 0) return errno;
    if (m_nPid == 0) {
        // Else the wait for the parent's word would outlive the parent.
        feuVert.ecriture.Ferme();
        Execute(lancement, nParent, tabArguments.data(), tabEnvironnement.data(), entree.lecture.nValeur(),
                sortie.ecriture.nValeur(), feuVert.lecture.bEstOuvert() ? feuVert.lecture.nValeur() : -1);
        const int nCode = errno;
        _exit(write(echec.ecriture.nValeur(), &nCode, sizeof nCode) < 0 ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    if (lancement.Annonce) {
        lancement.Annonce(m_nPid);
        constexpr char kFeuVert = 1;
        nAppelSysteme([&] { return write(feuVert.ecriture.nValeur(), &kFeuVert, 1); });
        feuVert.ecriture.Ferme();
    }
    // A successful exec closes this pipe without a word.
    echec.ecriture.Ferme();
    int nCode = 0;
    nAppelSysteme([&] { return read(echec.lecture.nValeur(), &nCode, sizeof nCode); });
    if (nCode != 0) {
        Recolte(0);
        return nCode;
    }
    m_entree = std::move(entree.ecriture);
    m_sortie = std::move(sortie.lecture);
    return 0;
}

bool CProcessusSysteme::bLit(std::string& sSortie, std::chrono::milliseconds delai) {
    if (!m_sortie.bEstOuvert()) {
        // The child has closed its output, which it usually does by ending.
        for (; delai.count() > 0 && !CodeSortie(); --delai) poll(nullptr, 0, 1);
        return false;
    }
    pollfd attente{.fd = m_sortie.nValeur(), .events = POLLIN};
    const int nDelai = static_cast<int>(std::clamp<std::int64_t>(delai.count(), 0, INT_MAX));
    if (nAppelSysteme([&] { return poll(&attente, 1, nDelai); }) != 0 || attente.revents == 0) return false;

    std::string sTampon(std::max(fcntl(attente.fd, F_GETPIPE_SZ), PIPE_BUF), '\0');
    ssize_t nLus = 0;
    nAppelSysteme([&] { return nLus = read(attente.fd, sTampon.data(), sTampon.size()); });
    if (nLus <= 0) {
        m_sortie.Ferme();
        return false;
    }
    const std::size_t nGardes = std::min(static_cast<std::size_t>(nLus), kOctetsSortieGardes - m_nOctetsGardes);
    m_bSortieCoupee = m_bSortieCoupee || nGardes < static_cast<std::size_t>(nLus);
    m_nOctetsGardes += nGardes;
    sSortie.append(sTampon, 0, nGardes);
    return true;
}

bool CProcessusSysteme::bEcrit(std::string_view sOctets) {
    while (!sOctets.empty()) {
        ssize_t nEcrits = 0;
        if (nAppelSysteme(
                [&] { return nEcrits = send(m_entree.nValeur(), sOctets.data(), sOctets.size(), MSG_NOSIGNAL); }) != 0)
            return false;
        sOctets.remove_prefix(nEcrits);
    }
    return true;
}

std::optional<int> CProcessusSysteme::CodeSortie() {
    Recolte(WNOHANG);
    return m_nCodeSortie;
}

void CProcessusSysteme::Termine() {
    Recolte(WNOHANG);
    if (m_nPid <= 0) return;
    kill(-m_nPid, SIGKILL);
    Recolte(0);
    m_nCodeSortie = 0;
}

void CProcessusSysteme::Recolte(int nOptions) {
    if (m_nPid <= 0) return;
    int nEtat = 0;
    pid_t nTermine = 0;
    const bool bPerdu = nAppelSysteme([&] { return nTermine = waitpid(m_nPid, &nEtat, nOptions); }) != 0;
    if (nTermine == 0) return;
    m_nPid = -1;
    m_nCodeSortie = bPerdu ? kCodePerdu : nCodeDeSortie(nEtat);
}

}  // namespace vxjava

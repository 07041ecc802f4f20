#include "export/generated/background_writer.h"

#include <algorithm>

#include "export/exporter.h"
#include "export/generated/source_writer.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

// Nothing is recorded here: a write that fails is done again on the generator's thread, which reports it.
bool bEcritSansErreur(const std::vector<CTString>& tabCopies, std::string_view octets) noexcept {
    try {
        return std::ranges::all_of(tabCopies, [&](const CTString& sChemin) { return bEcritFichier(sChemin, octets); });
    } catch (...) {
        return false;
    }
}

}  // namespace

CEcrivainArrierePlan::CEcrivainArrierePlan(CExportGen& exporteur)
    : m_Export(exporteur), m_Thread([this] { Travaille(); }) {
    m_Export.FixeEcrivainSources(this);
    m_Export.Erreurs().FixeAvantUsage([this] { Regle(); });
}

CEcrivainArrierePlan::~CEcrivainArrierePlan() {
    {
        const std::lock_guard verrou(m_Verrou);
        m_bArret = true;
    }
    m_Travail.notify_one();
    m_Thread.join();
    m_Export.Erreurs().FixeAvantUsage({});
    m_Export.FixeEcrivainSources(nullptr);
}

void CEcrivainArrierePlan::Ajoute(std::vector<CTString> tabCopies, std::string octets, std::function<void()> SiPerdue) {
    std::unique_lock verrou(m_Verrou);
    // The thread stopped at a failure: once it is reported, and the missing folder made, the thread goes on.
    if (m_bEchec) {
        verrou.unlock();
        Regle();
        verrou.lock();
    }
    m_File.push_back({std::move(tabCopies), std::move(octets), std::move(SiPerdue)});
    verrou.unlock();
    m_Travail.notify_one();
}

void CEcrivainArrierePlan::Regle() {
    std::deque<stEcriture> tabRestes;
    {
        std::unique_lock verrou(m_Verrou);
        m_Repos.wait(verrou, [&] { return !m_bOccupe && (m_bEchec || m_File.empty()); });
        tabRestes.swap(m_File);
        m_bEchec = false;
    }
    // Reporting an error comes back here, and finds nothing left.
    for (stEcriture& ecriture : tabRestes) {
        if (!bEcritCopiesSource(m_Export, ecriture.tabCopies, ecriture.octets) && ecriture.SiPerdue) {
            ecriture.SiPerdue();
        }
    }
}

void CEcrivainArrierePlan::Travaille() {
    std::unique_lock verrou(m_Verrou);
    while (true) {
        m_Travail.wait(verrou, [&] { return m_bArret || (!m_bEchec && !m_File.empty()); });
        if (m_bEchec || m_File.empty()) return;

        // Adding at the end of the queue leaves it where it is.
        const stEcriture& ecriture = m_File.front();
        m_bOccupe = true;
        verrou.unlock();
        const bool bEcrite = bEcritSansErreur(ecriture.tabCopies, ecriture.octets);
        verrou.lock();
        m_bOccupe = false;
        if (bEcrite) {
            m_File.pop_front();
        } else {
            m_bEchec = true;
        }
        if (m_bEchec || m_File.empty()) m_Repos.notify_all();
    }
}

}  // namespace vxjava

#include "export/generated/background_writer.h"

#include "export/exporter.h"
#include "export/generated/source_writer.h"
#include "support/files/file_operations.h"

namespace vxjava {
namespace {

// The thread is woken once this many sources wait, unless Regle() needs them sooner.
constexpr std::size_t kEcrituresParReveil = 8;

// Nothing is recorded here: a write that fails, even the debug copy's, is done again on the generator's thread, which
// reports it.
bool bEcritSansErreur(const COperationsFichiers& fichiers, const stCopiesSource& copies,
                      std::string_view octets) noexcept {
    const auto bEcrit = [&](const CTString& sChemin) {
        return sChemin.empty() || bEcritFichier(fichiers.Lieu(sChemin), octets);
    };
    try {
        return bEcrit(copies.sDebug) && bEcrit(copies.sCompilation);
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

CTString CEcrivainArrierePlan::Ajoute(stCopiesSource copies, CTString sTexte, std::function<void()> SiPerdue) {
    std::unique_lock verrou(m_Verrou);
    // The thread stopped at a failure: once it is reported, and the missing folder made, the thread goes on.
    if (m_bEchec) {
        verrou.unlock();
        Regle();
        verrou.lock();
    }
    RecupereEcrites();
    m_File.push_back({std::move(copies), std::move(sTexte), std::move(SiPerdue)});
    const bool bReveille = nEnAttente() >= kEcrituresParReveil;
    verrou.unlock();
    // This costs next to nothing while the thread is awake.
    if (bReveille) m_Travail.notify_one();

    if (m_tabTampons.empty()) return {};
    CTString sTampon = std::move(m_tabTampons.back());
    m_tabTampons.pop_back();
    return sTampon;
}

void CEcrivainArrierePlan::RecupereEcrites() {
    // Taking the written ones from the front of the queue leaves the next one where it is.
    for (; m_nEcrites > 0; --m_nEcrites) {
        CTString& sTexte = m_File.front().sTexte;
        sTexte.clear();
        m_tabTampons.push_back(std::move(sTexte));
        m_File.pop_front();
    }
}

void CEcrivainArrierePlan::Regle() {
    std::deque<stEcriture> tabRestes;
    {
        std::unique_lock verrou(m_Verrou);
        m_bRegle = true;
        if (nEnAttente() > 0) m_Travail.notify_one();
        m_Repos.wait(verrou, [&] { return !m_bOccupe && (m_bEchec || nEnAttente() == 0); });
        m_bRegle = false;
        RecupereEcrites();
        tabRestes.swap(m_File);
        m_bEchec = false;
    }
    // Reporting an error comes back here, and finds nothing left.
    for (stEcriture& ecriture : tabRestes) {
        if (!bEcritCopiesSource(m_Export, ecriture.copies, MemoireTexte(ecriture.sTexte)) && ecriture.SiPerdue) {
            ecriture.SiPerdue();
        }
    }
}

void CEcrivainArrierePlan::Travaille() {
    std::unique_lock verrou(m_Verrou);
    while (true) {
        m_Travail.wait(verrou,
                       [&] { return m_bArret || (!m_bEchec && nEnAttente() >= (m_bRegle ? 1 : kEcrituresParReveil)); });
        // Once awake, it writes all that it can.
        while (!m_bEchec && nEnAttente() > 0) {
            // Adding at the end of the queue, or taking written ones from its front, leaves it where it is.
            const stEcriture& ecriture = m_File[m_nEcrites];
            m_bOccupe = true;
            verrou.unlock();
            const bool bEcrite = bEcritSansErreur(m_Export.Fichiers(), ecriture.copies, MemoireTexte(ecriture.sTexte));
            verrou.lock();
            m_bOccupe = false;
            if (bEcrite) {
                ++m_nEcrites;
            } else {
                m_bEchec = true;
            }
        }
        m_Repos.notify_all();
        if (m_bArret) return;
    }
}

}  // namespace vxjava

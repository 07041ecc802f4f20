// Writes the sources of one generation on a thread of its own, so that the generator goes on with the next elements
// while the system creates the last files. It lives as long as the generation, which reaches it through its exporter.
//
// The thread takes the fast path only and records nothing. A write that fails there is left, with every one queued
// after it, to Regle(), which does them in order on the caller's thread the way that reports errors. So a path ends
// with its last text, and failures are reported as if each source had been written in place: the run's error list
// settles the writes before any use, the next write after a failure does, and the generation does last.
//
// The thread writes a text's own memory and frees nothing: the caller's thread takes the written texts back for its
// next ones, which spares it a copy of every file and a wait on the memory allocator's lock. The thread is woken for
// a few sources at a time, as waking it costs the caller about as much as writing a small file.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "export/generated/source_writer.h"
#include "support/text/string.h"

namespace vxjava {

class CExportGen;

class CEcrivainArrierePlan {
public:
    explicit CEcrivainArrierePlan(CExportGen& exporteur);
    // Lets the thread finish the writes that it has, and joins it. What is left is neither written nor reported.
    ~CEcrivainArrierePlan();
    CEcrivainArrierePlan(const CEcrivainArrierePlan&) = delete;
    CEcrivainArrierePlan& operator=(const CEcrivainArrierePlan&) = delete;

    // `SiPerdue` runs once the failure of the compile copy is reported. The bytes are the memory of sTexte. Gives back
    // an empty string, with the memory of a text already written when there is one, for the caller's next text.
    CTString Ajoute(stCopiesSource copies, CTString sTexte, std::function<void()> SiPerdue);
    // Waits for the thread, and writes what it left.
    void Regle();

private:
    struct stEcriture {
        stCopiesSource copies;
        CTString sTexte;
        std::function<void()> SiPerdue;
    };

    std::size_t nEnAttente() const { return m_File.size() - m_nEcrites; }
    // What the generator's thread may take back of the written ones.
    void RecupereEcrites();
    void Travaille();

    CExportGen& m_Export;
    std::mutex m_Verrou;
    std::condition_variable m_Travail;  // for the thread: enough writes are queued, or Regle() waits, or it must stop
    std::condition_variable m_Repos;    // for Regle(): the thread has nothing left that it can do
    std::deque<stEcriture> m_File;      // the written ones first, for the generator's thread to take back
    std::size_t m_nEcrites = 0;         // the next one may be in the thread's hands
    bool m_bOccupe = false;             // the thread is writing the next one
    bool m_bEchec = false;              // the next one failed: the thread waits for Regle()
    bool m_bRegle = false;              // Regle() waits for every write that is queued
    bool m_bArret = false;
    std::vector<CTString> m_tabTampons;  // the memory of written texts, for the next ones; the generator's thread only
    std::thread m_Thread;                // last, so that it starts once the rest is ready
};

}  // namespace vxjava

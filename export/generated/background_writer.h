// Writes the sources of one generation on a thread of its own, so that the generator goes on with the next element
// while the system creates the last file. It lives as long as the generation, which reaches it through its exporter.
//
// The thread takes the fast path only and records nothing. A write that fails there is left, with every one queued
// after it, to Regle(), which does them in order on the caller's thread the way that reports errors. So a path ends
// with its last text, and failures are reported as if each source had been written in place: the run's error list
// settles the writes before any use, the next write after a failure does, and the generation does last.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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

    // The copies are written in turn, and none after one that fails. `SiPerdue` runs once that failure is reported.
    void Ajoute(std::vector<CTString> tabCopies, std::string octets, std::function<void()> SiPerdue);
    // Waits for the thread, and writes what it left.
    void Regle();

private:
    struct stEcriture {
        std::vector<CTString> tabCopies;
        std::string octets;
        std::function<void()> SiPerdue;
    };

    void Travaille();

    CExportGen& m_Export;
    std::mutex m_Verrou;
    std::condition_variable m_Travail;  // for the thread: a write is queued, or it must stop
    std::condition_variable m_Repos;    // for Regle(): the thread has nothing left that it can do
    std::deque<stEcriture> m_File;      // the first may be in the thread's hands
    bool m_bOccupe = false;             // the thread is writing the first
    bool m_bEchec = false;              // the first of the queue failed: the thread waits for Regle()
    bool m_bArret = false;
    std::thread m_Thread;  // last, so that it starts once the rest is ready
};

}  // namespace vxjava

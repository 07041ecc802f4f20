// The IDE's automation robot: it holds the module's driver for as long as it lives, gives the windows the
// steps that it was told to, and keeps what is traced.
#pragma once

#include <deque>

#include "hostapi/robot.h"
#include "tests/harness/test_ide.h"

namespace vxjava {

class TestRobot final : public IServicePilote {
public:
    // Acts through the driver, and answers the event to send, if any.
    using Step = std::function<CTString(IPiloteEditeur&)>;

    explicit TestRobot(TestIde& ide) : ide_(ide.ide()), driver_(ide.target().pCreePilote()) { ide_.robot = this; }
    ~TestRobot() override { ide_.robot = nullptr; }

    IPiloteEditeur& driver() { return *driver_; }

    void Send(CTStringView event) {
        steps.push_back([event = CTString(event)](IPiloteEditeur&) { return event; });
    }
    void Write(CTStringView element, CTStringView value) {
        steps.push_back([element = CTString(element), value = CTString(value)](IPiloteEditeur& driver) {
            driver.EcritValeur(element, value);
            return CTString();
        });
    }

    std::deque<Step> steps;
    int answer = 1;
    CTStringArray questions;
    std::map<ECanalPilote, CTStringArray> trace;

private:
    int nGetVersion() const override { return 1; }
    void Signale(IPiloteEditeur&, std::intptr_t) override {}
    int nRelaie(std::intptr_t, std::intptr_t, std::intptr_t) override { return 0; }
    void Trace(ECanalPilote channel, CTStringView line) override { trace[channel].emplace_back(line); }
    bool bDebutFenetre(IPiloteEditeur&) override { return !steps.empty(); }
    void FinFenetre(IPiloteEditeur&) override {}
    int nGetReponse(int) override { return answer; }
    void SignaleQuestion(CTStringView question, int) override { questions.emplace_back(question); }

    stEtapePilote EtapeSuivante(IPiloteEditeur& driver) override {
        if (steps.empty()) return {.bFin = true};
        const Step step = std::move(steps.front());
        steps.pop_front();
        return {.sEvenement = step(driver)};
    }

    devhost::Ide& ide_;
    std::unique_ptr<IPiloteEditeur> driver_;
};

}  // namespace vxjava

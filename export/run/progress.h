// The exporter's progress windows. A new one hides the current one until it closes. Everything here
// does nothing when the IDE gives no window.
#pragma once

#include <memory>
#include <vector>

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CMessage;
class IJaugePatience;

class CPileJauges {
public:
    CPileJauges();
    ~CPileJauges();

    void OuvreJauge(int nEtapes, const CMessage& titre, HFenetre hParent);
    void OuvreJauge(int nEtapes, CTStringView sTitre, HFenetre hParent);
    void OuvreJaugeGeneration(CTStringView sTitre, HFenetre hParent);
    void FermeJauge();

    void DebutEtapeJauge(CTStringView sLibelle = {});
    void FinEtapeJauge();
    void SetDetailJauge(CTStringView sDetail);

    IJaugePatience* pJaugeCourante() const;
    std::size_t nProfondeur() const { return m_tabJauges.size(); }

    // Runs `bTravail` under a window of its own. The window is told of a failure, and is closed together
    // with any that the work left open.
    template <typename Travail>
    bool bSousJauge(int nEtapes, const CMessage& titre, HFenetre hParent, Travail bTravail) {
        const std::size_t nAvant = nProfondeur();
        OuvreJauge(nEtapes, titre, hParent);
        const bool bReussi = bTravail();
        FermeJusqua(nAvant, bReussi);
        return bReussi;
    }

    // Runs `bTravail` as one step of the current window. A step that fails is not ended.
    template <typename Travail>
    bool bEtape(CTStringView sLibelle, Travail bTravail) {
        DebutEtapeJauge(sLibelle);
        if (!bTravail()) return false;
        FinEtapeJauge();
        return true;
    }

    void FermeJusqua(std::size_t nProfondeurVoulue, bool bReussi);

private:
    void Empile(std::unique_ptr<IJaugePatience> pJauge);

    std::vector<std::unique_ptr<IJaugePatience>> m_tabJauges;  // the current one last; may hold nulls
};

}  // namespace vxjava

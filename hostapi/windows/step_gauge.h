// Counts the steps of a build over one of the IDE's progress bars. Without a bar it only counts.
#pragma once

#include <memory>

#include "hostapi/feedback.h"

namespace vxjava {

class CJaugeEtapes {
public:
    CJaugeEtapes(int nEtapes, CTStringView sTitre);
    ~CJaugeEtapes() { Ferme(); }

    void AfficheTexte(CTStringView sTexte);
    void AfficheConversionFichiers();
    void Avance();
    void Rafraichit();
    // Tells the bar first when fewer steps were done than announced.
    void Ferme();

private:
    std::unique_ptr<IJaugePatience> m_pJauge;
    int m_nEtapesRestantes;
};

}  // namespace vxjava

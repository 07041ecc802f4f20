#include "hostapi/windows/step_gauge.h"

#include "hostapi/application.h"
#include "hostapi/windows/messages.h"
#include "hostapi/windows/windows.h"

namespace vxjava {

CJaugeEtapes::CJaugeEtapes(int nEtapes, CTStringView sTitre)
    : m_pJauge(pCreeJaugeProgression(hFenetreActive(), sTitre, nEtapes)), m_nEtapesRestantes(nEtapes) {}

void CJaugeEtapes::AfficheTexte(CTStringView sTexte) {
    if (m_pJauge) m_pJauge->DebutEtape(sTexte);
}

void CJaugeEtapes::AfficheConversionFichiers() {
    AfficheTexte(msg::kConversionFichiers.sTexte());
}

void CJaugeEtapes::Avance() {
    --m_nEtapesRestantes;
    if (m_pJauge) m_pJauge->FinEtape();
}

void CJaugeEtapes::Rafraichit() {
    if (m_pJauge) m_pJauge->Rafraichit();
}

void CJaugeEtapes::Ferme() {
    if (m_pJauge && m_nEtapesRestantes > 0) m_pJauge->SignaleEchec();
    m_pJauge.reset();
}

}  // namespace vxjava

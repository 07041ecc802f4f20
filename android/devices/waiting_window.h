// The progress window that shows while the module waits for a device. It does nothing when the IDE gives none.
#pragma once

#include "hostapi/application.h"
#include "hostapi/feedback.h"

namespace vxjava {

class CAttentePeripherique {
public:
    CAttentePeripherique(HFenetre hParent, const CMessage& titre)
        : m_pJauge(pOuvreFenetreProgression(hParent, titre, kEtapes)) {
        if (m_pJauge) m_pJauge->FixeAnimation(u"Anim_PocketPC", kImagesAnimation);
    }

    void Annonce(const CMessage& etape) const {
        if (m_pJauge) m_pJauge->DebutEtape(etape());
    }

    void Rafraichit() const {
        if (m_pJauge) m_pJauge->Rafraichit();
    }

private:
    static constexpr int kEtapes = 2;
    static constexpr int kImagesAnimation = 30;

    std::unique_ptr<IJaugePatience> m_pJauge;
};

}  // namespace vxjava

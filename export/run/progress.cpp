#include "export/run/progress.h"

#include "hostapi/application.h"
#include "hostapi/feedback.h"

namespace vxjava {
namespace {

constexpr CTStringView kAnimation = u"Anim_compil.png";
constexpr int kImagesAnimation = 30;
constexpr int kEtapesGeneration = 2;

}  // namespace

CPileJauges::CPileJauges() = default;
CPileJauges::~CPileJauges() = default;

void CPileJauges::OuvreJauge(int nEtapes, const CMessage& titre, HFenetre hParent) {
    Empile(pOuvreFenetreProgression(hParent, titre, nEtapes));
}

void CPileJauges::OuvreJauge(int nEtapes, CTStringView sTitre, HFenetre hParent) {
    Empile(pCreeJaugeProgression(hParent, sTitre, nEtapes));
}

void CPileJauges::OuvreJaugeGeneration(CTStringView sTitre, HFenetre hParent) {
    OuvreJauge(kEtapesGeneration, sTitre, hParent);
}

void CPileJauges::Empile(std::unique_ptr<IJaugePatience> pJauge) {
    if (pJauge) pJauge->FixeAnimation(kAnimation, kImagesAnimation);
    m_tabJauges.push_back(std::move(pJauge));
}

void CPileJauges::FermeJauge() {
    if (!m_tabJauges.empty()) m_tabJauges.pop_back();
}

void CPileJauges::FermeJusqua(size_t nProfondeurVoulue, bool bReussi) {
    while (nProfondeur() > nProfondeurVoulue) {
        if (IJaugePatience* pJauge = pJaugeCourante(); pJauge && !bReussi) pJauge->SignaleEchec();
        FermeJauge();
    }
}

IJaugePatience* CPileJauges::pJaugeCourante() const {
    return m_tabJauges.empty() ? nullptr : m_tabJauges.back().get();
}

void CPileJauges::DebutEtapeJauge(CTStringView sLibelle) {
    if (IJaugePatience* pJauge = pJaugeCourante()) pJauge->DebutEtape(sLibelle);
}

void CPileJauges::FinEtapeJauge() {
    if (IJaugePatience* pJauge = pJaugeCourante()) pJauge->FinEtape();
}

void CPileJauges::SetDetailJauge(CTStringView sDetail) {
    if (IJaugePatience* pJauge = pJaugeCourante()) pJauge->FixeDetail(sDetail);
}

}  // namespace vxjava

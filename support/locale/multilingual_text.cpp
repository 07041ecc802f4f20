#include "support/locale/multilingual_text.h"

#include <algorithm>

#include "support/streams/buffer.h"

namespace vxjava {

CTStringPL CTStringPL::Uniforme(const CListeLangue& langues, CTStringView sTexte) {
    CTStringPL textes;
    textes.InitialiseLangues(langues);
    textes.ModifieTousTextes(sTexte);
    return textes;
}

int CTStringPL::nIndexLangue(std::uint32_t nLangue) const {
    const auto entree = std::ranges::find(m_tabEntrees, nLangue, &CTStringML::nLangue);
    return entree == m_tabEntrees.end() ? -1 : static_cast<int>(entree - m_tabEntrees.begin());
}

const CTString& CTStringPL::sTexteLangue(std::uint32_t nLangue) const {
    static const CTString kAucunTexte;
    const int nIndex = nIndexLangue(nLangue);
    return nIndex < 0 ? kAucunTexte : m_tabEntrees[nIndex].sTexte;
}

bool CTStringPL::bTextesIdentiques() const {
    return std::ranges::adjacent_find(m_tabEntrees, std::not_equal_to(), &CTStringML::sTexte) == m_tabEntrees.end();
}

void CTStringPL::InitialiseLangues(const CListeLangue& langues) {
    SupprimeTout();
    SynchroniseLangues(langues);
    if (!langues.empty()) m_nLangueCourante = langues[0].nLangue;
}

void CTStringPL::SynchroniseLangues(const CListeLangue& langues, CTStringView sTexteInitial) {
    const CTString sTexte(sTexteInitial);  // it may be one of those about to go
    std::erase_if(m_tabEntrees, [&](const CTStringML& entree) { return langues.nCherche(entree.nLangue) < 0; });
    m_nLangueCourante = kLangueAucune;
    for (const auto& langue : langues) ChoisitLangue(langue.nLangue, sTexte);
}

void CTStringPL::ChoisitLangue(std::uint32_t nLangue, CTStringView sTexteInitial) {
    m_nLangueCourante = nLangue;
    if (nIndexLangue(nLangue) < 0) m_tabEntrees.push_back({nLangue, CTString(sTexteInitial)});
}

void CTStringPL::AffecteTexteLangue(std::uint32_t nLangue, CTStringView sTexte) {
    if (nLangue == kLangueAucune) return;
    const int nIndex = nIndexLangue(nLangue);
    if (nIndex < 0) return m_tabEntrees.push_back({nLangue, CTString(sTexte)});
    m_tabEntrees[nIndex].sTexte = sTexte;
}

void CTStringPL::ModifieTousTextes(CTStringView sTexte) {
    const CTString sCopie(sTexte);
    for (CTStringML& entree : m_tabEntrees) entree.sTexte = sCopie;
}

void CTStringPL::SupprimeLangue(std::uint32_t nLangue) {
    std::erase_if(m_tabEntrees, [&](const CTStringML& entree) { return entree.nLangue == nLangue; });
    if (m_nLangueCourante == nLangue) m_nLangueCourante = kLangueAucune;
}

bool CTStringPL::bEcrit(CVXBuffer& flux) const {
    flux.EcritU32(m_nLangueCourante).EcritU32(static_cast<std::uint32_t>(m_tabEntrees.size()));
    for (const CTStringML& entree : m_tabEntrees) flux.EcritU32(entree.nLangue).EcritTexteUtf8(entree.sTexte);
    return flux.bValide();
}

bool CTStringPL::bLit(CVXBuffer& flux) {
    constexpr size_t kTailleEntreeVide = 5;
    SupprimeTout();
    flux.LitU32(m_nLangueCourante);
    for (std::uint32_t nRestantes = flux.nLitNombre(kTailleEntreeVide); nRestantes > 0; --nRestantes) {
        CTStringML entree;
        if (!flux.LitU32(entree.nLangue).bLitChaineUtf8(entree.sTexte)) break;
        // A language has one text: a repeated one is read past.
        if (nIndexLangue(entree.nLangue) < 0) m_tabEntrees.push_back(std::move(entree));
    }
    return flux.bValide();
}

void CXStringArrayLangue::AffecteTexte(std::uint32_t nLangue, CTStringView sTexte) {
    if (!sCodeLangue(nLangue).empty()) m_textes.AffecteTexteLangue(nLangue, sTexte);
}

}  // namespace vxjava

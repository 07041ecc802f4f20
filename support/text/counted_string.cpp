#include "support/text/counted_string.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vxjava {
namespace {

constexpr std::uint32_t kDrapeauMarque = 1;
constexpr size_t kTailleTerminateur = 2;

class CAllocateurTas final : public IAllocateurChaines {
public:
    EStatut eAlloue(void*& pTexte, std::uint32_t nOctets) override {
        void* pBloc = std::malloc(nTailleBloc(nOctets));
        if (!pBloc) return kStatutTropGrand;
        pTexte = new (pBloc) stEnteteChaine{.nDrapeaux = 0, .nReferences = 1, .nCapacite = nOctets, .nLongueur = 0} + 1;
        return kStatutOk;
    }

    EStatut eRealloue(void*& pTexte, std::uint32_t nOctets) override {
        auto* pEntete = static_cast<stEnteteChaine*>(
            std::realloc(static_cast<void*>(&stEnteteChaine::De(pTexte)), nTailleBloc(nOctets)));
        if (!pEntete) return kStatutTropGrand;
        pEntete->nCapacite = nOctets;
        pTexte = pEntete + 1;
        return kStatutOk;
    }

    void Libere(void* pTexte) override { std::free(&stEnteteChaine::De(pTexte)); }

private:
    static size_t nTailleBloc(std::uint32_t nOctets) { return sizeof(stEnteteChaine) + nOctets + kTailleTerminateur; }
};

// Neither built nor destroyed at run time, so that strings with static storage can rely on them.
constinit CAllocateurTas g_allocateurTas;
constinit IAllocateurChaines* g_pAllocateur = &g_allocateurTas;

}  // namespace

IAllocateurChaines& AllocateurTas() {
    return g_allocateurTas;
}

void FixeAllocateurChaines(IAllocateurChaines* pAllocateur) {
    g_pAllocateur = pAllocateur ? pAllocateur : &g_allocateurTas;
}

template <typename Caractere>
CXYString<Caractere>::CXYString(const CXYString& autre) : m_pTexte(autre.m_pTexte) {
    if (m_pTexte) ++stEnteteChaine::De(m_pTexte).nReferences;
}

template <typename Caractere>
void CXYString<Caractere>::Libere() {
    void* pTexte = std::exchange(m_pTexte, nullptr);
    if (pTexte && --stEnteteChaine::De(pTexte).nReferences == 0) g_pAllocateur->Libere(pTexte);
}

template <typename Caractere>
auto CXYString<Caractere>::Vue() const -> TVue {
    if (!m_pTexte) return {};
    return {static_cast<const Caractere*>(m_pTexte), stEnteteChaine::De(m_pTexte).nLongueur / sizeof(Caractere)};
}

template <typename Caractere>
bool CXYString<Caractere>::bMarque() const {
    return m_pTexte && (stEnteteChaine::De(m_pTexte).nDrapeaux & kDrapeauMarque) != 0;
}

template <typename Caractere>
void CXYString<Caractere>::FixeMarque(bool bNouvelle) {
    if (m_pTexte && bNouvelle != bMarque() && eRemplaceFin(Vue().size(), {}) == kStatutOk) {
        stEnteteChaine::De(m_pTexte).nDrapeaux ^= kDrapeauMarque;
    }
}

// Afterwards the block is private, holds nCapacite characters, and has kept those that fit.
template <typename Caractere>
EStatut CXYString<Caractere>::ePrepareEcriture(std::size_t nCapacite) {
    if (nCapacite >= kLongueurLimite) return kStatutTropGrand;
    const auto nOctets = static_cast<std::uint32_t>(nCapacite * sizeof(Caractere));
    if (m_pTexte && stEnteteChaine::De(m_pTexte).nReferences == 1) {
        return stEnteteChaine::De(m_pTexte).nCapacite < nOctets ? g_pAllocateur->eRealloue(m_pTexte, nOctets)
                                                                : kStatutOk;
    }
    CXYString privee;
    if (const EStatut eStatut = g_pAllocateur->eAlloue(privee.m_pTexte, nOctets); eStatut != kStatutOk) return eStatut;
    if (m_pTexte) {
        Vue().copy(static_cast<Caractere*>(privee.m_pTexte), nCapacite);
        stEnteteChaine::De(privee.m_pTexte).nDrapeaux = stEnteteChaine::De(m_pTexte).nDrapeaux;
    }
    *this = std::move(privee);
    return kStatutOk;
}

template <typename Caractere>
EStatut CXYString<Caractere>::eRemplaceFin(std::size_t nGardes, TVue sFin) {
    const size_t nLongueur = nGardes + sFin.size();
    if (nLongueur == 0) {
        Libere();
        return kStatutOk;
    }
    // A text taken from this very string must stay where it is until it has been copied.
    const bool bEnSoi =
        std::greater_equal()(sFin.data(), Vue().data()) && std::less()(sFin.data(), Vue().data() + Vue().size());
    const CXYString source = bEnSoi ? *this : CXYString();
    if (const EStatut eStatut = ePrepareEcriture(nLongueur); eStatut != kStatutOk) return eStatut;

    auto* pCaracteres = static_cast<Caractere*>(m_pTexte);
    std::memset(std::ranges::copy(sFin, pCaracteres + nGardes).out, 0, kTailleTerminateur);
    stEnteteChaine::De(m_pTexte).nLongueur = static_cast<std::uint32_t>(nLongueur * sizeof(Caractere));
    return kStatutOk;
}

template <typename Caractere>
EStatut CXYString<Caractere>::eAffecte(TVue sTexte) {
    return eRemplaceFin(0, sTexte);
}

template <typename Caractere>
EStatut CXYString<Caractere>::eAjoute(TVue sTexte) {
    if (sTexte.empty()) return kStatutOk;
    const EStatut eStatut = eRemplaceFin(Vue().size(), sTexte);
    if (eStatut == kStatutOk) FixeMarque(false);
    return eStatut;
}

template <typename Caractere>
EStatut CXYString<Caractere>::eAjouteChaine(const CXYString& autre) {
    if (!m_pTexte) {
        *this = autre;
        return kStatutOk;
    }
    const bool bMarqueAutre = autre.bMarque();
    const EStatut eStatut = eAjoute(autre.Vue());
    if (eStatut == kStatutOk && autre.m_pTexte) FixeMarque(bMarqueAutre);
    return eStatut;
}

template <typename Caractere>
EStatut CXYString<Caractere>::eTronque(std::size_t nLongueur) {
    if (nLongueur >= Vue().size()) return kStatutOk;
    const EStatut eStatut = eRemplaceFin(nLongueur, {});
    if (eStatut == kStatutOk) FixeMarque(false);
    return eStatut;
}

template class CXYString<char>;
template class CXYString<char16_t>;

}  // namespace vxjava

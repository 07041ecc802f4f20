// A chained hash table of 43 buckets, for the places where its order reaches generated files:
// it is walked bucket by bucket, newest pair first. Keys may repeat; the newest is found.
// Adding or removing a pair invalidates iterators, but not pointers to the other values.
#pragma once

#include <algorithm>
#include <array>
#include <iterator>
#include <list>
#include <utility>

#include "support/containers/text_keys.h"

namespace vxjava {

template <typename V, typename Cles = stCleExacte>
class CTHashTable {
public:
    using TPaire = std::pair<typename Cles::TCle, V>;

    V& Ajoute(typename Cles::TVue cle, V valeur) {
        stSeau& seau = m_tabSeaux[nSeau(cle)];
        ++m_nNombre;
        return seau.paires.emplace(std::next(seau.paires.begin(), seau.nCurseur), cle, std::move(valeur))->second;
    }

    const V* pCherche(typename Cles::TVue cle) const {
        const auto& paires = m_tabSeaux[nSeau(cle)].paires;
        const auto paire = Trouve(paires, cle);
        return paire == paires.end() ? nullptr : &paire->second;
    }
    V* pCherche(typename Cles::TVue cle) { return const_cast<V*>(std::as_const(*this).pCherche(cle)); }

    // Later additions to the bucket go just before the pair that preceded the one looked for.
    bool bSupprime(typename Cles::TVue cle) {
        stSeau& seau = m_tabSeaux[nSeau(cle)];
        const auto paire = Trouve(seau.paires, cle);
        seau.nCurseur = std::max<std::ptrdiff_t>(std::distance(seau.paires.cbegin(), paire) - 1, 0);
        if (paire == seau.paires.end()) return false;
        seau.paires.erase(paire);
        --m_nNombre;
        return true;
    }

    void Vide() { *this = CTHashTable(); }
    std::size_t nNombre() const { return m_nNombre; }

    class CIterateur {
    public:
        const TPaire& operator*() const { return *m_paire; }
        bool operator==(std::default_sentinel_t) const { return m_nSeau == kSeaux; }
        CIterateur& operator++() {
            ++m_paire;
            PasseSeauxFinis();
            return *this;
        }

    private:
        friend CTHashTable;
        explicit CIterateur(const CTHashTable& table) : m_pTable(&table), m_paire(paires().begin()) {
            PasseSeauxFinis();
        }
        const std::list<TPaire>& paires() const { return m_pTable->m_tabSeaux[m_nSeau].paires; }
        void PasseSeauxFinis() {
            while (m_paire == paires().end() && ++m_nSeau < kSeaux) m_paire = paires().begin();
        }

        const CTHashTable* m_pTable;
        std::size_t m_nSeau = 0;
        typename std::list<TPaire>::const_iterator m_paire;
    };

    CIterateur begin() const { return CIterateur(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr std::size_t kSeaux = 43;

    struct stSeau {
        std::list<TPaire> paires;
        std::ptrdiff_t nCurseur = 0;  // where the next pair goes
    };

    static std::size_t nSeau(typename Cles::TVue cle) { return Cles::nHache(cle) % kSeaux; }
    static auto Trouve(const std::list<TPaire>& paires, typename Cles::TVue cle) {
        return std::ranges::find_if(paires, [&](const TPaire& paire) { return Cles::bEgales(paire.first, cle); });
    }

    std::array<stSeau, kSeaux> m_tabSeaux;
    std::size_t m_nNombre = 0;
};

template <typename V>
using CTHashTableTi = CTHashTable<V, stCleSansCasse>;
template <typename V>
using CTHashTableTiLogique = CTHashTable<V, stCleLogique>;
template <typename V>
using CTHashTableTA = CTHashTable<V, stCleAnsi>;

}  // namespace vxjava

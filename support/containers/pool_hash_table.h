// A growing hash table whose pairs lie in one pool, and are walked in the order of the pool: the
// order of addition, except that a new pair takes the place freed last. Keys may repeat; the newest
// is found. Adding or removing a pair invalidates iterators and pointers to values.
#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "support/containers/text_keys.h"

namespace vxjava {

// The number of buckets at each level. The pool has half as many places.
inline constexpr std::uint32_t kSeauxParNiveau[] = {
    17,       53,       97,        193,       389,       769,       1543,       3079,       6151,      12289,
    24593,    49157,    98317,     196613,    393241,    786433,    1572869,    3145739,    6291469,   12582917,
    25165843, 50331653, 100663319, 201326611, 402653189, 805306457, 1610612741, 3221225473, 4294967291};

template <typename V, typename Cles = stCleExacte>
class CTemplateHashTable {
public:
    using TPaire = std::pair<typename Cles::TCle, V>;

    V& Ajoute(typename Cles::TVue cle, V valeur) {
        TPaire paire(cle, std::move(valeur));  // before the pool moves: the key may lie in it
        if (m_tabLibres.empty()) Agrandit();
        const std::uint32_t nPlace = m_tabLibres.back();
        m_tabLibres.pop_back();
        m_tabPlaces[nPlace].paire.emplace(std::move(paire));
        Chaine(nPlace);
        return m_tabPlaces[nPlace].paire->second;
    }

    V* pCherche(typename Cles::TVue cle) {
        const std::uint32_t* pLien = pLienVers(cle);
        return pLien ? &m_tabPlaces[*pLien].paire->second : nullptr;
    }
    const V* pCherche(typename Cles::TVue cle) const { return const_cast<CTemplateHashTable*>(this)->pCherche(cle); }
    bool bExiste(typename Cles::TVue cle) const { return pCherche(cle) != nullptr; }

    // The pool shrinks when few pairs remain, and those beyond its new end move to its first gaps.
    bool bSupprime(typename Cles::TVue cle) {
        std::uint32_t* pLien = pLienVers(cle);
        if (!pLien) return false;
        stPlace& place = m_tabPlaces[*pLien];
        m_tabLibres.push_back(std::exchange(*pLien, place.nSuivante));
        place.paire.reset();
        if (m_nNiveau > 0 && nNombre() < kSeauxParNiveau[m_nNiveau - 1] / 4) Reduit();
        return true;
    }

    // Walks the table and removes the pairs that the test accepts. No other pair moves.
    template <typename Test>
    void SupprimeSi(Test test) {
        for (std::uint32_t nPlace = 0; nPlace < m_tabPlaces.size(); ++nPlace) {
            auto& paire = m_tabPlaces[nPlace].paire;
            if (!paire || !test(std::as_const(paire->first), paire->second)) continue;
            paire.reset();
            m_tabLibres.push_back(nPlace);
        }
        Rehache();
    }

    void SupprimeTout() { *this = CTemplateHashTable(); }
    std::size_t nNombre() const { return m_tabPlaces.size() - m_tabLibres.size(); }

    template <typename Table>
    class CIterateur {
    public:
        explicit CIterateur(Table& table) : m_pTable(&table) { PassePlacesLibres(); }
        auto& operator*() const { return *m_pTable->m_tabPlaces[m_nPlace].paire; }
        bool operator==(std::default_sentinel_t) const { return m_nPlace >= m_pTable->m_tabPlaces.size(); }
        CIterateur& operator++() {
            ++m_nPlace;
            PassePlacesLibres();
            return *this;
        }

    private:
        void PassePlacesLibres() {
            while (*this != std::default_sentinel && !m_pTable->m_tabPlaces[m_nPlace].paire) ++m_nPlace;
        }

        Table* m_pTable;
        std::size_t m_nPlace = 0;
    };

    auto begin() { return CIterateur<CTemplateHashTable>(*this); }
    auto begin() const { return CIterateur<const CTemplateHashTable>(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    static constexpr std::uint32_t kAucune = UINT32_MAX;

    struct stPlace {
        std::optional<TPaire> paire;
        std::uint32_t nSuivante = kAucune;  // in the same bucket
    };

    static std::uint32_t nCapacite(std::size_t nNiveau) { return kSeauxParNiveau[nNiveau] / 2; }

    std::uint32_t& nTete(typename Cles::TVue cle) { return m_tabSeaux[Cles::nHache(cle) % m_tabSeaux.size()]; }

    std::uint32_t* pLienVers(typename Cles::TVue cle) {
        if (nNombre() == 0) return nullptr;
        for (std::uint32_t* pLien = &nTete(cle); *pLien != kAucune; pLien = &m_tabPlaces[*pLien].nSuivante) {
            if (Cles::bEgales(m_tabPlaces[*pLien].paire->first, cle)) return pLien;
        }
        return nullptr;
    }

    void Chaine(std::uint32_t nPlace) {
        stPlace& place = m_tabPlaces[nPlace];
        place.nSuivante = std::exchange(nTete(place.paire->first), nPlace);
    }

    void Rehache() {
        m_tabSeaux.assign(kSeauxParNiveau[m_nNiveau], kAucune);
        for (std::uint32_t nPlace = 0; nPlace < m_tabPlaces.size(); ++nPlace) {
            if (m_tabPlaces[nPlace].paire) Chaine(nPlace);
        }
    }

    void Agrandit() {
        const std::size_t nAnciennes = m_tabPlaces.size();
        if (nAnciennes > 0) ++m_nNiveau;
        m_tabPlaces.resize(nCapacite(m_nNiveau));
        for (std::uint32_t nPlace = nCapacite(m_nNiveau); nPlace > nAnciennes; --nPlace)
            m_tabLibres.push_back(nPlace - 1);
        Rehache();
    }

    void Reduit() {
        do {
            --m_nNiveau;
        } while (m_nNiveau > 0 && nNombre() < nCapacite(m_nNiveau - 1));

        for (std::size_t nTrou = 0; m_tabPlaces.size() > nCapacite(m_nNiveau); m_tabPlaces.pop_back()) {
            if (!m_tabPlaces.back().paire) continue;
            while (m_tabPlaces[nTrou].paire) ++nTrou;
            m_tabPlaces[nTrou] = std::move(m_tabPlaces.back());
        }
        m_tabLibres.clear();
        for (std::uint32_t nPlace = 0; nPlace < m_tabPlaces.size(); ++nPlace) {
            if (!m_tabPlaces[nPlace].paire) m_tabLibres.push_back(nPlace);
        }
        Rehache();
    }

    std::vector<stPlace> m_tabPlaces;
    std::vector<std::uint32_t> m_tabLibres;  // the next to serve is last
    std::vector<std::uint32_t> m_tabSeaux;
    std::size_t m_nNiveau = 0;
};

// Keyed by a text whose case and accents are ignored.
template <typename V>
using CHashTableBounce = CTemplateHashTable<V, stCleLogique>;

}  // namespace vxjava

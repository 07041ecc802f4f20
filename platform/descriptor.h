// Owns one file descriptor of the system.
#pragma once

#include <utility>

namespace vxjava {

class CDescripteur {
public:
    explicit CDescripteur(int nValeur = -1) : m_nValeur(nValeur) {}
    CDescripteur(CDescripteur&& autre) noexcept : m_nValeur(std::exchange(autre.m_nValeur, -1)) {}
    // The parameter, taken by value, already owns the new descriptor. After the swap it holds the
    // old one and closes it on destruction, so assigning over an open descriptor leaks nothing.
    CDescripteur& operator=(CDescripteur autre) noexcept {
        std::swap(m_nValeur, autre.m_nValeur);
        return *this;
    }
    ~CDescripteur() { Ferme(); }

    int nValeur() const { return m_nValeur; }
    bool bEstOuvert() const { return m_nValeur >= 0; }
    void Ferme();

private:
    int m_nValeur;
};

}  // namespace vxjava

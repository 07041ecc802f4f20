// Guards that redirect the generator's output for the length of a scope.
#pragma once

#include <utility>

#include "translator/generator.h"

namespace vxjava {

// Makes a text the one that every writer appends to, and restores the previous one on every path.
class CTexteCourant {
public:
    CTexteCourant(CGenereCodeSourceGen& gen, CTexteCode& texte)
        : m_Gen(gen), m_pPrecedent(std::exchange(gen.m_pTexteCourant, &texte)) {}
    ~CTexteCourant() { m_Gen.m_pTexteCourant = m_pPrecedent; }
    CTexteCourant(const CTexteCourant&) = delete;
    CTexteCourant& operator=(const CTexteCourant&) = delete;

private:
    CGenereCodeSourceGen& m_Gen;
    CTexteCode* m_pPrecedent;
};

// Runs `ecrit` and returns what it generated, leaving the current text untouched.
template <typename Fonction>
CTexteCode Capture(CGenereCodeSourceGen& gen, Fonction&& ecrit) {
    CTexteCode texte = gen.NouveauTexte();
    {
        const CTexteCourant garde(gen, texte);
        ecrit();
    }
    return texte;
}

}  // namespace vxjava

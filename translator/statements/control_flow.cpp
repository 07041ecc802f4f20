/*
 * Keeps a stack of open loops and SELONs and a list of the jumps written inside them, so that
 * closing a construct tells how control left it and whether Java needs a label. Each Ouvre call
 * needs its own FermeConstruction, in nested order.
 */
#include "translator/statements/control_flow.h"

#include "support/text/format.h"

namespace vxjava {
namespace {

// Java only forbids a label inside another of the same name, so the depth is enough to tell them apart.
CTString sNomEtiquette(std::size_t nProfondeur) {
    return Formate(u"_VXEtiquette{0}", nProfondeur);
}

}  // namespace

void CFluxControle::OuvreBoucle() {
    m_tabConstructions.push_back({.bEstBoucle = true, .bCaptureLesSauts = true, .nPremierSaut = m_tabSauts.size()});
}

void CFluxControle::OuvreSelon(bool bDevientBoucle) {
    m_tabConstructions.push_back(
        {.bEstBoucle = false, .bCaptureLesSauts = bDevientBoucle, .nPremierSaut = m_tabSauts.size()});
}

CFluxControle::stSorties CFluxControle::FermeConstruction() {
    const std::size_t nProfondeur = m_tabConstructions.size() - 1;
    stSorties sorties;
    for (std::size_t i = m_tabConstructions.back().nPremierSaut; i < m_tabSauts.size(); ++i) {
        const stSaut& saut = m_tabSauts[i];
        // A jump to an outer construct stays in the list for the closing of that one.
        if (saut.nCible != nProfondeur) continue;
        (saut.bContinue ? sorties.bContinue : sorties.bSortie) = true;
        if (saut.bNomme) sorties.sEtiquette = sNomEtiquette(nProfondeur) + u": ";
    }
    m_tabConstructions.pop_back();
    return sorties;
}

std::optional<CTString> CFluxControle::sSaute(ESaut eSaut) {
    const bool bContinue = eSaut == ESaut::Continuer;
    bool bNomme = false;
    for (std::size_t nCible = m_tabConstructions.size(); nCible-- > 0;) {
        const stConstruction& construction = m_tabConstructions[nCible];
        // A loop jump passes over SELONs, and SortirSelon passes over loops. A construct passed
        // over that catches jumps forces a label: Continuer in a SELON turned into a loop, itself
        // in the loop at index 0, gives continue _VXEtiquette0;
        if (construction.bEstBoucle == (eSaut == ESaut::SortirSelon)) {
            bNomme |= construction.bCaptureLesSauts;
            continue;
        }
        m_tabSauts.push_back({nCible, bContinue, bNomme});
        m_Chemin.bTermine = true;
        const CTStringView sMotCle = bContinue ? u"continue" : u"break";
        return bNomme ? Formate(u"{0} {1};", sMotCle, sNomEtiquette(nCible)) : Formate(u"{0};", sMotCle);
    }
    return std::nullopt;
}

void CFluxControle::Annule(const stMarque& marque) {
    m_Chemin = marque.Chemin;
    m_tabSauts.resize(marque.nSauts);
    m_nEchecs = marque.nEchecs;
}

}  // namespace vxjava

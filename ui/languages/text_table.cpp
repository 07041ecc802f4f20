#include "ui/languages/text_table.h"

#include <algorithm>

#include "hostapi/application.h"
#include "hostapi/project.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/services.h"
#include "hostapi/windows/tables.h"
#include "hostapi/windows/translation_tool.h"
#include "hostapi/windows/windows.h"
#include "ui/languages/text_rows.h"

namespace vxjava {
namespace {

using enum EProprieteElement;

constexpr CTStringView kMarqueLegende = u"";
constexpr CTStringView kMarqueLegendeRiche = u" ";
constexpr CTStringView kMarqueTexte = u"  ";

constexpr int kPremiereLegende = 1;
constexpr int kPremierTexte = 2;
constexpr int kLignesParLangue = 2;  // in a table without marks

bool bAvecMarques(CTStringView sTable) {
    constexpr int kColonnesAvecMarques = 2;  // the texts and the marks
    return nLitProprieteEntier(sTable, NombreColonnes) >= kColonnesAvecMarques;
}

CTString sColonneMarques(CTStringView sTable) {
    return sNomQualifie(sTable, u"COLMARQUES");
}

// In a table without marks.
int nLigneDuTexte(std::size_t nTexte) {
    return kLignesParLangue * (static_cast<int>(nTexte) + 1);
}

// The rows of one language, in a table with marks.
struct stBloc {
    int nLegende;
    bool bRiche;
    int nLignes = 0;  // under the caption

    bool operator==(const stBloc&) const = default;
};

std::vector<stBloc> LitBlocs(CTStringView sTable) {
    std::vector<stBloc> tabBlocs;
    for (int nLigne = 1, nFin = nLitProprieteEntier(sTable, NombreLignes); nLigne <= nFin; ++nLigne) {
        const CTString sMarque = LitValeurElementInd(sColonneMarques(sTable), nLigne);
        if (sMarque.size() < kMarqueTexte.size()) {
            tabBlocs.push_back({nLigne, !sMarque.empty()});
        } else if (!tabBlocs.empty()) {
            ++tabBlocs.back().nLignes;
        }
    }
    return tabBlocs;
}

// Those that the texts need.
std::vector<stBloc> CalculeBlocs(const std::vector<CTStringML>& tabTextes) {
    std::vector<stBloc> tabBlocs;
    int nLegende = kPremiereLegende;
    for (const CTStringML& texte : tabTextes) {
        const stCellulesTexte cellules = stCellulesTexte::Decoupe(texte.sTexte);
        tabBlocs.push_back({nLegende, cellules.bRiche, static_cast<int>(cellules.tabCellules.size())});
        nLegende += 1 + tabBlocs.back().nLignes;
    }
    return tabBlocs;
}

// The cells are edited as rich text, whatever the text is.
CTString sLitCelluleBrute(CTStringView sTable, int nLigne) {
    constexpr CTStringView kChampConversion = u"RTFChamp";
    const CTString sCellule = LitValeurElementInd(sColonneTextes(sTable), nLigne);
    if (sCellule.empty()) return {};
    if (!bElementExiste(kChampConversion)) return sTexteSansEnrichissement(sCellule);

    EcritPropriete(kChampConversion, JeuCaracteres, nLitProprieteEntierInd(sTable, nLigne, JeuCaracteres));
    EcritValeurElement(kChampConversion, sCellule);
    return sTexteSansEnrichissement(kChampConversion);
}

CTString sLitBloc(CTStringView sTable, const stBloc& bloc) {
    stCellulesTexte cellules{bloc.bRiche};
    for (int nLigne = bloc.nLegende + 1; nLigne <= bloc.nLegende + bloc.nLignes; ++nLigne) {
        cellules.tabCellules.push_back(bloc.bRiche ? LitValeurElementInd(sColonneTextes(sTable), nLigne)
                                                   : sLitCelluleBrute(sTable, nLigne));
    }
    return cellules.sAssemble();
}

void AjouteBloc(CTStringView sTable, CTStringView sLegende, CTStringView sTexte, int nJeuCaracteres) {
    // The table's own stripes would not follow blocks of uneven length: each row copies the first of its sort.
    const auto Ajoute = [&](CTStringView sCellule, CTStringView sMarque, int nModele) {
        const int nLigne = nAjouteLigneTable(sTable, {sCellule, sMarque});
        EcritProprieteInd(sTable, nLigne, JeuCaracteres, nJeuCaracteres);
        if (nLigne == nModele) return;
        const std::uint32_t nFond = nLitCouleurFondInd(sTable, nModele);
        EcritCouleurFondInd(sTable, nLigne, nFond);
        EcritCouleurFondInd(sColonneMarques(sTable), nLigne, nFond);
    };
    const stCellulesTexte cellules = stCellulesTexte::Decoupe(sTexte);
    Ajoute(sLegende, cellules.bRiche ? kMarqueLegendeRiche : kMarqueLegende, kPremiereLegende);
    for (const CTString& sCellule : cellules.tabCellules) Ajoute(sCellule, kMarqueTexte, kPremierTexte);
}

void AjouteTexteEntier(CTStringView sTable, CTStringView sLegende, CTStringView sTexte, int nJeuCaracteres) {
    nAjouteLigneTable(sTable, {sLegende});
    EcritProprieteInd(sTable, nAjouteLigneTable(sTable, {sTexte}), JeuCaracteres, nJeuCaracteres);
}

void AgranditTextes(CTStringView sTable, std::size_t nTextes) {
    if (nLitProprieteEntier(sTable, HauteurLigneVariable) == 0) return;
    const int nHauteur = nHauteurMinimaleTexte(nTextes, nLitProprieteEntierInd(sTable, kPremiereLegende, Hauteur),
                                               ServicesDialogues().TailleClient(nHandleFenetreCourante()).nHauteur);
    for (std::size_t n = 0; n < nTextes; ++n) {
        const int nLigne = nLigneDuTexte(n);
        if (nLitProprieteEntierInd(sTable, nLigne, Hauteur) < nHauteur) {
            EcritProprieteInd(sTable, nLigne, Hauteur, nHauteur);
        }
    }
}

}  // namespace

CTString sColonneTextes(CTStringView sTable) {
    return sNomQualifie(sTable, u"COLCHAINE");
}

int nJeuCaracteresLangue(std::uint32_t nLangue) {
    if (const IProjetHote* pProjet = pGetProjetCourant()) {
        for (const stInfoLangue& info : pProjet->InfosLangues()) {
            if (info.nLangue == static_cast<int>(nLangue)) return info.nAlphabet;
        }
    }
    return static_cast<int>(nCharsetLangue(nLangue));
}

CTableTexteMultilangue::CTableTexteMultilangue(const CListeLangue& langues, int nImageLegende)
    : m_Langues(langues), m_nImageLegende(nImageLegende) {
    for (const auto& langue : langues) m_tabTextes.push_back({langue.nLangue, {}});
}

void CTableTexteMultilangue::ChargeDepuis(const CTStringPL& texte) {
    m_Langues.Vide();
    m_tabTextes.clear();
    for (const CTStringML& entree : texte.tabEntrees()) {
        m_Langues.AjouteLangue(entree.nLangue);
        if (m_Langues.size() > m_tabTextes.size()) m_tabTextes.push_back(entree);  // the language is a known one
    }
}

void CTableTexteMultilangue::EnregistreDans(CTStringPL& texte) const {
    for (const CTStringML& entree : m_tabTextes) texte.AffecteTexteLangue(entree.nLangue, entree.sTexte);
    if (texte.nLangueCourante() == kLangueAucune && !m_tabTextes.empty()) {
        texte.ChoisitLangue(m_tabTextes.front().nLangue);
    }
}

CTString CTableTexteMultilangue::sTexte(std::uint32_t nLangue) const {
    return m_tabTextes.empty() ? CTString() : m_tabTextes[std::max(0, m_Langues.nCherche(nLangue))].sTexte;
}

void CTableTexteMultilangue::ModifieTexte(std::uint32_t nLangue, CTStringView sTexte) {
    if (const int nIndice = m_Langues.nCherche(nLangue); nIndice >= 0) m_tabTextes[nIndice].sTexte = sTexte;
}

void CTableTexteMultilangue::Remplit(CTStringView sTable) const {
    if (!bElementExiste(sColonneTextes(sTable))) return;
    EcritPropriete(sColonneTextes(sTable), TexteRiche, 1);
    VideTable(sTable);
    if (m_tabTextes.empty()) return;

    const IOutilTraduction* pOutil = ServicesDialogues().pGetOutilTraduction();
    const stStyleLegende style{nLitProprieteEntier(sColonneTextes(sTable), Largeur), m_nImageLegende,
                               pOutil && pOutil->bIconeDisponible()};
    const bool bMarques = bAvecMarques(sTable);
    for (const auto& langue : m_Langues) {
        const auto Ajoute = bMarques ? AjouteBloc : AjouteTexteEntier;
        Ajoute(sTable, sLegendeLangue(langue, style), sTexte(langue.nLangue), nJeuCaracteresLangue(langue.nLangue));
    }
    if (!bMarques) AgranditTextes(sTable, m_tabTextes.size());
    SelectionneLigneTable(sTable, kPremierTexte);
}

void CTableTexteMultilangue::Affiche(CTStringView sTable) const {
    const CTString sColonne = sColonneTextes(sTable);
    if (!bElementExiste(sColonne)) return;

    if (!bAvecMarques(sTable)) {
        if (nNombreEntrees(sTable) != std::ssize(m_tabTextes)) return Remplit(sTable);
        for (std::size_t n = 0; n < m_tabTextes.size(); ++n) {
            EcritValeurElementInd(sColonne, nLigneDuTexte(n), m_tabTextes[n].sTexte);
        }
        return;
    }

    const std::vector<stBloc> tabBlocs = CalculeBlocs(m_tabTextes);
    if (LitBlocs(sTable) != tabBlocs) return Remplit(sTable);
    for (std::size_t n = 0; n < m_tabTextes.size(); ++n) {
        const stCellulesTexte cellules = stCellulesTexte::Decoupe(m_tabTextes[n].sTexte);
        int nLigne = tabBlocs[n].nLegende;
        for (const CTString& sCellule : cellules.tabCellules) EcritValeurElementInd(sColonne, ++nLigne, sCellule);
    }
}

void CTableTexteMultilangue::Relit(CTStringView sTable) {
    if (!bElementExiste(sColonneTextes(sTable))) return;
    const bool bMarques = bAvecMarques(sTable);
    const std::vector<stBloc> tabBlocs = bMarques ? LitBlocs(sTable) : std::vector<stBloc>();
    const std::size_t nTextes = std::min<std::size_t>(m_tabTextes.size(), nNombreEntrees(sTable));
    for (std::size_t n = 0; n < nTextes; ++n) {
        m_tabTextes[n].sTexte =
            bMarques ? sLitBloc(sTable, tabBlocs[n]) : LitValeurElementInd(sColonneTextes(sTable), nLigneDuTexte(n));
    }
}

int CTableTexteMultilangue::nNombreEntrees(CTStringView sTable) {
    return bAvecMarques(sTable) ? static_cast<int>(LitBlocs(sTable).size())
                                : nNombreLignesTable(sTable) / kLignesParLangue;
}

bool CTableTexteMultilangue::bEstLegende(CTStringView sTable, int nLigne) {
    if (!bAvecMarques(sTable)) return nLigne % kLignesParLangue == kPremiereLegende;
    return std::ranges::count(LitBlocs(sTable), nLigne, &stBloc::nLegende) > 0;
}

std::uint32_t CTableTexteMultilangue::nLangueLigne(CTStringView sTable, int nLigne, const CListeLangue& langues) {
    std::ptrdiff_t nRang = nLigne;  // from 1; with no more rows than languages, there are no captions
    if (nNombreLignesTable(sTable) > std::ssize(langues)) {
        const auto bAvant = [&](const stBloc& bloc) { return bloc.nLegende <= nLigne; };
        nRang = bAvecMarques(sTable) ? std::ranges::count_if(LitBlocs(sTable), bAvant) : nLigne / kLignesParLangue;
    }
    return nRang >= 1 && nRang <= std::ssize(langues) ? langues[nRang - 1].nLangue : kLangueAucune;
}

}  // namespace vxjava

#include "translator/text/code_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "support/text/conversions.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

constexpr CTStringView kDebutCommentaire = u"// ";

std::size_t nTabulationsInitiales(CTStringView sTexte) {
    return std::min(sTexte.find_first_not_of(u'\t'), sTexte.size());
}

std::size_t nApres(CTStringView sTexte, CTStringView sFin, std::size_t nDepuis) {
    const std::size_t nFin = sTexte.find(sFin, nDepuis);
    return nFin == kIntrouvable ? sTexte.size() : nFin + sFin.size();
}

std::size_t nApresLigne(CTStringView sTexte, std::size_t nDepuis) {
    const std::size_t nFin = nChercheUnite(sTexte, u'\n', nDepuis);
    return nFin == kIntrouvable ? sTexte.size() : nFin + 1;
}

// The end of the comment that begins at i; i itself when none does.
std::size_t nSauteCommentaire(CTStringView sTexte, std::size_t i) {
    if (sTexte.substr(i).starts_with(u"//")) return nApresLigne(sTexte, i);
    if (sTexte.substr(i).starts_with(u"/*")) return nApres(sTexte, u"*/", i + 2);
    return i;
}

// The same for a comment, or a string or character literal.
std::size_t nSauteTexteLibre(CTStringView sTexte, std::size_t i) {
    const char16_t cOuvrant = sTexte[i];
    if (cOuvrant == u'/') return nSauteCommentaire(sTexte, i);
    if (cOuvrant != u'"' && cOuvrant != u'\'') return i;
    for (++i; i < sTexte.size() && sTexte[i] != cOuvrant; ++i) {
        if (sTexte[i] == u'\\') ++i;
    }
    return std::min(i + 1, sTexte.size());
}

bool bContinueIdentifiant(char16_t c) {
    return bEstChiffre(c) || bEstMajuscule(c) || bEstMinuscule(c) || c == u'_' || !bEstAscii(c);
}

bool bEstIdentifiantEntier(CTStringView sTexte, std::size_t nDebut, std::size_t nFin) {
    if (nDebut > 0 && (sTexte[nDebut - 1] == u'.' || bContinueIdentifiant(sTexte[nDebut - 1]))) return false;
    return nFin == sTexte.size() || !bContinueIdentifiant(sTexte[nFin]);
}

// The start of the line, when only blanks separate it from nPosition.
std::optional<std::size_t> nDebutDeLigne(CTStringView sTexte, std::size_t nPosition) {
    const CTStringView sAvant = sRogneFin(sTexte.substr(0, nPosition), u" \t");
    if (!sAvant.empty() && sAvant.back() != u'\n') return std::nullopt;
    return sAvant.size();
}

// The text searched may be a whole file, so the search leaps ahead by up to the length of what it seeks, after the last
// two units of the window that it looks at. Most pairs of units of a file occur nowhere in what is sought, and let the
// window pass them whole. Pairs share an entry of the table by a few bits of each unit, and then the shortest leap,
// which keeps the table small and never leaps over a match.
class CChercheurSauteur {
public:
    explicit CChercheurSauteur(CTStringView sCherche) : m_sCherche(sCherche) {
        m_tabSauts.fill(nSaut(sCherche.size() - 1));
        for (std::size_t i = 0; i + 2 <= sCherche.size(); ++i) {
            m_tabSauts[nCase(sCherche[i], sCherche[i + 1])] = nSaut(sCherche.size() - 2 - i);
        }
    }

    // The first index from nDepuis where the text holds what is sought, or kIntrouvable.
    std::size_t nCherche(CTStringView sTexte, std::size_t nDepuis) const {
        const std::size_t nLongueur = m_sCherche.size();
        if (nLongueur < 2) return sTexte.find(m_sCherche, nDepuis);
        for (std::size_t i = nDepuis; i + nLongueur <= sTexte.size();) {
            // The pair under the end of the window rules out nearly every window at once.
            const std::size_t nSautFenetre = m_tabSauts[nCase(sTexte[i + nLongueur - 2], sTexte[i + nLongueur - 1])];
            if (nSautFenetre == 0 && sTexte.substr(i, nLongueur) == m_sCherche) return i;
            i += std::max<std::size_t>(nSautFenetre, 1);
        }
        return kIntrouvable;
    }

private:
    static constexpr std::size_t kCases = 1024;     // a power of two
    static constexpr unsigned kDecalageAvant = 5U;  // the unit before the last gives the upper bits of the entry

    static std::size_t nCase(char16_t cAvant, char16_t cDernier) {
        return ((static_cast<std::size_t>(cAvant) << kDecalageAvant) ^ cDernier) & (kCases - 1);
    }
    // A leap fits in a byte: a shorter one than the pair allows is only slower.
    static std::uint8_t nSaut(std::size_t nUnites) {
        constexpr std::size_t kSautMax = std::numeric_limits<std::uint8_t>::max();
        return static_cast<std::uint8_t>(std::min(nUnites, kSautMax));
    }

    CTStringView m_sCherche;
    std::array<std::uint8_t, kCases> m_tabSauts{};
};

// All three come before the letters, which most of a text is made of. A lambda, so that the search takes it inline.
constexpr auto bOuvreTexteLibre = [](char16_t c) { return c <= u'/' && (c == u'/' || c == u'"' || c == u'\''); };

// The first occurrence outside comments and literals, from an index that is itself outside them. The occurrences are
// found by leaps, and only the code in front of one is read unit by unit, for what would open a comment or a literal.
std::size_t nChercheDansLeCode(CTStringView sTexte, const CChercheurSauteur& chercheur, std::size_t i) {
    for (std::size_t nTrouve = chercheur.nCherche(sTexte, i); nTrouve != kIntrouvable;) {
        const auto itOuvrant = std::find_if(sTexte.begin() + i, sTexte.begin() + nTrouve, bOuvreTexteLibre);
        if (itOuvrant == sTexte.begin() + nTrouve) return nTrouve;
        const std::size_t nOuvrant = itOuvrant - sTexte.begin();
        i = std::max(nSauteTexteLibre(sTexte, nOuvrant), nOuvrant + 1);
        if (i > nTrouve) nTrouve = chercheur.nCherche(sTexte, i);
    }
    return kIntrouvable;
}

}  // namespace

CTexteCode::CArgumentCommentaire::CArgumentCommentaire(CTStringView sTexte) : m_sTexte(sTexte) {
    if (!bEstSurEnCommentaire(sTexte)) m_sCopie = sTexteCommentaire(sTexte);
}

void CTexteCode::Vide() {
    m_sTexte.clear();
    m_nNiveau = 0;
}

void CTexteCode::Ligne() {
    m_sTexte.append(kFinLigne);
    AjouteIndentation();
}

void CTexteCode::Ligne(CVueTexte sTexte) {
    m_sTexte.append(sTexte);
    Ligne();
}

void CTexteCode::LigneCommentaire(CTStringView sTexte) {
    m_sTexte.append(kDebutCommentaire).append(CArgumentCommentaire(sTexte));
    Ligne();
}

void CTexteCode::LignesVides(int nLignes) {
    while (nLignes-- > 0) Ligne();
}

void CTexteCode::Bloc(CTStringView sEntete, std::initializer_list<CTStringView> tabLignes) {
    Ligne(sEntete);
    OuvreBloc();
    for (const CTStringView sLigne : tabLignes) Ligne(sLigne);
    FermeBloc();
}

void CTexteCode::OuvreBloc(CVueTexte sOuverture) {
    Indente();
    Ligne(sOuverture);
}

void CTexteCode::FermeBloc(CVueTexte sFermeture) {
    Desindente();
    Ligne(sFermeture);
}

void CTexteCode::Desindente() {
    if (!m_bIndentation) return;
    if (m_nNiveau <= 0) {
        m_nNiveau = 0;
        DecaleIndentation(1);
    }
    --m_nNiveau;
    SupprimeTabulationsFinales(1);
}

void CTexteCode::DecaleIndentation(int nNiveaux) {
    if (!m_bIndentation) return;
    CTexteCode decale(m_bIndentation);
    decale.m_nNiveau = nNiveaux;
    decale.AjouteIndentation();
    // A text whose last line is open gets its line end.
    decale.AjouteBlocIndente(*this, false);
    m_sTexte = std::move(decale.m_sTexte);
    m_nNiveau += nNiveaux;
}

void CTexteCode::AjouteIndentation() {
    if (m_bIndentation && m_nNiveau > 0) m_sTexte.append(m_nNiveau, u'\t');
}

void CTexteCode::SupprimeTabulationsFinales(int nNombre) {
    for (; nNombre > 0 && m_sTexte.ends_with(u'\t'); --nNombre) m_sTexte.pop_back();
}

void CTexteCode::AjouteBlocIndente(const CTexteCode& bloc, bool bAjusteTabulations, bool bFinLigne) {
    if (!m_bIndentation) return AjouteTexteCode(bloc, bFinLigne);

    const int nRetrait = bAjusteTabulations ? static_cast<int>(nTabulationsInitiales(bloc.m_sTexte)) : 0;
    if (nRetrait > 0 && nRetrait >= m_nNiveau) {
        // TABs that reach the level place the block themselves: it goes in as it stands, its line end still at the
        // depth where it began, and the text goes on at the block's own level.
        if (nRetrait > m_nNiveau) DecaleIndentation(nRetrait - m_nNiveau);
        SupprimeTabulationsFinales(m_nNiveau);
        m_sTexte += bloc.m_sTexte;
        if (bFinLigne) Ligne();
        m_nNiveau = bloc.m_nNiveau;
        return;
    }
    const bool bFermeUnBloc = bloc.m_sTexte.starts_with(u'}');
    const int nNiveauxRendus = bFermeUnBloc ? std::min(m_nNiveau, 1) : nRetrait;
    m_nNiveau -= nNiveauxRendus;
    // A closing brace takes back the TAB that the last line end wrote, even at level 0.
    SupprimeTabulationsFinales(bFermeUnBloc ? 1 : nNiveauxRendus);

    const bool bLigneOuverte = !bloc.bEstVide() && !bloc.m_sTexte.ends_with(kFinLigne);
    // A block that begins with TABs, or one at level 0, gets its line end even when it ends with one.
    const bool bTermineLaLigne = bFinLigne && (bLigneOuverte || m_nNiveau == 0 || nRetrait > 0);
    AjouteLignes(bloc.m_sTexte);
    // At level 0 the block went in as it stands, and the text goes on at level 0.
    if (bLigneOuverte && m_nNiveau > 0) m_nNiveau += bloc.m_nNiveau;
    if (bTermineLaLigne) Ligne();
}

void CTexteCode::AjouteLignes(CTStringView sLignes) {
    if (m_nNiveau > 0) {
        for (std::size_t nFin; (nFin = sLignes.find(u'\n')) != kIntrouvable; sLignes.remove_prefix(nFin + 1)) {
            m_sTexte += sLignes.substr(0, nFin + 1);
            AjouteIndentation();
        }
    }
    m_sTexte += sLignes;
}

void CTexteCode::AjouteTexteCode(const CTexteCode& texte, bool bFinLigne) {
    m_sTexte += texte.m_sTexte;
    if (bFinLigne) Ligne();
}

void CTexteCode::AjouteTexteCode(CTexteCode&& texte) {
    if (m_sTexte.empty()) {
        m_sTexte = std::move(texte.m_sTexte);
    } else {
        m_sTexte += texte.m_sTexte;
    }
}

void CTexteCode::InsereAuDebut(const CTexteCode& texte) {
    m_sTexte.insert(0, texte.m_sTexte);
}

void CTexteCode::InsereBlocALaPosition(std::size_t nPosition, const CTexteCode& bloc) {
    const int nNiveau = m_nNiveau;
    InsereBloc(std::min(nPosition, m_sTexte.size()), bloc, true);
    m_nNiveau = nNiveau;
}

CTString CTexteCode::sCoupe(std::size_t nCoupure, bool bAvant) {
    CTString sSuite = m_sTexte.substr(nCoupure);
    if (m_bIndentation) {
        // The level of the line that the cut opens: a closing brace still belongs inside its block.
        const std::size_t nTabulations = nTabulationsInitiales(sSuite);
        const bool bFermante = nTabulations < sSuite.size() && sSuite[nTabulations] == u'}';
        m_nNiveau = bAvant && nCoupure == 0 ? 0 : static_cast<int>(nTabulations) + (bFermante ? 1 : 0);
    }
    Tronque(nCoupure);
    AjouteIndentation();
    return sSuite;
}

void CTexteCode::InsereBloc(std::size_t nCoupure, const CTexteCode& bloc, bool bAvant) {
    CTexteCode suite(m_bIndentation);
    suite.m_sTexte = sCoupe(nCoupure, bAvant);
    AjouteBlocIndente(bloc, true, false);
    // The rest takes the level at which the block left off.
    AjouteBlocIndente(suite, true, false);
}

std::optional<std::size_t> CTexteCode::nChercheLigneMarqueur(CTStringView sMarqueur, bool bDerniere) const {
    const CTString sLigne = Concatene(sMarqueur, kFinLigne);
    const CChercheurSauteur chercheur(sLigne);
    std::optional<std::size_t> nTrouvee;
    for (std::size_t i = chercheur.nCherche(m_sTexte, 0); i != kIntrouvable; i = chercheur.nCherche(m_sTexte, i + 1)) {
        if (!nDebutDeLigne(m_sTexte, i)) continue;
        nTrouvee = i;
        if (!bDerniere) break;
    }
    return nTrouvee;
}

bool CTexteCode::bInsereBlocAuMarqueur(CTStringView sMarqueur, const CTexteCode& bloc, bool bAvant) {
    const auto nMarqueur = nChercheLigneMarqueur(sMarqueur, bAvant);
    if (nMarqueur) InsereBloc(bAvant ? *nMarqueur : nApres(m_sTexte, kFinLigne, *nMarqueur), bloc, bAvant);
    return nMarqueur.has_value();
}

bool CTexteCode::bInsereLigneApresMarqueur(CTStringView sMarqueur, CTStringView sLigne) {
    const auto nMarqueur = nChercheLigneMarqueur(sMarqueur);
    if (!nMarqueur) return false;
    const int nNiveau = m_nNiveau;
    const CTString sSuite = sCoupe(nApres(m_sTexte, kFinLigne, *nMarqueur), false);
    Ligne(sLigne);
    if (sSuite.starts_with(u'}')) SupprimeTabulationsFinales(1);
    // The rest keeps its own TABs, after those of the new line's end.
    m_sTexte += sSuite;
    m_nNiveau = nNiveau;
    return true;
}

void CTexteCode::Tronque(std::size_t nPosition) {
    if (nPosition < m_sTexte.size()) m_sTexte.resize(nPosition);
}

void CTexteCode::SupprimePlage(std::size_t nDebut, std::size_t nFin) {
    if (nDebut < std::min(nFin, m_sTexte.size())) m_sTexte.erase(nDebut, nFin - nDebut);
}

void CTexteCode::SupprimeDerniereLigne() {
    Tronque(m_sTexte.rfind(kFinLigne));
}

std::optional<std::size_t> CTexteCode::nChercheTexte(CTStringView sCherche, std::size_t nDepuis) const {
    if (sCherche.empty()) return std::nullopt;
    const std::size_t i = nChercheDansLeCode(m_sTexte, CChercheurSauteur(sCherche), nDepuis);
    return i == kIntrouvable ? std::nullopt : std::optional(i);
}

bool CTexteCode::bRemplaceOccurrences(CTStringView sCherche, CTStringView sRemplace, bool bMotEntier) {
    if (sCherche.empty()) return false;
    const CChercheurSauteur chercheur(sCherche);
    CTString sResultat;
    std::size_t nCopie = 0;
    for (std::size_t i = nChercheDansLeCode(m_sTexte, chercheur, 0); i != kIntrouvable;
         i = nChercheDansLeCode(m_sTexte, chercheur, i + sCherche.size())) {
        if (bMotEntier && !bEstIdentifiantEntier(m_sTexte, i, i + sCherche.size())) continue;
        // Given room at once for a text about as long as this one.
        if (nCopie == 0) sResultat.reserve(m_sTexte.size() + sRemplace.size());
        sResultat.append(m_sTexte, nCopie, i - nCopie).append(sRemplace);
        nCopie = i + sCherche.size();
    }
    if (nCopie == 0) return false;
    m_sTexte = std::move(sResultat.append(m_sTexte, nCopie));
    return true;
}

bool CTexteCode::bContientCode(CTStringView sPrefixeIgnore, std::size_t nDebut, std::size_t nFin) const {
    constexpr CTStringView kSansCode = u" \t\r\n{};";
    const CTStringView sTexte = m_sTexte;
    for (std::size_t i = 0; (i = sTexte.find_first_not_of(kSansCode, i)) != kIntrouvable && i <= nFin;) {
        if (const std::size_t nSuite = nSauteCommentaire(sTexte, i); nSuite > i) {
            i = nSuite;
        } else if (!sPrefixeIgnore.empty() && sTexte.substr(i).starts_with(sPrefixeIgnore)) {
            i = nApresLigne(sTexte, i);
        } else if (i >= nDebut) {
            return true;
        } else {
            i = std::max(nSauteTexteLibre(sTexte, i), i + 1);
        }
    }
    return false;
}

bool CTexteCode::bDerniereLigneContientCode() const {
    const std::size_t nFinLigne = m_sTexte.rfind(kFinLigne);
    return bContientCode({}, nFinLigne == kIntrouvable ? 0 : nFinLigne + kFinLigne.size());
}

std::optional<std::size_t> CTexteCode::nChercheDernierOperande() const {
    constexpr CTStringView kSeparateurs = u"\t\n\r!%*+,-/;<=>^~";
    if (m_sTexte.size() < 2) return std::nullopt;

    // Literals can only be told apart from the front, so this keeps the start of the operand at each open bracket.
    std::vector<std::size_t> tabDebuts{0};
    for (std::size_t i = 0; i < m_sTexte.size(); i = std::max(nSauteTexteLibre(m_sTexte, i), i + 1)) {
        const char16_t c = m_sTexte[i];
        if (c == u'(') {
            tabDebuts.push_back(i + 1);
        } else if (c == u')') {
            if (tabDebuts.size() > 1) tabDebuts.pop_back();
        } else if (i > 0 && kSeparateurs.find(c) != kIntrouvable) {
            tabDebuts.back() = std::max(nSauteCommentaire(m_sTexte, i), i + 1);
        }
    }
    return tabDebuts.back();
}

bool CTexteCode::bConvertitDernierOperande(CTStringView sType) {
    const auto nDebut = nChercheDernierOperande();
    if (nDebut) m_sTexte.insert(*nDebut, Formate(u"(({0})", sType)).push_back(u')');
    return nDebut.has_value();
}

void CTexteCode::CommenteTexte() {
    m_sTexte = Concatene(kDebutCommentaire, sRemplace(m_sTexte, u"\n", Concatene(u"\n", kDebutCommentaire)));
    m_nNiveau = 0;
}

}  // namespace vxjava

/*
 * Remembers what was decided about paths and turns a path into the place to use for it. The tables
 * share one form of key, made by sCle, so a value is found again however its dots were written.
 * bNoteDedans and nAdmet fill them, and Lieu looks for the nearest decided folder at or above a
 * path before it falls back on the root's own rule.
 */
#include "support/files/places.h"

#include "platform/file_system.h"
#include "support/files/path.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

// The entry of a decided place that holds a path: its own, or the nearest folder above it; and what lies below it.
template <class Table>
auto Englobant(const Table& table, const std::string& sCle, std::string& sSous) {
    // Climbs one whole name at a time, so "/p/ab" never falls under "/p/a". With an entry for
    // "/p/a", the key "/p/a/b/c" leaves "b/c" in sSous.
    for (std::string sDossier = sCle;;) {
        if (const auto entree = table.find(sDossier); entree != table.end()) {
            sSous = sDossier.size() < sCle.size() ? sCle.substr(sDossier.size() + (sDossier.ends_with('/') ? 0 : 1))
                                                  : std::string();
            return entree;
        }
        const std::size_t nSeparateur = sDossier.rfind('/');
        if (nSeparateur == std::string::npos || nSeparateur == 0) return table.end();
        sDossier.resize(nSeparateur);
    }
}

}  // namespace

CTString sCheminReel(CTStringView sChemin, CTStringView sDepuis) {
    if (sChemin.empty()) return {};
    const CTString sComplet =
        bEstCheminRelatif(sChemin) && !sDepuis.empty() ? sJointChemin(sDepuis, sChemin) : CTString(sChemin);
    // The joined text is not tidied by sCheminComplet, so the system itself resolves any "..",
    // after the links before it.
    const std::string sNatif = sCheminNatif(sComplet);
    std::string sReel;
    return !sNatif.empty() && systeme::nCheminReel(sNatif, sReel) == 0 ? sDepuisUtf8(sReel) : CTString();
}

// A relative path starts from the project's folder.
std::string CLieuxDecides::sCle(CTStringView sChemin) const {
    if (sChemin.empty()) return {};
    const bool bDuProjet = bEstCheminRelatif(sChemin) && !m_Racine.sChemin().empty();
    return sCheminNatif(sCheminComplet(bDuProjet ? sJointChemin(m_Racine.sChemin(), sChemin) : CTString(sChemin)));
}

void CLieuxDecides::Oublie() {
    m_Dedans.clear();
    m_Admis.clear();
    m_Refuses.clear();
}

bool CLieuxDecides::bNoteDedans(CTStringView sChemin) {
    std::optional<std::string> noms = m_Racine.Dedans(sChemin);
    if (!noms) return false;
    // What is kept is where the path led at this moment: "lnk/f" with lnk leading to "d" is stored
    // as "d/f", and Lieu no longer follows lnk for it.
    m_Dedans[sCle(sChemin)] = std::move(*noms);
    return true;
}

int CLieuxDecides::nAdmet(CTStringView sChemin, bool bEcrit, bool bSinonSonChemin, const FnCommeDecide& bCommeDecide) {
    std::string sCleChemin = sCle(sChemin);
    // What stands at a file to write now is replaced: its folder is what is admitted.
    stEtatFichier etat;
    const std::size_t nSeparateur = sCleChemin.rfind('/');
    // "/out/f.txt" is admitted as "/out", and Lieu later finds "f.txt" below that entry. A file
    // directly under "/" is admitted by itself, and so is a folder that already exists.
    const bool bParSonDossier = bEcrit && nSeparateur != std::string::npos && nSeparateur > 0 &&
                                (systeme::nLitEtatSansSuivre(sCleChemin, etat) != 0 || !etat.bRepertoire);
    const std::string sNom = bParSonDossier ? sCleChemin.substr(nSeparateur + 1) : std::string();
    if (bParSonDossier) sCleChemin.resize(nSeparateur);
    auto admis = std::make_unique<CLieuAdmis>();
    int nCode = admis->nAdmet(sDepuisUtf8(sCleChemin), bEcrit);
    if (nCode == 0 && bCommeDecide &&
        !bCommeDecide(*admis, bParSonDossier ? admis->sReel() + '/' + sNom : admis->sReel())) {
        nCode = kErreurHorsRacine;
    }
    if (nCode != 0) {
        if (!bSinonSonChemin) m_Refuses.insert(sCleChemin);
        return nCode;
    }
    // Stored only once opening and check have passed. An earlier entry with this key is destroyed,
    // together with what it held open.
    m_Admis[sCleChemin] = std::move(admis);
    return 0;
}

stLieu CLieuxDecides::Lieu(CTStringView sChemin) const {
    const std::string sCleChemin = sCle(sChemin);
    std::string sSousAdmis, sSousDedans;
    // Both entries found are at or above the same path, so the longer key is the nearer one. With
    // equal keys the decision inside the project wins.
    const auto admis = Englobant(m_Admis, sCleChemin, sSousAdmis);
    const auto dedans = Englobant(m_Dedans, sCleChemin, sSousDedans);
    // The nearest decision holds.
    const bool bAdmis =
        admis != m_Admis.end() && (dedans == m_Dedans.end() || admis->first.size() > dedans->first.size());
    if (bAdmis) return {*admis->second, sChemin, sSousAdmis};
    if (dedans != m_Dedans.end()) {
        std::string sNoms = dedans->second;
        // Names "x" noted for "/p/a" make "x/b" of "/p/a/b". Empty names mean the root itself,
        // where a leading "/" must not appear.
        if (!sSousDedans.empty()) sNoms = sNoms.empty() ? sSousDedans : sNoms + '/' + sSousDedans;
        return {m_Racine, sChemin, std::move(sNoms)};
    }
    // What could not be admitted is reached through the root, which refuses it.
    if (m_Refuses.contains(sCleChemin) || m_Racine.Noms(sChemin)) return {m_Racine, sChemin};
    return stLieu::HorsProjet(sChemin);
}

}  // namespace vxjava

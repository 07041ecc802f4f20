/*
 * Cuts, joins, resolves and compares paths as texts; bMemeFichier alone also reads the state of
 * files. DecoupeChemin splits a path into four parts, from which the short getters take what they
 * return, while CSegments turns a path into a root and a list of names with the dots resolved.
 * nLongueurRacine tells both where the root stops, so cutting and resolving agree on it.
 * sCheminComplet, bMemeFichier and bCheminRelatif rest on CSegments; bCheminAbsolu climbs folder
 * by folder with sDossierParent instead.
 */
#include "support/files/path.h"

#include <algorithm>

#include "platform/file_system.h"
#include "support/files/file_operations.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kSeparateurs = u"\\/";

// "C:\a" gives 2 and "\\srv\d\f" gives 7, the length of "\\srv\d". A server with no separator
// after it, as in "\\srv", is no root and gives 0.
size_t nLongueurRacine(CTStringView sChemin) {
    if (sChemin.size() >= 2 && sChemin[1] == u':') return 2;
    if (!sChemin.starts_with(u"\\\\") && !sChemin.starts_with(u"//")) return 0;
    const size_t nFinServeur = sChemin.find_first_of(kSeparateurs, 2);
    if (nFinServeur == kIntrouvable) return 0;
    return std::min(sChemin.find_first_of(kSeparateurs, nFinServeur + 1), sChemin.size());
}

// A path as its root and its names, without "." and with ".." only in front.
class CSegments {
public:
    explicit CSegments(CTStringView sChemin) {
        const size_t nRacine = nLongueurRacine(sChemin);
        m_sRacine = sCheminSysteme(sChemin.substr(0, nRacine));
        m_bAbsolu = nRacine > 0 || (!sChemin.empty() && bEstSeparateur(sChemin.front()));
        m_nFinRacine = nRacine;
        // Doubled and final separators give empty names, which Descend drops. The last round has
        // nFin equal to the size, so nDebut passes it and the loop ends, also for an empty path.
        for (size_t nDebut = nRacine; nDebut <= sChemin.size();) {
            const size_t nFin = std::min(sChemin.find_first_of(kSeparateurs, nDebut), sChemin.size());
            Descend(sChemin.substr(nDebut, nFin - nDebut), nFin);
            nDebut = nFin + 1;
        }
    }

    const std::vector<CTString>& tabNoms() const { return m_tabNoms; }
    // Where the first names end in the text that was given.
    size_t nFinDesNoms(size_t nNoms) const { return nNoms == 0 ? m_nFinRacine : m_tabFins[nNoms - 1]; }
    CTString sTexte() const { return Concatene(m_sRacine, m_bAbsolu ? u"/" : u"", sJoint(m_tabNoms, u"/")); }

    // How many leading names two paths share; nothing when they do not start from the same place.
    std::optional<size_t> NomsCommuns(const CSegments& autre) const {
        // Past this test the two roots are both empty or both present, so the rule on case that
        // bMemeNom draws from this object's root suits the other path too.
        if (m_bAbsolu != autre.m_bAbsolu || !bMemeNom(m_sRacine, autre.m_sRacine)) return std::nullopt;
        const auto bMeme = [&](const CTString& a, const CTString& b) { return bMemeNom(a, b); };
        return std::ranges::mismatch(m_tabNoms, autre.m_tabNoms, bMeme).in1 - m_tabNoms.begin();
    }

private:
    // A ".." takes back the name before it, is dropped at the root of an absolute path, and is
    // kept where a relative path has nothing left to take back: "a/../../b" ends as "..", "b", and
    // "/../b" as "b".
    void Descend(CTStringView sNom, size_t nFin) {
        if (sNom.empty() || sNom == u".") return;
        if (sNom == u".." && !m_tabNoms.empty() && m_tabNoms.back() != u"..") {
            m_tabNoms.pop_back();
            m_tabFins.pop_back();
            return;
        }
        if (sNom == u".." && m_bAbsolu) return;
        m_tabNoms.emplace_back(sNom);
        m_tabFins.push_back(nFin);
    }

    bool bMemeNom(CTStringView a, CTStringView b) const {
        return m_sRacine.empty() ? a == b : sMajuscules(a) == sMajuscules(b);
    }

    CTString m_sRacine;
    bool m_bAbsolu;
    size_t m_nFinRacine;
    std::vector<CTString> m_tabNoms;
    // Parallel to m_tabNoms, so both are pushed and popped together. Each entry is the offset just
    // after that name in the given text, skipped parts included: "C:\a\.\b" gives 4 and 8.
    std::vector<size_t> m_tabFins;
};

// The root is its own parent.
CTString sDossierParent(CTStringView sDossier) {
    // The final separator has to go first, or sDossierDe would give the same folder back:
    // "C:\a\b\" becomes "C:\a\b", then "C:\a\".
    const CTStringView sSansFin = sRogneFin(sDossier, kSeparateurs);
    return sSansFin.empty() ? CTString(sDossier) : sDossierDe(sSansFin);
}

// A path of exactly kLongueurMaxChemin characters still fits. On false the destination keeps its
// old value.
bool bAffecteSiTient(CTString& sDestination, CTString sChemin) {
    if (sChemin.size() > kLongueurMaxChemin) return false;
    sDestination = std::move(sChemin);
    return true;
}

}  // namespace

// The root and the folder are taken off before the dot is looked for, so a dot in a folder's name
// never starts an extension. "C:\d.x\f.tar.gz" gives "C:", "\d.x\", "f.tar" and ".gz"; ".rc" has
// an empty name and the extension ".rc". The four parts joined in order give the path again.
stPartiesChemin DecoupeChemin(CTStringView sChemin) {
    const CTStringView sRacine = sChemin.substr(0, nLongueurRacine(sChemin));
    sChemin.remove_prefix(sRacine.size());
    const size_t nSeparateur = sChemin.find_last_of(kSeparateurs);
    const CTStringView sDossier = sChemin.substr(0, nSeparateur == kIntrouvable ? 0 : nSeparateur + 1);
    sChemin.remove_prefix(sDossier.size());
    const CTStringView sNom = sChemin.substr(0, sChemin.rfind(u'.'));
    return {CTString(sRacine), CTString(sDossier), CTString(sNom), CTString(sChemin.substr(sNom.size()))};
}

CTString sDossierDe(CTStringView sChemin) {
    const stPartiesChemin parties = DecoupeChemin(sChemin);
    return parties.sRacine + parties.sDossier;
}

CTString sFichierDe(CTStringView sChemin) {
    const stPartiesChemin parties = DecoupeChemin(sChemin);
    return parties.sNom + parties.sExtension;
}

CTString sNomDe(CTStringView sChemin) {
    return DecoupeChemin(sChemin).sNom;
}

CTString sExtensionDe(CTStringView sChemin) {
    return DecoupeChemin(sChemin).sExtension;
}

CTString ConstruitChemin(CTStringView sDossier, CTStringView sNom, CTStringView sExtension) {
    const bool bSeparateurManquant = !sDossier.empty() && !bEstSeparateur(sDossier.back());
    const bool bPointManquant = !sExtension.empty() && !sExtension.starts_with(u'.');
    return Concatene(sDossier, bSeparateurManquant ? u"\\" : u"", sNom, bPointManquant ? u"." : u"", sExtension);
}

CTString sJointChemin(CTStringView sDossier, CTStringView sSuite) {
    if (sDossier.empty()) return CTString(sSuite);
    const CTString sChemin = ConstruitChemin(sDossier, sRogneDebut(sSuite, kSeparateurs));
    const size_t nPremier = sDossier.find_first_of(kSeparateurs);
    // The first separator in the folder decides for the whole result. Without one, "C:" still has
    // a root and takes backslashes, while "dir" goes through sCheminSysteme.
    const bool bAntislashs = nPremier == kIntrouvable ? nLongueurRacine(sDossier) > 0 : sDossier[nPremier] == u'\\';
    return bAntislashs ? sAvecAntislashs(sChemin) : sCheminSysteme(sChemin);
}

void AjouteAntislash(CTString& sChemin) {
    if (!sChemin.empty() && sChemin.back() != u'\\') sChemin += u'\\';
}

void SupprimeSeparateursFin(CTString& sChemin) {
    sChemin.resize(sRogneFin(sChemin, kSeparateurs).size());
}

CTString sCheminSysteme(CTStringView sChemin) {
    return sDepuisUtf8(sCheminNatif(sChemin));
}

CTString sAvecAntislashs(CTStringView sChemin) {
    return sRemplace(sChemin, u"/", u"\\");
}

// Narrower than nLongueurRacine: "//server/share" has a root there but is no UNC path here.
bool bEstCheminUNC(CTStringView sChemin) {
    return sChemin.starts_with(u"\\\\") && sChemin.find(u'\\', 2) != kIntrouvable;
}

bool bEstCheminRelatif(CTStringView sChemin) {
    if (sChemin.empty()) return true;
    const bool bLecteur =
        sChemin.size() >= 2 && sChemin[1] == u':' && (bEstMajuscule(sChemin[0]) || bEstMinuscule(sChemin[0]));
    // "C:a" counts as not relative although no separator follows the drive, and so does a text
    // that ends with ":".
    return !bLecteur && !bEstSeparateur(sChemin.front()) && sChemin.back() != u':';
}

CTString sCheminComplet(CTStringView sChemin) {
    CTString sCourant;
    // An empty path is relative and so gives the current folder. When that folder cannot be read,
    // the path is only tidied below and may stay relative.
    if (bEstCheminRelatif(sChemin) && bRepertoireCourant(sCourant))
        return CSegments(sJointChemin(sCourant, sChemin)).sTexte();
    return CSegments(sChemin).sTexte();
}

bool bMemeFichier(CTStringView sChemin1, CTStringView sChemin2) {
    if (sChemin1.empty() || sChemin2.empty()) return false;
    stEtatFichier etat1, etat2;
    if (systeme::nLitEtat(sCheminNatif(sChemin1), etat1) == 0 &&
        systeme::nLitEtat(sCheminNatif(sChemin2), etat2) == 0) {
        return etat1.identite == etat2.identite;
    }
    const CSegments a(sCheminComplet(sChemin1)), b(sCheminComplet(sChemin2));
    // The sizes must match as well: "/a" shares its one name with "/a/b" without being the same
    // path. Different roots give no count, which equals no size.
    return a.tabNoms().size() == b.tabNoms().size() && a.NomsCommuns(b) == a.tabNoms().size();
}

bool bCheminRelatif(CTStringView sBase, CTStringView sChemin, CTString& sRelatif) {
    if (sBase.empty()) {
        sRelatif = sChemin;
        return true;
    }
    // From "C:\a\b" to "C:\a\c\f.txt" one name is shared, so one "..\" stands for "b" and the text
    // after offset 4 follows: "..\c\f.txt". When the whole base is shared, ".\" marks the result
    // as relative, which bCheminAbsolu needs to see.
    const CSegments base(sBase), chemin(sChemin);
    const std::optional<size_t> nCommuns = base.NomsCommuns(chemin);
    if (!nCommuns || bEstCheminRelatif(sChemin)) return false;

    CTString sResultat = *nCommuns == base.tabNoms().size() ? u".\\" : u"";
    for (size_t i = *nCommuns; i < base.tabNoms().size(); ++i) sResultat += u"..\\";
    // The rest as the caller wrote it.
    sResultat += sRogneDebut(sMilieu(sChemin, chemin.nFinDesNoms(*nCommuns)), kSeparateurs);
    return bAffecteSiTient(sRelatif, std::move(sResultat));
}

bool bCheminAbsolu(CTStringView sBase, CTStringView sRelatif, CTString& sAbsolu) {
    if (sRelatif == u"." || !sRelatif.starts_with(u'.')) {
        sAbsolu = CTString(sRelatif == u"." ? sBase : sRelatif);
        return true;
    }
    // Removes one leading "." or ".." with its separator, but only as a whole name, so ".rc" stays
    // intact. With the base "C:\a\b", "..\..\f" climbs to "C:\a\", then to "C:\", and gives
    // "C:\f".
    const auto bRetire = [&](CTStringView sPoints) {
        if (!sRelatif.starts_with(sPoints) || (sRelatif != sPoints && !bEstSeparateur(sRelatif[sPoints.size()])))
            return false;
        sRelatif = sMilieu(sRelatif, sPoints.size() + 1);
        return true;
    };
    CTString sDossier(sBase);
    bRetire(u".");
    while (bRetire(u"..")) sDossier = sDossierParent(sDossier);
    return bAffecteSiTient(sAbsolu, sJointChemin(sDossier, sRelatif));
}

}  // namespace vxjava

#include "translator/expressions/literals.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

#include "platform/code_pages.h"
#include "support/text/conversions.h"
#include "support/text/format.h"
#include "support/values/any.h"

namespace vxjava {

namespace {

constexpr CTStringView kChiffres = u"0123456789";

// Takes the digits off the front of a text.
CTStringView sPrendChiffres(CTStringView& sTexte) {
    const CTStringView sChiffres = sTexte.substr(0, sTexte.find_first_not_of(kChiffres));
    sTexte.remove_prefix(sChiffres.size());
    return sChiffres;
}

// Takes one of the given characters off the front of a text; 0 when it starts with none of them.
char16_t cPrend(CTStringView& sTexte, CTStringView sCaracteres) {
    if (sTexte.empty() || sCaracteres.find(sTexte.front()) == kIntrouvable) return 0;
    const char16_t c = sTexte.front();
    sTexte.remove_prefix(1);
    return c;
}

// The number with which a text begins, held to the range of the type.
template <class Entier>
Entier nNombreEnTete(CTStringView sTexte) {
    using Limites = std::numeric_limits<Entier>;
    sTexte = sRogneDebut(sTexte, kBlancsDevantNombre);
    const bool bNegatif = cPrend(sTexte, u"+-") == u'-';
    const CTStringView sChiffres = sPrendChiffres(sTexte);
    if (sChiffres.empty()) return 0;
    const std::optional<int64_t> n = LitEntier(sChiffres);
    if (!n) return bNegatif ? Limites::min() : Limites::max();
    return static_cast<Entier>(std::clamp<int64_t>(bNegatif ? -*n : *n, Limites::min(), Limites::max()));
}

// Whether a text is a number as sDecimal writes it, of few enough digits to fit in an int.
bool bEstEntierCanonique(CTStringView sTexte) {
    constexpr size_t kChiffresSurs = 9;
    const bool bNegatif = !sTexte.empty() && sTexte.front() == u'-';
    if (bNegatif) sTexte.remove_prefix(1);
    if (sTexte.empty() || sTexte.size() > kChiffresSurs) return false;
    if (sTexte.front() == u'0') return sTexte.size() == 1 && !bNegatif;
    return sTexte.find_first_not_of(kChiffres) == kIntrouvable;
}

bool bTientDansUnInt(int64_t n) {
    return n == static_cast<int32_t>(n);
}

// javac refuses a string constant of more bytes than this in the modified UTF-8 of the class file, and one of more
// UTF-16 units than the other, whatever its bytes.
constexpr std::size_t kOctetsMaxConstante = 65535;
constexpr std::size_t kUnitesMaxConstante = 65534;
// A unit takes at most three of those bytes, so a text this short always fits.
constexpr std::size_t kUnitesToujoursAdmises = kOctetsMaxConstante / 3;
static_assert(kUnitesToujoursAdmises <= kUnitesMaxConstante);
// javac walks a chain of calls by recursion, and its stack gives out after some 1,000 links; a method holds 64 KB of
// code, six bytes a link, and a class 65,535 constants, two a piece. No chain of the join is longer than this, and each
// takes a method and a class of its own.
constexpr std::size_t kMaillonsParChaine = 64;

constexpr std::size_t nOctetsUtf8Modifie(char16_t c) {
    return c == 0 ? 2 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// The text cut into pieces that javac takes as constants, a surrogate pair never parted.
std::vector<CTStringView> tabMorceauxConstants(CTStringView sTexte) {
    std::vector<CTStringView> tabMorceaux;
    while (sTexte.size() > kUnitesToujoursAdmises) {
        std::size_t nOctets = 0;
        std::size_t nUnites = 0;
        while (nUnites < sTexte.size()) {
            const bool bPaire = bEstDebutPaire(sTexte[nUnites]) && nUnites + 1 < sTexte.size();
            const std::size_t nTaille = bPaire ? 2 : 1;
            const std::size_t nOctetsCaractere =
                nOctetsUtf8Modifie(sTexte[nUnites]) + (bPaire ? nOctetsUtf8Modifie(sTexte[nUnites + 1]) : 0);
            if (nOctets + nOctetsCaractere > kOctetsMaxConstante || nUnites + nTaille > kUnitesMaxConstante) break;
            nOctets += nOctetsCaractere;
            nUnites += nTaille;
        }
        tabMorceaux.push_back(sTexte.substr(0, nUnites));
        sTexte.remove_prefix(nUnites);
    }
    if (!sTexte.empty() || tabMorceaux.empty()) tabMorceaux.push_back(sTexte);
    return tabMorceaux;
}

void AjouteLitteral(CTString& sLitteral, CTStringView sTexte) {
    // All five come before the lower-case letters, which most of a text is made of.
    const auto bAEchapper = [](char16_t c) {
        return c <= u'\\' && (c == u'\t' || c == u'\n' || c == u'\r' || c == u'"' || c == u'\\');
    };
    sLitteral += u'"';
    while (!sTexte.empty()) {
        // What needs no escape is copied a run at a time.
        const auto itEchappe = std::ranges::find_if(sTexte, bAEchapper);
        sLitteral.append(sTexte.begin(), itEchappe);
        if (itEchappe == sTexte.end()) break;
        switch (*itEchappe) {
            case u'\t': sLitteral += u"\\t"; break;
            case u'\n': sLitteral += u"\\n"; break;
            case u'\r': sLitteral += u"\\r"; break;
            case u'"': sLitteral += u"\\\""; break;
            case u'\\': sLitteral += u"\\\\"; break;
        }
        sTexte.remove_prefix(itEchappe - sTexte.begin() + 1);
    }
    sLitteral += u'"';
}

// The pieces joined at run time: javac would fold a sum of literals back into one constant that is too long. A chain
// of more links than a method should hold is made of chains, each in a method of a class of its own, as deep as it
// takes.
void AjouteJointure(CTString& sJava, std::span<const CTStringView> tabMorceaux) {
    if (tabMorceaux.size() == 1) {
        AjouteLitteral(sJava, tabMorceaux.front());
        return;
    }
    std::size_t nParMaillon = 1;
    while (tabMorceaux.size() > nParMaillon * kMaillonsParChaine) nParMaillon *= kMaillonsParChaine;
    sJava += u"new StringBuilder(";
    for (std::size_t nDebut = 0; nDebut < tabMorceaux.size(); nDebut += nParMaillon) {
        if (nDebut > 0) sJava += u").append(";
        const auto tabMaillon = tabMorceaux.subspan(nDebut, std::min(nParMaillon, tabMorceaux.size() - nDebut));
        if (tabMaillon.size() == 1) {
            AjouteLitteral(sJava, tabMaillon.front());
            continue;
        }
        sJava += u"new Object(){ public String toString(){ return ";
        AjouteJointure(sJava, tabMaillon);
        sJava += u"; } }.toString()";
    }
    sJava += u").toString()";
}

}  // namespace

CTString ChaineLitteraleJava(CTStringView sTexte) {
    CTString sLitteral;
    sLitteral.reserve(sTexte.size() + 2);
    if (sTexte.size() <= kUnitesToujoursAdmises) {
        AjouteLitteral(sLitteral, sTexte);
        return sLitteral;
    }
    const std::vector<CTStringView> tabMorceaux = tabMorceauxConstants(sTexte);
    AjouteJointure(sLitteral, tabMorceaux);
    return sLitteral;
}

CTString sLitteralNom(CTStringView sNom) {
    return ChaineLitteraleJava(sSansAccents(sMinuscules(sNom)));
}

bool bEstSurEnCommentaire(CTStringView sTexte) {
    // All four come before the lower-case letters, which most of a text is made of; a table tells them from the blanks,
    // capitals, digits and signs in front of those at once.
    static constexpr auto kAChanger = [] {
        std::array<bool, u'\\' + 1> tabAChanger{};
        for (const char16_t c : {u'\\', u'*', u'\r', u'\n'}) tabAChanger[c] = true;
        return tabAChanger;
    }();
    // The classic algorithm reads several units a turn, where the one of ranges reads one.
    return std::none_of(sTexte.begin(), sTexte.end(), [](char16_t c) { return c < kAChanger.size() && kAChanger[c]; });
}

CTString sTexteCommentaire(CTStringView sTexte) {
    if (bEstSurEnCommentaire(sTexte)) return CTString(sTexte);
    // A doubled backslash keeps javac from reading "\u" as an escape, which it does even in comments.
    CTString sSur = sRemplace(sTexte, u"\\", u"\\\\");
    RemplaceTout(sSur, u"*/", u"* /");
    std::ranges::replace_if(
        sSur, [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
    return sSur;
}

CTString sFormateEntier(int32_t n) {
    return sDecimal(n);
}

CTString sFormateEntierDepuisTexte(CTStringView sDecimal) {
    // The text of an integer constant is usually written so already.
    if (bEstEntierCanonique(sDecimal)) return CTString(sDecimal);
    return sFormateEntier(nNombreEnTete<int32_t>(sDecimal));
}

CTString sFormateEntierGuillemets(int32_t n) {
    return Concatene(u'"', n, u'"');
}

CTString sFormateHexa(uint32_t n) {
    CTString sTexte(u"0x");
    AjouteHexaMajuscule(sTexte, n);
    return sTexte;
}

CTString sFormateEntier64(int64_t n) {
    return Concatene(n, u'l');
}

CTString sFormateEntier64DepuisTexte(CTStringView sDecimal) {
    return sFormateEntier64(nNombreEnTete<int64_t>(sDecimal));
}

CTString sFormateReel(double d) {
    return sReelFixe(d, 6);
}

CTStringView sMotBooleen(bool b) {
    return b ? u"true" : u"false";
}

CTString sFormateBooleen(bool b) {
    return CTString(sMotBooleen(b));
}

CTString sFormateBooleenDepuisTexte(CTStringView sDecimal) {
    return sFormateBooleen(nNombreEnTete<int32_t>(sDecimal) != 0);
}

std::optional<CTString> LitteralNombre(CTStringView sTexte) {
    CTStringView sReste = sTexte;
    cPrend(sReste, u"+-");
    size_t nChiffres = sPrendChiffres(sReste).size();
    const bool bEntier = sReste.empty();
    if (cPrend(sReste, u".")) nChiffres += sPrendChiffres(sReste).size();
    if (cPrend(sReste, u"eE")) {
        cPrend(sReste, u"+-");
        if (sPrendChiffres(sReste).empty()) return std::nullopt;
    }
    if (nChiffres == 0 || !sReste.empty()) return std::nullopt;
    if (!bEntier) return CTString(sTexte);

    // Bare digits are an int to Java: octal after a leading zero, and refused when too large.
    const std::optional<int64_t> n = LitEntier(sTexte);
    return n && bTientDansUnInt(*n) ? sDecimal(*n) : Concatene(sTexte, u".0");
}

CTString sFormateCouleur(uint32_t nCouleur) {
    CTString sTexte;
    AjouteCouleur(sTexte, nCouleur);
    return sTexte;
}

void AjouteCouleur(CTString& sTexte, uint32_t nCouleur) {
    sTexte += u"0x";
    AjouteHexaMajuscule(sTexte, bEstCouleurIndefinie(nCouleur) ? 0xFFFFFFFF : nCouleur);
}

CTString sFormateVXEntier(int32_t n) {
    return Formate(u"(new VXEntier({0}))", n);
}

CTString sFormateVXEntierDepuisTexte(CTStringView sDecimal) {
    return sFormateVXEntier(nNombreEnTete<int32_t>(sDecimal));
}

CTString sFormateVXEntier8(int64_t n) {
    return Formate(u"(new VXEntier8({0}))", bTientDansUnInt(n) ? sDecimal(n) : sFormateEntier64(n));
}

CTString sFormateVXBooleen(bool b) {
    return Formate(u"(new VXBooleen({0}))", sFormateBooleen(b));
}

CTString sFormateVXBooleenDepuisTexte(CTStringView sDecimal) {
    return sFormateVXBooleen(nNombreEnTete<int32_t>(sDecimal) != 0);
}

CTString sFormateVXChaine(CTStringView sTexte, bool bAnsi) {
    return sFormateVXDepuisTexte(bAnsi ? u"VXChaineA" : u"VXChaineU", sTexte);
}

CTString sFormateVXDepuisTexte(CTStringView sClasse, CTStringView sTexte) {
    return Formate(u"(new {0}({1}))", sClasse, ChaineLitteraleJava(sTexte));
}

stLitteral stLitteralDepuisAny(const CAny& valeur) {
    const ECodeType eType = valeur.eType();
    if (eType == ZKVIDE) return {CTString(kVXVoid), EGenreResultat::Objet};
    if (eType == ZKBOOL) return {sFormateBooleen(valeur.nEntier() != 0), EGenreResultat::Booleen};

    // An unsigned value takes the first form that holds it: an int, a long, a text.
    const int64_t n = valeur.nEntier();
    if (eType >= ZKUI1 && eType <= ZKI8 && (eType != ZKUI8 || n >= 0)) {
        if (eType != ZKI8 && bTientDansUnInt(n)) return {sDecimal(n), EGenreResultat::Entier};
        return {sFormateEntier64(n), EGenreResultat::Entier8};
    }
    return {ChaineLitteraleJava(sTexteConstante(valeur)), EGenreResultat::Chaine};
}

CTString sLitteralVXDepuisAny(const CAny& valeur, bool bAnsi) {
    switch (stLitteralDepuisAny(valeur).eGenre) {
        case EGenreResultat::Objet: return CTString(kVXVoid);
        case EGenreResultat::Booleen: return sFormateVXBooleen(valeur.nEntier() != 0);
        case EGenreResultat::Entier: return sFormateVXEntier(static_cast<int32_t>(valeur.nEntier()));
        case EGenreResultat::Entier8: return sFormateVXEntier8(valeur.nEntier());
        default: return sFormateVXChaine(sTexteConstante(valeur), bAnsi);
    }
}

CTString sTexteConstante(const CAny& valeur) {
    if (valeur.bEstNull()) return {};
    const bool bEntier = valeur.eType() == ZKBOOL || valeur.eType() == ZKI4;
    return bEntier ? sDecimal(valeur.nEntier()) : valeur.sTexte();
}

}  // namespace vxjava

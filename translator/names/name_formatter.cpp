#include "translator/names/name_formatter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "hostapi/code/class_description.h"
#include "platform/code_pages.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"
#include "support/text/value_rules.h"
#include "support/trust/digest.h"
#include "support/values/type_codes.h"
#include "translator/expressions/literals.h"
#include "translator/names/java_identifier_ranges.h"

namespace vxjava {
namespace {

using enum EGenreElement;

constexpr std::size_t kLongueurMaxIdentifiant = 255;
// A name cut to fit keeps a head of at most this many bytes, then "_" and as many digits of a digest of the whole:
// classes so named still fit when nested five deep.
constexpr std::size_t kOctetsTeteNomCoupe = 39;
constexpr std::size_t kChiffresEmpreinteNomCoupe = 8;
constexpr CTStringView kPrefixeVariable = u"vVX_";
constexpr CTStringView kPrefixeMembre = u"mVX_";

// What javac keeps for the names of types; bEstMotReserveJava() gives what it takes for no name at all.
constexpr CTStringView kNomsDeTypesReservesJava[] = {u"permits", u"record", u"sealed", u"var", u"yield"};

// What a name may hold beyond ASCII once cleaned: all that the clean-up keeps (for a name that no compiler reads),
// what javac takes, or nothing.
enum class EFormeNom { Libre, Java, Ascii };

bool bEstLettreLatine(char16_t c) {
    return bEstMajuscule(c) || bEstMinuscule(c) || c == u'ª' || c == u'µ' || c == u'º' ||
           (c >= u'À' && c != u'×' && c != u'÷');
}

// What stands for a character in an identifier; nothing for one that it cannot hold.
std::optional<char16_t> cDansIdentifiant(char16_t c) {
    switch (c) {
        case u'$': return u'S';
        case u'@': return u'A';
        case u'#':
        case u'!':
        case u'_': return u'_';
        default: break;
    }
    const bool bValide = c > 0xFF ? bEstCaractereIdentifiant(c) : bEstChiffre(c) || bEstLettreLatine(c);
    return bValide ? std::optional(c) : std::nullopt;
}

// The Latin spelling of the letters that accent removal leaves beyond ASCII.
struct stLettreLatine {
    char32_t c;
    CTStringView sLatin;
};
constexpr stLettreLatine kLettresLatines[] = {
    {u'ª', u"a"},  {u'º', u"o"}, {u'Æ', u"AE"}, {u'Ð', u"D"},  {u'Ø', u"O"},  {u'Þ', u"TH"}, {u'ß', u"ss"},
    {u'æ', u"ae"}, {u'ð', u"d"}, {u'ø', u"o"},  {u'þ', u"th"}, {u'Đ', u"D"},  {u'đ', u"d"},  {u'Ħ', u"H"},
    {u'ħ', u"h"},  {u'ı', u"i"}, {u'Ĳ', u"IJ"}, {u'ĳ', u"ij"}, {u'ĸ', u"q"},  {u'Ŀ', u"L"},  {u'ŀ', u"l"},
    {u'Ł', u"L"},  {u'ł', u"l"}, {u'ŉ', u"n"},  {u'Ŋ', u"N"},  {u'ŋ', u"n"},  {u'Œ', u"OE"}, {u'œ', u"oe"},
    {u'ſ', u"s"},  {u'ƀ', u"b"}, {u'Ƒ', u"F"},  {u'ƒ', u"f"},  {u'ẞ', u"SS"},
};

// The row of the identifier table that holds a code point beyond ASCII, if any.
const stPlageIdentifiantJava* pPlageJava(char32_t c) {
    const auto* pPlage = std::ranges::lower_bound(kPlagesIdentifiantJava, c, {}, &stPlageIdentifiantJava::cDernier);
    return pPlage != std::ranges::end(kPlagesIdentifiantJava) && pPlage->cPremier <= c ? pPlage : nullptr;
}

void AjouteCode(CTString& sSortie, char32_t c) {
    sSortie += u'_';
    AjouteHexaMajuscule(sSortie, c);
}

// What the clean-up leaves beyond ASCII, in the given form. javac takes the letters of every script, but no symbol,
// emoji or lone surrogate: those become "_" and their code in hexadecimal, which keeps names apart. In ASCII, as aapt
// needs it, a letter with a Latin spelling takes it, and anything else its code. bDebut: the text starts the
// identifier, so its first character must be able to start one.
void AjouteHorsAscii(CTString& sSortie, CTStringView sTexte, EFormeNom eForme, bool bDebut) {
    for (size_t n = 0; n < sTexte.size();) {
        const auto [c, nUnites] = PointDeCode(sTexte, n);
        const bool bPremier = bDebut && n == 0;
        const CTStringView sUnites = sTexte.substr(n, nUnites);
        n += nUnites;
        if (c < kPremierNonAscii) {
            sSortie += sUnites;
        } else if (eForme == EFormeNom::Java) {
            const stPlageIdentifiantJava* pPlage = pPlageJava(c);
            if (pPlage && (pPlage->bDebut || !bPremier)) {
                sSortie += sUnites;
            } else {
                AjouteCode(sSortie, c);
            }
        } else if (const auto* pLatine = std::ranges::find(kLettresLatines, c, &stLettreLatine::c);
                   pLatine != std::ranges::end(kLettresLatines)) {
            sSortie += pLatine->sLatin;
        } else {
            AjouteCode(sSortie, c);
        }
    }
}

// How many units at the front of a name stay as they are in its identifier. Most names are such already, all through.
size_t nDebutIdentifiantAscii(CTStringView sNom) {
    // A table tells the letters, digits and "_" from the rest of ASCII at once.
    static constexpr auto kGardes = [] {
        std::array<bool, kPremierNonAscii> tabGardes{};
        for (size_t n = 0; n < tabGardes.size(); ++n) {
            const auto c = static_cast<char16_t>(n);
            tabGardes[n] = bEstChiffre(c) || bEstMajuscule(c) || bEstMinuscule(c) || c == u'_';
        }
        return tabGardes;
    }();
    const auto bGarde = [](char16_t c) { return c < kGardes.size() && kGardes[c]; };
    if (sNom.empty() || bEstChiffre(sNom.front())) return 0;
    const CTStringView sDebut = sNom.substr(0, kLongueurMaxIdentifiant);
    return static_cast<size_t>(std::ranges::find_if_not(sDebut, bGarde) - sDebut.begin());
}

// What the longest file of a class of this kind adds to the class's name: its extension, and what the generator
// nests in every such class (a window's activity, the project's launcher on Android). A control's or a menu's class
// lies inside a window's, whose name is at least its prefix and one character.
std::size_t nOctetsAutourClasse(EGenreElement eGenre, EPlateformeNoms ePlateforme) {
    constexpr std::size_t kActiviteFenetre = std::char_traits<char>::length("$VXActiviteFenetre");
    constexpr std::size_t kLanceurProjet = std::char_traits<char>::length("$VXLanceur");
    constexpr std::size_t kFenetreEnglobante = std::char_traits<char>::length("GVXFx$");
    const bool bAndroid = ePlateforme == EPlateformeNoms::Android;
    switch (eGenre) {
        case Projet: return kOctetsExtensionClasse + (bAndroid ? kLanceurProjet : 0);
        case Fenetre: return kOctetsExtensionClasse + (bAndroid ? kActiviteFenetre : 0);
        case Champ:
        case ChampTable:
        case Superchamp:
        case Volet:
        case ZoneRepetee:
        case Menu: return kOctetsExtensionClasse + kFenetreEnglobante;
        default: return kOctetsExtensionClasse;
    }
}

CTStringView sPrefixeClasse(EGenreElement eGenre) {
    switch (eGenre) {
        case Projet: return u"GVXP";
        case Applet: return u"GVXA";
        case Fenetre: return u"GVXF";
        case FenetreInterne: return u"GVXFI";
        case Collection: return u"GVXCP";
        case Classe: return u"GVXC";
        case Champ:
        case ChampTable:
        case Superchamp:
        case Volet:
        case ZoneRepetee: return u"GVX";
        case Menu: return u"GVXM";
        case Requete: return u"GVXR";
        default: return u"VX";
    }
}

bool bEstParmi(EGenreElement eGenre, EGenreElement ePremier, EGenreElement eDernier) {
    return eGenre >= ePremier && eGenre <= eDernier;
}

// Whether the class of such an element is named after it.
bool bDonneSonNomASaClasse(EGenreElement eGenre) {
    return bEstParmi(eGenre, Fenetre, Menu) || eGenre == Volet || eGenre == TypeAvance || eGenre == ZoneRepetee ||
           eGenre == Requete;
}

// Appends the identifier that a name becomes, so that a prefix and a suffix cost no further copy. bDebut: nothing
// stands before it in the identifier.
void AjouteIdentifiant(CTString& sSortie, CTStringView sNom, EFormeNom eForme, bool bDebut) {
    const size_t nTelQuel = nDebutIdentifiantAscii(sNom);
    sSortie += sNom.substr(0, nTelQuel);
    if (nTelQuel > 0 && nTelQuel == sNom.size()) return;

    // The rest is usually short. Taking accents off leaves the plain ASCII front as it is, so only the rest goes to the
    // text service.
    CTString sSuite;
    char16_t cPrecedent = nTelQuel > 0 ? sNom[nTelQuel - 1] : u'_';
    bool bSeparateurAttendu = false;
    for (const char16_t c : sNom.substr(nTelQuel, kLongueurMaxIdentifiant - nTelQuel)) {
        const auto cGarde = cDansIdentifiant(c);
        if (!cGarde) {
            bSeparateurAttendu = cPrecedent != u'_';
            continue;
        }
        if (std::exchange(bSeparateurAttendu, false)) sSuite += u'_';
        const bool bChiffreInitial = nTelQuel == 0 && sSuite.empty() && bEstChiffre(sNom.front());
        sSuite += bChiffreInitial ? u'_' : *cGarde;
        cPrecedent = bChiffreInitial ? u'_' : c;
    }
    if (nTelQuel == 0 && sSuite.empty()) {
        sSortie += u'_';
        return;
    }
    if (std::ranges::all_of(sSuite, bEstAscii)) {
        sSortie += sSuite;
    } else if (eForme == EFormeNom::Libre) {
        sSortie += sSansAccents(sSuite);
    } else {
        AjouteHorsAscii(sSortie, sSansAccents(sSuite), eForme, bDebut && nTelQuel == 0);
    }
}

CTString sIdentifiantEntre(CTStringView sPrefixe, CTStringView sNom, CTStringView sSuffixe = {},
                           EFormeNom eForme = EFormeNom::Java) {
    CTString sResultat;
    sResultat.reserve(sPrefixe.size() + sNom.size() + sSuffixe.size());
    sResultat += sPrefixe;
    AjouteIdentifiant(sResultat, sNom, eForme, sPrefixe.empty());
    sResultat += sSuffixe;
    return sResultat;
}

// What aapt reads of an Android package: the project's class and its windows' classes (activities and widget
// receivers) are named in its manifest, and a widget's resources after its window's class.
bool bLuParAapt(EGenreElement eGenre) {
    return eGenre == Projet || eGenre == Fenetre;
}

}  // namespace

CTString CFormatNameGen::sNomFichierAdmis(CTString sNom, CTStringView sEntier, std::size_t nOctetsAutour) {
    if (nOctetsUtf8(sNom) + nOctetsAutour <= kOctetsMaxNomFichier) return sNom;
    size_t nUnites = 0;
    for (size_t nOctets = 0; nUnites < sNom.size();) {
        const auto [c, nUnitesPoint] = PointDeCode(sNom, nUnites);
        nOctets += nOctetsUtf8(CTStringView(sNom).substr(nUnites, nUnitesPoint));
        if (nOctets > kOctetsTeteNomCoupe) break;
        nUnites += nUnitesPoint;
    }
    // The name as made tells its kind (a prefix, "Adapter"), and the whole one what the clean-up cut off.
    const std::string sEmpreinte = sSha256Hex(sVersUtf8(sNom) + '\0' + sVersUtf8(sEntier));
    sNom.resize(nUnites);
    sNom += u'_';
    sNom += sDepuisUtf8(std::string_view(sEmpreinte).substr(0, kChiffresEmpreinteNomCoupe));
    return sNom;
}

CTString CFormatNameGen::FormateIdentifiant(CTStringView sNom) {
    return sIdentifiantEntre({}, sNom);
}

CTString CFormatNameGen::FormateNomClasseDeveloppeur(CTStringView sNom) {
    CTString sClasse = FormateNomMembreDeveloppeur(sNom);
    if (std::ranges::binary_search(kNomsDeTypesReservesJava, CTStringView(sClasse))) sClasse += u'_';
    return sNomFichierAdmis(std::move(sClasse), sNom, kOctetsExtensionClasse);
}

CTString CFormatNameGen::FormateNomAdapter(CTStringView sNom) {
    return sNomFichierAdmis(sIdentifiantEntre({}, sNom, u"Adapter"), sNom, kOctetsExtensionClasse);
}

CTString CFormatNameGen::FormateNomMembreDeveloppeur(CTStringView sNom) {
    CTString sMembre = FormateIdentifiant(sNom);
    if (bEstMotReserveJava(sMembre)) sMembre += u'_';
    return sMembre;
}

CTString CFormatNameGen::FormateNomLibre(CTStringView sNom) {
    return sIdentifiantEntre({}, sNom, {}, EFormeNom::Libre);
}

CTString CFormatNameGen::FormateNomClasse(CTStringView sNom, EGenreElement eGenre, EPlateformeNoms ePlateforme) {
    const bool bAscii = ePlateforme == EPlateformeNoms::Android && bLuParAapt(eGenre);
    return sNomFichierAdmis(
        sIdentifiantEntre(sPrefixeClasse(eGenre), sNom, {}, bAscii ? EFormeNom::Ascii : EFormeNom::Java), sNom,
        nOctetsAutourClasse(eGenre, ePlateforme));
}

CTString CFormatNameGen::FormateNomClasse(CTStringView sNom, EGenreElement eGenre) const {
    return FormateNomClasse(sNom, eGenre, m_ePlateforme);
}

CTString CFormatNameGen::FormateNomLitteral(CTStringView sNom, EGenreElement eGenre) const {
    return ChaineLitteraleJava(sNom.empty() ? CTString() : FormateNomClasse(sNom, eGenre));
}

CTString CFormatNameGen::FormateNomVariable(CTStringView sNom) {
    return sIdentifiantEntre(kPrefixeVariable, sNom);
}

void CFormatNameGen::AjouteNomVariable(CTString& sTexte, CTStringView sNom) {
    sTexte += kPrefixeVariable;
    AjouteIdentifiant(sTexte, sNom, EFormeNom::Java, false);
}

CTString CFormatNameGen::FormateNomTraitement(CTStringView sNom) {
    // The identifier starts with a small letter, which only the text service knows beyond ASCII.
    constexpr CTStringView kPrefixe = u"fVX_";
    CTString sNomTraitement = sIdentifiantEntre(kPrefixe, sNom);
    char16_t& cPremier = sNomTraitement[kPrefixe.size()];
    if (bEstMajuscule(cPremier)) {
        cPremier = static_cast<char16_t>(cPremier - u'A' + u'a');
    } else if (!bEstAscii(cPremier)) {
        sNomTraitement.replace(kPrefixe.size(), 1, sMinuscules(CTStringView(&cPremier, 1)));
    }
    return sNomTraitement;
}

CTString CFormatNameGen::FormateNomMembre(CTStringView sNom) {
    return sIdentifiantEntre(kPrefixeMembre, sNom);
}

void CFormatNameGen::AjouteNomMembre(CTString& sTexte, CTStringView sNom) {
    sTexte += kPrefixeMembre;
    AjouteIdentifiant(sTexte, sNom, EFormeNom::Java, false);
}

CTString CFormatNameGen::FormateNomSousMenu(CTStringView sNom, int nNiveau) {
    return FormateIdentifiant(nNiveau > 1 ? Formate(u"{0}_SUB{1}", sNom, nNiveau - 2) : CTString(sNom));
}

CTString CFormatNameGen::FormateNomSelonGenre(CTStringView sNom, EGenreElement eGenre, int nNiveau) {
    switch (eGenre) {
        case Identifiant: return FormateIdentifiant(sNom);
        case Variable: return FormateNomVariable(sNom);
        case Traitement: return FormateNomTraitement(sNom);
        case Menu: return FormateNomSousMenu(sNom, nNiveau);
        default: break;
    }
    const bool bMembre = bEstParmi(eGenre, Fenetre, Groupe) || bEstParmi(eGenre, TypeAvance, ObjetDotNet);
    return bMembre ? FormateNomMembre(sNom) : CTString(sNom);
}

PTypeGen CFormatNameGen::pTypeDepuisGenre(EGenreElement eGenre, CTStringView sNom) const {
    return pTypeSansAttributs(eGenre, nCodeDepuisGenre(eGenre), sNom);
}

PTypeGen CFormatNameGen::pTypeDepuisNom(CTStringView sNom) const {
    return pTypeDepuisCode(ZKSTRUCTURE, sNom);
}

PTypeGen CFormatNameGen::pTypeDepuisCode(std::uint16_t nCode, CTStringView sNomClasse,
                                         const CListeAttributCommun* pAttributs) const {
    const CTStringView sNomHote = bEstCodeClasseOuStructure(nCode) ? sNomClasse : CTStringView();
    if (!pAttributs || pAttributs->bEstVide()) return pTypeSansAttributs(nGenreDepuisCodeType(nCode), nCode, sNomHote);
    return pNommeEtCree({nGenreDepuisCodeType(nCode), nCode, CTString(sNomHote), {}, {}, *pAttributs});
}

PTypeGen CFormatNameGen::pTypeSansAttributs(EGenreElement eGenre, std::uint16_t nCode, CTStringView sNomHote) const {
    const auto it = m_TypesSansAttributs.find(std::tuple(eGenre, nCode, sNomHote));
    if (it != m_TypesSansAttributs.end()) return it->second;
    PTypeGen pType = pNommeEtCree({eGenre, nCode, CTString(sNomHote)});
    return m_TypesSansAttributs.emplace(std::tuple(eGenre, nCode, CTString(sNomHote)), std::move(pType)).first->second;
}

PTypeGen CFormatNameGen::pTypeDepuisTypeHote(const UstValeurTypee& stType,
                                             const CListeAttributCommun* pAttributs) const {
    return pTypeDepuisCode(stType.nMot(), sNomDescription(stType), pAttributs);
}

PTypeGen CFormatNameGen::pNommeEtCree(stIdentiteType stIdentite) const {
    const CTStringView sEnveloppe = pszClasseEnveloppe(nGenreDepuisType(stIdentite.nCode));
    if (stIdentite.sNomHote.empty()) {
        stIdentite.sNomHote = bEstCodeClasseOuStructure(stIdentite.nCode) ? u"VXObjet" : sEnveloppe;
    }
    stIdentite.sNomClasse = bDonneSonNomASaClasse(stIdentite.eGenre)
                                ? FormateNomClasse(stIdentite.sNomHote, stIdentite.eGenre)
                                : CTString(sEnveloppe);
    stIdentite.sNomAdapter = FormateNomAdapter(stIdentite.sNomHote);
    return pCreeType(std::move(stIdentite));
}

}  // namespace vxjava

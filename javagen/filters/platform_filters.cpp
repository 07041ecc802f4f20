/*
 * Answers whether a platform allows a kind, a property, a value, a constant argument or an event.
 * Kinds and properties are looked up in the tables: an index is checked, its word is read and,
 * when a value is given, the word may lead on to a list of allowed values. Arguments and events
 * are decided by rules in code instead. The desktop and Android classes settle their own cases
 * first and leave the rest to the base class, which puts some argument questions to the platform
 * object.
 */
#include "javagen/filters/platform_filters.h"

#include <algorithm>

#include "hostapi/code/routine.h"
#include "hostapi/elements/properties.h"
#include "javagen/controls/control_kinds.h"
#include "support/values/any.h"

namespace vxjava {
namespace {

// The questions about a constant argument that every platform answers alike. The others have no name outside the IDE.
constexpr int kArgumentImage = 3;
constexpr int kArgumentEvenement = 4;
constexpr int kArgumentCinq = 5;
constexpr int kArgumentSix = 6;
constexpr int kArgumentSept = 7;
// Answered before the platform is asked anything: every value but one is allowed.
constexpr int kArgumentOnze = 11;
constexpr int kValeurRefuseeArgumentOnze = 5;

// A word has the answer in its low four bits, the kind of answer in the next four and a list
// number from bit 16. In 0x30010, the kind is 0x10 and the list is number 3.
constexpr std::uint32_t kMasqueReponse = 0xF;
constexpr std::uint32_t kMasqueGenreReponse = 0xF0;
constexpr std::uint32_t kGenreReponseListe = 0x10;

constexpr EReponseFiltre eDisponibleSi(bool bCondition) {
    return bCondition ? EReponseFiltre::Disponible : EReponseFiltre::Indisponible;
}

bool bParmi(int nValeur, std::initializer_list<int> tabValeurs) {
    return std::ranges::count(tabValeurs, nValeur) != 0;
}

// An unreadable value stays distinct from 0, and each caller chooses what it then counts as.
std::optional<int> nLitEntier(const CAny& valeur) {
    std::int32_t nValeur = 0;
    return bEstSucces(valeur.eLitEntier(nValeur)) ? std::optional(nValeur) : std::nullopt;
}

// The argument of code 0 holds a number in its low half, and options above it.
constexpr int kMasqueNumero = 0xFFFF;
// Bits 16 to 19 only; higher bits do not count as options.
constexpr int kMasqueOptions = 0xF0000;

constexpr bool bNumeroConnu(int nNumero) {
    return nNumero >= 1 && nNumero <= 10;
}

}  // namespace

// A filter without tables gets -1 here, so that no empty table is read.
int CFilterFoncGen::nIndiceIdentifiant(int nGenre) const {
    return m_tables.tabIdentifiants.empty() ? -1 : nIndiceIdentifiantFiltre(nGenre);
}

int CFilterFoncGen::nIndiceFamille(int nPropriete, int nGenre) const {
    if (m_tables.tabFamilles.empty()) return -1;
    return nIndiceFamilleFiltre(nPropriete, nGenre, 0, kNombreFamilles);
}

int CFilterFoncGen::nIndiceFamilleEditeur(int nPropriete, int nGenre) const {
    if (m_tables.tabFamillesEditeur.empty()) return -1;
    return nIndiceFamilleFiltre(nPropriete, nGenre, kPremiereFamilleEditeur, kNombreFamillesEditeur);
}

// The closing row is within the size and can be returned, so a caller must check the count and
// pointer before reading values.
const UstListeValeursFiltre* CFilterFoncGen::pGetListeFamille(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < m_tables.tabListes.size() ? &m_tables.tabListes[i] : nullptr;
}

const UstListeValeursFiltre* CFilterFoncGen::pGetListeFamilleEditeur(int i) const {
    const auto& listes = m_tables.tabListesEditeur;
    return i >= 0 && static_cast<std::size_t>(i) < listes.size() ? &listes[i] : nullptr;
}

// The low bits are compared alone, so a word asking for the host is recognised whatever its upper
// bits hold.
EReponseFiltre CFilterFoncGen::eFiltreIdentifiant(int nGenre) const {
    const int nIndice = nIndiceIdentifiant(nGenre);
    if (nIndice < 0) return EReponseFiltre::Indisponible;
    const std::uint32_t nReponse = m_tables.tabIdentifiants[nIndice];
    if ((nReponse & kMasqueReponse) == static_cast<std::uint32_t>(EReponseFiltre::DemandeHote)) {
        return eDemandeHote(nGenre, 0);
    }
    return EReponseFiltre{nReponse};
}

// The two ranges of properties do not overlap, so at most one table has the entry. The flag
// records which one, since list numbers start at 0 in both.
CFilterFoncGen::stEntree CFilterFoncGen::EntreeFamille(int nPropriete, int nGenre) const {
    if (const int nIndice = nIndiceFamille(nPropriete, nGenre); nIndice >= 0) {
        return {m_tables.tabFamilles[nIndice], false};
    }
    if (const int nIndice = nIndiceFamilleEditeur(nPropriete, nGenre); nIndice >= 0) {
        return {m_tables.tabFamillesEditeur[nIndice], true};
    }
    return {static_cast<std::uint32_t>(EReponseFiltre::Indisponible), false};
}

// The word is returned whole: when the answer depends on the value, the list number is still in
// the upper bits, and these must be masked off before comparing.
EReponseFiltre CFilterFoncGen::eFiltreFamilleNumero(int nPropriete, int nGenre) const {
    return EReponseFiltre{EntreeFamille(nPropriete, nGenre).nReponse};
}

EReponseFiltre CFilterFoncGen::eFiltreFamilleNumeroValeur(int nPropriete, int nGenre, const CAny& valeur) const {
    const stEntree entree = EntreeFamille(nPropriete, nGenre);
    // Without a list the value plays no part, and an answer other than Disponible, such as a
    // request to the host, counts as unavailable.
    if ((entree.nReponse & kMasqueGenreReponse) != kGenreReponseListe) {
        return eDisponibleSi((entree.nReponse & kMasqueReponse) ==
                             static_cast<std::uint32_t>(EReponseFiltre::Disponible));
    }
    const int nListe = static_cast<int>(entree.nReponse >> kDecalageListeFiltre);
    const UstListeValeursFiltre* pListe = entree.bEditeur ? pGetListeFamilleEditeur(nListe) : pGetListeFamille(nListe);
    if (!pListe || !pListe->pValeurs || pListe->nNombre < 0 || pListe->nTout != 0) return EReponseFiltre::Indisponible;
    const std::optional<int> nValeur = nLitEntier(valeur);
    // With a list of 1 and 2, the value 2 is available and 3 is not. An unreadable value or an
    // empty list gives unavailable.
    return eDisponibleSi(nValeur && std::ranges::count(std::span(pListe->pValeurs, pListe->nNombre), *nValeur) != 0);
}

EReponseFiltre CFilterFoncGen::eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                       const stElementFiltre& element) const {
    // An unreadable value differs from 5 as well, so it is allowed.
    if (nCode == kArgumentOnze) return eDisponibleSi(nLitEntier(valeur) != kValeurRefuseeArgumentOnze);
    const IPltFilterFoncGen& plateforme = *pGetPltFilter();
    // A platform below this version is not asked these questions, and the argument is allowed.
    if (plateforme.nGetVersion() < kVersionQuestionsArguments) return EReponseFiltre::Disponible;
    switch (nCode) {
        case kArgumentImage: return plateforme.eFiltreExtensionImage(valeur.sTexte());
        case kArgumentEvenement: return plateforme.eFiltreEvenement(nLitEntier(valeur).value_or(0), element);
        case kArgumentCinq: return plateforme.eFiltreArgumentCinq(nContexte, valeur, element);
        case kArgumentSix: return plateforme.eFiltreArgumentSix(nContexte, valeur, element);
        case kArgumentSept: return plateforme.eFiltreArgumentSept(nContexte, valeur, element);
        default: return EReponseFiltre::Disponible;
    }
}

// The extension comes without its dot and in any case: "PNG" is accepted, ".png" is not.
EReponseFiltre CFilterFoncGen::eFiltreExtensionImage(CTStringView sExtension) const {
    constexpr CTStringView kExtensions[] = {u"bmp", u"jpg", u"jpeg", u"gif", u"png"};
    return eDisponibleSi(std::ranges::count(kExtensions, sMinuscules(sExtension)) != 0);
}

EReponseFiltre CFilterFoncGen::eFiltreEvenement(std::uint32_t nEvenement, const stElementFiltre& element) const {
    using enum EFamilleTraitement;
    const EFamilleTraitement eFamilleEvenement = eFamille(nEvenement);
    if (eFamilleEvenement != Evenement && eFamilleEvenement != MessageSysteme && eFamilleEvenement != Projet) {
        // The families of routines that are no events, such as procedures.
        return eDisponibleSi(bParmi(static_cast<int>(eFamilleEvenement), {2, 4, 7, 9, 10, 11, 18}));
    }
    // A known host type decides first, even for project events. Without one, project events are
    // available on every platform and the others depend on the target.
    if (element.nTypeHote != stElementFiltre::kSansTypeHote) {
        return eDisponibleSi(bEvenementDisponibleTypeHote(nEvenement, element.nTypeHote, m_nCible));
    }
    return eDisponibleSi(eFamilleEvenement == Projet || bEvenementDisponible(nEvenement, m_nCible));
}

// Values 1 and 2 are refused before the table is read, whatever it says for that pair. An
// unreadable value becomes -1 and goes on to the table.
EReponseFiltre CFilterFoncGenVXFenJava::eFiltreFamilleNumeroValeur(int nPropriete, int nGenre,
                                                                   const CAny& valeur) const {
    // A tree view is filled by code only.
    if (EPropChamp{nPropriete} == EPropChamp::SourceDonnees && EGenreChamp{nGenre} == EGenreChamp::Arbre &&
        bParmi(nLitEntier(valeur).value_or(-1), {1, 2})) {
        return EReponseFiltre::Indisponible;
    }
    return CFilterFoncGen::eFiltreFamilleNumeroValeur(nPropriete, nGenre, valeur);
}

EReponseFiltre CFilterFoncGenVXFenJava::eFiltreCodeSpecial(int nCode) const {
    return eDisponibleSi(!bParmi(nCode, {0, 2}));
}

EReponseFiltre CFilterFoncGenVXFenJava::eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                                const stElementFiltre& element) const {
    // An unreadable value counts as 0, which code 0 refuses but codes 2 and 10 allow.
    const int nValeur = nLitEntier(valeur).value_or(0);
    switch (nCode) {
        // The number is tested on the whole value, and one option bit is enough: 3 and 0x1000B
        // pass, 11 does not.
        case 0: return eDisponibleSi(bNumeroConnu(nValeur) || (nValeur & kMasqueOptions));
        case 2: return eDisponibleSi(nValeur != 10);
        case 10: return eDisponibleSi(nValeur != 0x80);
        default: return CFilterFoncGen::eFiltreArgumentConstant(nCode, nContexte, valeur, element);
    }
}

// Up to 17 only the listed codes are available, so 16 and 17 are refused, while 18 and above are
// accepted.
EReponseFiltre CFilterFoncGenVXFenAndroid::eFiltreCodeSpecial(int nCode) const {
    return eDisponibleSi(bParmi(nCode, {4, 7, 13, 14, 15}) || nCode > 17);
}

EReponseFiltre CFilterFoncGenVXFenAndroid::eFiltreArgumentConstant(int nCode, int nContexte, const CAny& valeur,
                                                                   const stElementFiltre& element) const {
    const int nValeur = nLitEntier(valeur).value_or(0);
    const int nNumero = nValeur & kMasqueNumero;
    switch (nCode) {
        // Options count only when the low half is 0: 0x10000 passes, but 0x1000B is refused for
        // its number 11, unlike on the desktop.
        case 0: return eDisponibleSi(nNumero != 0 ? bNumeroConnu(nNumero) : (nValeur & kMasqueOptions) != 0);
        case 1: return eDisponibleSi(nValeur == 1);
        // Both conditions are needed: 3 or 6 in another context is refused.
        case 8: return eDisponibleSi(nContexte == 39 && bParmi(nValeur, {3, 6}));
        default: return CFilterFoncGen::eFiltreArgumentConstant(nCode, nContexte, valeur, element);
    }
}

}  // namespace vxjava

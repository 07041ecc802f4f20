/*
 * Turns the platforms' rows into flat arrays of words during compilation, so that a filter later
 * answers with an indexed read. Entries start as unavailable, rows then open pairs of property and
 * kind, and value lists come last, replacing the plain answer with the number of a list. That
 * number is the list's position in its rows, so the words and the lists of a platform must be
 * built from the same rows. At run time the code only picks one of three finished sets.
 */
#include "javagen/filters/filter_tables.h"

#include <array>

#include "javagen/filters/platform_rows.h"

namespace vxjava {
namespace {

using namespace lignes_filtre;

constexpr std::uint32_t kIndisponible = static_cast<std::uint32_t>(EReponseFiltre::Indisponible);
constexpr std::uint32_t kDisponible = static_cast<std::uint32_t>(EReponseFiltre::Disponible);

// The shift binds before the |: list 3 adds 0x30000 to SelonValeur and leaves the low 16 bits
// alone.
constexpr std::uint32_t nReponseListe(std::size_t nListe) {
    return static_cast<std::uint32_t>(EReponseFiltre::SelonValeur) | static_cast<std::uint32_t>(nListe)
                                                                         << kDecalageListeFiltre;
}

consteval std::array<std::uint32_t, kNombreGenresFiltre> ConstruitIdentifiants(std::span<const int> tabGenres) {
    std::array<std::uint32_t, kNombreGenresFiltre> table{};
    table.fill(kIndisponible);
    // A kind outside 1 to 108 gives -1, which at() sees as a huge index, so the build stops.
    for (const int nGenre : tabGenres) table.at(nIndiceIdentifiantFiltre(nGenre)) = kDisponible;
    return table;
}

// The rows of the other range of properties are left to the other table. at() makes a row outside every range, or a
// kind out of bounds, fail to compile.
template <int nPremiere, int nFamilles>
consteval std::array<std::uint32_t, std::size_t{nFamilles} * kNombreGenresFiltre> ConstruitFamilles(
    std::span<const stFamilleFiltre> tabFamilles, std::span<const stValeursFiltre> tabListes) {
    std::array<std::uint32_t, std::size_t{nFamilles} * kNombreGenresFiltre> table{};
    table.fill(kIndisponible);
    const auto bDansLaTable = [](int nFamille) { return nFamille >= nPremiere && nFamille < nPremiere + nFamilles; };
    const auto nIndice = [](int nFamille, int nGenre) {
        return static_cast<std::size_t>(nIndiceFamilleFiltre(nFamille, nGenre, nPremiere, nFamilles));
    };
    for (const stFamilleFiltre& famille : tabFamilles) {
        if (!bDansLaTable(famille.nFamille)) continue;
        for (const int nGenre : famille.tabGenres) table.at(nIndice(famille.nFamille, nGenre)) = kDisponible;
    }
    // This must follow the loop above, since a pair may be both opened there and limited here.
    // These rows are not sorted by range, so each call must receive only lists of its own
    // properties. Kind 5 of property 2 lands at 2 * 108 + 4 = 220.
    for (std::size_t nListe = 0; nListe < tabListes.size(); ++nListe) {
        table.at(nIndice(tabListes[nListe].nFamille, tabListes[nListe].nGenre)) = nReponseListe(nListe);
    }
    return table;
}

// Keeps the order of the rows, because the words refer to lists by position. Only a pointer to the
// values is stored, so the rows must live as long as the table.
template <std::size_t N>
consteval std::array<UstListeValeursFiltre, N + 1> ConstruitListes(std::span<const stValeursFiltre, N> tabListes) {
    std::array<UstListeValeursFiltre, N + 1> listes{};
    for (std::size_t i = 0; i < N; ++i) {
        const stValeursFiltre& valeurs = tabListes[i];
        listes[i] = {valeurs.nFamille, valeurs.nGenre, 0, static_cast<std::int32_t>(valeurs.tabValeurs.size()),
                     valeurs.tabValeurs.begin()};
    }
    // The count of -1 and the null pointer make a value lookup that reaches this row answer
    // unavailable.
    listes[N] = {-1, -1, 0, -1, nullptr};
    return listes;
}

// Lets the size be deduced from a plain array, which the span version cannot do.
template <std::size_t N>
consteval auto ConstruitListes(const stValeursFiltre (&tabListes)[N]) {
    return ConstruitListes(std::span<const stValeursFiltre, N>(tabListes));
}

constexpr std::array<UstListeValeursFiltre, 1> kSansListe = ConstruitListes(std::span<const stValeursFiltre, 0>());

constexpr auto kIdentifiantsJava = ConstruitIdentifiants(kGenresJava);
// The same property rows feed both tables, and each keeps its own range.
constexpr auto kFamillesJavaB = ConstruitFamilles<0, kNombreFamilles>(kFamillesJava, kValeursFamillesJava);
constexpr auto kFamillesJavaC =
    ConstruitFamilles<kPremiereFamilleEditeur, kNombreFamillesEditeur>(kFamillesJava, kValeursFamillesEditeurJava);
constexpr auto kListesJava = ConstruitListes(kValeursFamillesJava);
constexpr auto kListesEditeurJava = ConstruitListes(kValeursFamillesEditeurJava);

constexpr auto kIdentifiantsAndroid = ConstruitIdentifiants(kGenresAndroid);
constexpr auto kFamillesAndroidB = ConstruitFamilles<0, kNombreFamilles>(kFamillesAndroid, kValeursFamillesAndroid);
constexpr auto kFamillesAndroidC = ConstruitFamilles<kPremiereFamilleEditeur, kNombreFamillesEditeur>(
    kFamillesAndroid, kValeursFamillesEditeurAndroid);
constexpr auto kListesAndroid = ConstruitListes(kValeursFamillesAndroid);
constexpr auto kListesEditeurAndroid = ConstruitListes(kValeursFamillesEditeurAndroid);

constexpr auto kIdentifiantsWidget = ConstruitIdentifiants(kGenresWidget);
constexpr auto kFamillesWidgetB = ConstruitFamilles<0, kNombreFamilles>(kFamillesWidget, {});
constexpr auto kFamillesWidgetC =
    ConstruitFamilles<kPremiereFamilleEditeur, kNombreFamillesEditeur>(kFamillesWidget, {});

constexpr stTablesFiltre kTablesJava{kIdentifiantsJava, kFamillesJavaB, kFamillesJavaC, kListesJava,
                                     kListesEditeurJava};
constexpr stTablesFiltre kTablesAndroid{kIdentifiantsAndroid, kFamillesAndroidB, kFamillesAndroidC, kListesAndroid,
                                        kListesEditeurAndroid};
constexpr stTablesFiltre kTablesWidget{kIdentifiantsWidget, kFamillesWidgetB, kFamillesWidgetC, kSansListe, kSansListe};

}  // namespace

// The match is exact: a mask that combines platforms would get the widget's tables.
const stTablesFiltre& TablesFiltre(MasqueCibles nCible) {
    if (nCible == kCibleBureau) return kTablesJava;
    if (nCible == kCibleActivite) return kTablesAndroid;
    return kTablesWidget;
}

}  // namespace vxjava

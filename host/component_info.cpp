/*
 * Answers the IDE's questions about the component with plain integers: a number as itself, a table
 * or a text as its address. nGetInfoComposante picks the answer. The small tables are constants;
 * the large ones belong to a single CDescription, whose constructor fills them from the function
 * catalogue and the series below. Their rows hold raw pointers into that object and into string
 * literals, so it is built once, stays constant and lives until the program ends.
 */
#include "host/component_info.h"

#include <deque>
#include <vector>

#include "hostapi/catalog/functions.h"
#include "support/values/type_codes.h"

namespace vxjava {
namespace {

constexpr int kVersionDescription = 12;
constexpr int kRevision = 155;
constexpr int kNombreLibelles = 3;
constexpr size_t kTailleBloc = 60940;

constexpr uint32_t kDrapeauxConstante = 0x03200218;
constexpr uint32_t kDrapeauxFonction = 0x03228218;

// One run of identifiers numbers the functions, then the constants, then the indexed descriptors.
constexpr uint32_t kPremiereFonction = 1;
// Function ids start at 1 and take kNbNumerosFonction numbers, so a new function number shifts the
// id of every constant and indexed descriptor.
constexpr uint32_t kPremiereConstante = kPremiereFonction + kNbNumerosFonction;

struct stSerie {
    uint8_t nGenre;
    size_t nLignes;
};

// Each pair stands for nLignes consecutive rows of one genre, 1522 rows in all. Ids are handed out
// in this order: resizing a series renumbers what follows it, the indexed descriptors included.
constexpr stSerie kSeriesConstantes[] = {
    {8, 1332}, {DescripteurConstante::kGenreTexte, 175}, {1, 8}, {0, 2}, {12, 1}, {17, 1}, {51, 1}, {52, 1}, {75, 1},
};
constexpr stSerie kSeriesIndexes[] = {{121, 43}, {8, 20}, {58, 9}, {1, 8}, {31, 3}, {122, 1}};

constexpr const char16_t* kTextesConstantes[] = {
    u"Sens", u"NombrePixel", u"REPERTOIRE", u"SOCIETE", u"camera", u"rotation-auto", u"LANCEMENT", u"BOOT",
};

// The second and ninth entries are the same text. Both count among the 15 rows, and removing one
// would move the rows after it.
constexpr const char* kNomsTypes[] = {
    "+:004:10:XML:xmlDocument", "+:010:13:COM:géoPosition",  "+:069:1:DEVICE:Notification",
    "+:040:0:BARC:CodeBarres",  "+:010:23:COM:Contact",      "+:010:24:COM:ContactSource",
    "+:004:11:XML:xmlNoeud",    "+:004:13:XML:xmlNamespace", "+:010:13:COM:géoPosition",
    "+:001:3:OBJ:Marqueur",     "+:010:19:COM:Adresse",      "+:066:12:xxxSimu:nfcTag",
    "+:061:0:PNT:Image",        "+:070:5:MODEL:Calendrier",  "+:070:0:MODEL:RendezVous",
};

intptr_t nAdresse(const void* p) {
    return reinterpret_cast<intptr_t>(p);
}

uint32_t nTypeZelkan(EGenreResultat eGenre) {
    switch (eGenre) {
        case EGenreResultat::Entier: return ZKI4;
        case EGenreResultat::Entier8: return ZKI8;
        case EGenreResultat::Reel: return ZKR8;
        case EGenreResultat::Booleen: return ZKBOOL;
        case EGenreResultat::Chaine: return ZKDSTRW;
        default: return ZKVARIANT;
    }
}

// The tables, built when the IDE first asks for one.
class CDescription {
public:
    CDescription() {
        for (int nNumero = 0; nNumero < kNbNumerosFonction; ++nNumero) AjouteFonction(nNumero);
        uint32_t nId = kPremiereConstante;
        for (const auto [nGenre, nLignes] : kSeriesConstantes) {
            for (size_t i = 0; i < nLignes; ++i) {
                // The test keeps the index within the eight texts, since a series can be far
                // longer. In the text series, rows 0 to 7 take them in order and the other 167
                // rows get the address of an empty text.
                const char16_t* pszTexte = i < std::size(kTextesConstantes) ? kTextesConstantes[i] : u"";
                const intptr_t nValeur = nGenre == DescripteurConstante::kGenreTexte ? nAdresse(pszTexte) : 0;
                tabConstantes.push_back({nId++, kDrapeauxConstante, nValeur, kMarqueurComposant, nGenre});
            }
        }
        for (const auto [nGenre, nLignes] : kSeriesIndexes) {
            for (size_t i = 0; i < nLignes; ++i) {
                // Position among all the indexed rows, not within the series: the first row of the
                // second series gets 43.
                const auto nOrdinal = static_cast<uint16_t>(tabIndexes.size());
                tabIndexes.push_back({nId++, kDrapeauxConstante, nOrdinal, kMarqueurComposant, nGenre});
            }
        }
    }

    std::vector<DescripteurFonction> tabFonctions;
    std::vector<DescripteurConstante> tabConstantes;
    std::vector<DescripteurIndexe> tabIndexes;
    // The parentheses give a size; braces would be read as a list of elements.
    std::vector<uint8_t> tabBloc = std::vector<uint8_t>(kTailleBloc);

private:
    void AjouteFonction(int nNumero) {
        // A number that no function has is described as a procedure without parameters.
        static constexpr stSyntaxe kSansFonction[] = {{}};
        const stFonction* pFonction = pGetFonctionJava(nNumero, kToutesCibles);
        // The row built below keeps the address of this vector's elements. A deque leaves its
        // elements in place when it grows at the end, and data() is taken only once the vector is
        // full, as a later push_back could move them.
        auto& tabSyntaxes = m_syntaxes.emplace_back();
        for (const stSyntaxe& syntaxe : pFonction ? pFonction->tabSyntaxes : kSansFonction) {
            tabSyntaxes.push_back(Decrit(syntaxe));
        }
        tabFonctions.push_back({kPremiereFonction + nNumero, kDrapeauxFonction, static_cast<uint16_t>(nNumero),
                                kMarqueurComposant, static_cast<uint8_t>(tabSyntaxes.size()), tabSyntaxes.data()});
    }

    // Lays the types out as the result, the parameters, then a closing 0. Two parameters, Entier
    // and Chaine, give {result, ZKI4, ZKDSTRW, 0} with a count of 2, which leaves out the result
    // and the 0.
    SyntaxeFonction Decrit(const stSyntaxe& syntaxe) {
        auto& tabTypes = m_types.emplace_back();
        tabTypes.push_back(syntaxe.nTypeResultat);
        for (const EGenreResultat eGenre : syntaxe.tabParametres) tabTypes.push_back(nTypeZelkan(eGenre));
        tabTypes.push_back(0);
        return {tabTypes.data(), static_cast<uint32_t>(syntaxe.tabParametres.size())};
    }

    // What the rows point to.
    std::deque<std::vector<SyntaxeFonction>> m_syntaxes;
    std::deque<std::vector<uint32_t>> m_types;
};

const CDescription& Description() {
    static const CDescription description;
    return description;
}

}  // namespace

intptr_t nGetInfoComposante(EInfoComposante eInfo, int nSousIndex) {
    using enum EInfoComposante;
    switch (eInfo) {
        case VersionDescription: return kVersionDescription;
        case NumeroComposant: return kMarqueurComposant;
        case Revision: return kRevision;
        case Disponible: return 1;
        case Libelle:
        // nSousIndex matters to the labels alone: 0 to 2 give a text, -1 or 3 gives 0.
        case LibelleSecondaire: return nSousIndex >= 0 && nSousIndex < kNombreLibelles ? nAdresse(u"") : 0;
        case Constantes: return nAdresse(Description().tabConstantes.data());
        case NombreConstantes: return std::ssize(Description().tabConstantes);
        case Indexes: return nAdresse(Description().tabIndexes.data());
        case NombreIndexes: return std::ssize(Description().tabIndexes);
        case NomsTypes: return nAdresse(kNomsTypes);
        case NombreNomsTypes: return std::ssize(kNomsTypes);
        case Fonctions: return nAdresse(Description().tabFonctions.data());
        case NombreFonctions: return std::ssize(Description().tabFonctions);
        case Bloc: return nAdresse(Description().tabBloc.data());
        case TailleBloc: return std::ssize(Description().tabBloc);
    }
    return 0;
}

}  // namespace vxjava

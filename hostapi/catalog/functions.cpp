#include "hostapi/catalog/functions.h"

#include <array>

#include "hostapi/catalog/name_index.h"

namespace vxjava {
namespace {

// A second number under which the host knows a function.
struct stAlias {
    int nNumero;
    int nFonction;
};

constexpr stAlias kAlias[] = {
    {888, 180},   // EnModeTest
    {940, 295},   // ChampContextuel
    {941, 244},   // ChampEnCours
    {942, 245},   // ChampPremier
    {1048, 425},  // HAjoute
};

std::array<const stFonction*, kNbNumerosFonction> tabConstruitIndexParNumero() {
    std::array<const stFonction*, kNbNumerosFonction> tabIndex{};
    for (const stFonction& fonction : tabFonctions()) tabIndex[fonction.nNumero] = &fonction;
    for (const stAlias& alias : kAlias) tabIndex[alias.nNumero] = tabIndex[alias.nFonction];
    return tabIndex;
}

// Each tolerance includes those before it.
enum class ETolerance { Aucune, Variadique, Objets };

bool bEstObjet(EGenreResultat eGenre) {
    return eGenre == EGenreResultat::Objet || eGenre == EGenreResultat::NomTraitement;
}

bool bConvient(EGenreResultat eParametre, EGenreResultat eArgument, ETolerance eTolerance) {
    return eParametre == eArgument || bGenresCompatibles(eParametre, eArgument) ||
           (eTolerance == ETolerance::Objets && (bEstObjet(eParametre) || bEstObjet(eArgument)));
}

bool bAccepte(const stSyntaxe& syntaxe, std::span<const EGenreResultat> tabArguments, ETolerance eTolerance) {
    const size_t nParametres = syntaxe.tabParametres.size();
    const bool bVariadique = eTolerance != ETolerance::Aucune && syntaxe.bVariadique();
    if (bVariadique ? tabArguments.size() < nParametres : tabArguments.size() != nParametres) {
        return false;
    }
    const size_t nFixes = bVariadique ? nParametres - 1 : nParametres;
    for (size_t i = 0; i < nFixes; ++i) {
        if (!bConvient(syntaxe.tabParametres[i], tabArguments[i], eTolerance)) return false;
    }
    return true;
}

}  // namespace

const stFonction* pChercheFonction(CTStringView sNom) {
    static const CIndexParNom index(tabFonctions());
    return index.pCherche(sNom);
}

const stFonction* pGetFonctionJava(int nNumero, MasqueCibles nCibles) {
    static const auto tabIndex = tabConstruitIndexParNumero();
    if (nNumero < 0 || nNumero >= kNbNumerosFonction) return nullptr;
    const stFonction* pFonction = tabIndex[nNumero];
    return pFonction && bCiblesCommunes(pFonction->nCibles, nCibles) ? pFonction : nullptr;
}

std::optional<size_t> nChoisitSyntaxe(std::span<const stSyntaxe> tabSyntaxes,
                                      std::span<const EGenreResultat> tabArguments) {
    for (ETolerance eTolerance : {ETolerance::Aucune, ETolerance::Variadique, ETolerance::Objets}) {
        for (size_t i = 0; i < tabSyntaxes.size(); ++i) {
            if (bAccepte(tabSyntaxes[i], tabArguments, eTolerance)) return i;
        }
    }
    return std::nullopt;
}

}  // namespace vxjava

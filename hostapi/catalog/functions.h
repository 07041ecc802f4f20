// The built-in Zelkan functions and their Java counterparts: each is a static method of a
// framework class. The generator, the host's compiler and the framework all read this one table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "hostapi/catalog/result_kind.h"
#include "hostapi/catalog/targets.h"
#include "support/text/string.h"

namespace vxjava {

// One way to call a function. A last parameter of an array kind takes all remaining arguments.
struct stSyntaxe {
    // Zelkan type code of the result; 0 for a procedure.
    uint16_t nTypeResultat;
    std::span<const EGenreResultat> tabParametres;

    // Every value comes back as a framework object.
    constexpr EGenreResultat eGenreResultat() const {
        return nTypeResultat == 0 ? EGenreResultat::Aucun : EGenreResultat::Objet;
    }
    constexpr bool bVariadique() const { return !tabParametres.empty() && bEstGenreTableau(tabParametres.back()); }
};

// The class that the later syntaxes of a function call, on some platforms.
struct stAutreClasse {
    CTStringView sClasse;
    size_t nPremiereSyntaxe = 1;
    MasqueCibles nCibles = kToutesCibles;
};

struct stFonction {
    int nNumero;
    CTStringView sClasse;
    CTStringView sNom;
    CTStringView sNomJava;
    MasqueCibles nCibles;
    // Never empty; in the order in which `nChoisitSyntaxe` tries them.
    std::span<const stSyntaxe> tabSyntaxes;
    // Android permissions, separated by TAB.
    CTStringView sPermissions = {};
    stNiveauxAPI stNiveaux = {};
    // Empty when every syntax is a method of `sClasse`.
    stAutreClasse autreClasse = {};

    // The class that holds the method of that syntax on those platforms.
    CTStringView sClasseSyntaxe(size_t nSyntaxe, MasqueCibles nCibles) const;
    // False for a function that accepts any arguments, as objects, and returns an object.
    bool bSyntaxesTypees() const;
};

// Functions are numbered from 0 to `kNbNumerosFonction` - 1; a few have two numbers.
inline constexpr int kNbNumerosFonction = 1105;
// Marks the host's description of a function as one of this table.
inline constexpr uint8_t kMarqueurComposant = 45;

// The functions that the generator treats apart.
inline constexpr int kFonctionOuvre = 51;
inline constexpr int kFonctionPolygone = 710;
inline constexpr int kFonctionAssertion = 733;
inline constexpr int kFonctionRectangleDegrade = 763;

// Every function once, grouped by framework class.
std::span<const stFonction> tabFonctions();

// The function of that name on any platform, ignoring case and accents; null when none.
const stFonction* pChercheFonction(CTStringView sNom);

// The function of that number, or null when none of the given platforms has it.
const stFonction* pGetFonctionJava(int nNumero, MasqueCibles nCibles);

// Index of the syntax to call with such arguments. An exact match wins over one that needs a
// variadic parameter, which wins over one that converts to or from objects.
std::optional<size_t> nChoisitSyntaxe(std::span<const stSyntaxe> tabSyntaxes,
                                      std::span<const EGenreResultat> tabArguments);

}  // namespace vxjava

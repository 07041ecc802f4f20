// Extension attributes: the options written between angle brackets after a Zelkan type.
//
// Attributes and their lists are plain values; a list keeps the order in which it was filled.
#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

class CAny;

// The attributes that change the generated code.
inline constexpr std::uint32_t kAttributAgrandissement = 3;
inline constexpr std::uint32_t kAttributReferenceFaible = 6;
inline constexpr std::uint32_t kAttributInstanceFD = 18;

enum class EGenreAttribut : std::uint32_t { Booleen = 1, Entier = 2, Chaine = 3, Any = 4 };

struct CAttributCommun {
    std::uint32_t nIdAttribut = 0;
    CTString sNom = {};
    // In the order of EGenreAttribut. A boolean attribute has no value: its presence means true.
    std::variant<std::monostate, std::uint32_t, CTString, std::shared_ptr<const CAny>> Valeur = {};

    EGenreAttribut nGenreAttribut() const { return static_cast<EGenreAttribut>(Valeur.index() + 1); }

    // 1 for a boolean; 0 for a text and for a typed value that is no integer.
    std::int32_t nValeurEntiere() const;

    // Empty for a boolean, an integer and a typed value that has no text.
    CTString sValeurTexte() const;

    CAny Any() const;
    void CopieDansAny(CAny& cible) const;
};

struct CListeAttributCommun {
    std::vector<CAttributCommun> tabAttributs = {};

    bool bEstVide() const { return tabAttributs.empty(); }

    // The first attribute with that identifier, or null.
    const CAttributCommun* pChercheAttribut(std::uint32_t nId) const {
        for (const CAttributCommun& attribut : tabAttributs) {
            if (attribut.nIdAttribut == nId) return &attribut;
        }
        return nullptr;
    }
};

}  // namespace vxjava

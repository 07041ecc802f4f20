// The IDE's queries. A query exports itself: it walks its own tree, children first, and tells an exporter of each node.
// Operators and the types of joins, limits and so on are the IDE's numbers, which an exporter passes on unchanged.
#pragma once

#include <optional>

#include "support/text/string.h"

namespace vxjava {

class CAny;

inline constexpr int kOperateurLike = 32;
// The kind of an operand that is a literal.
inline constexpr int kGenreLitteral = 48;

// Stands for a node in later calls. The exporter chooses it; an empty one is no node.
using TNoeudRequete = CTString;

enum class ETypeRequete { Select = 1, Update = 3, Insert = 4, Delete = 5 };

struct stOptionsLike {
    bool bSensibleCasse = false;
    bool bCommencePar = false;
    bool bContient = false;
    bool bFinitPar = false;
    bool bNegation = false;
    char16_t cEchappement = 0;
};

class IExportRequete {
public:
    using TNoeud = TNoeudRequete;

    virtual ~IExportRequete() = default;

    // Either the nodes come between Debute and Termine, or Refuse is the only call.
    virtual bool bOperateurSupporte(int nOperateur) const = 0;
    virtual void Debute() = 0;
    virtual void Termine(const TNoeud& racine) = 0;
    virtual void Refuse(CTStringView sMessage) = 0;

    // Leaves
    virtual TNoeud Litteral(const CAny& valeur) = 0;
    virtual TNoeud Parametre(CTStringView sNom) = 0;
    virtual TNoeud Rubrique(CTStringView sNom, CTStringView sAlias, CTStringView sFichier,
                            CTStringView sAliasFichier) = 0;
    virtual TNoeud Fichier(CTStringView sNom, CTStringView sAlias) = 0;

    // Expressions. The options of one come before its operands.
    virtual TNoeud Expression(int nOperateur, std::optional<CTStringView> sTexte, CTStringView sSecondTexte) = 0;
    virtual TNoeud Agregat(int nOperateur, CTStringView sTexte, CTStringView sSecondTexte, int nSelection) = 0;
    virtual void AjouteOperande(const TNoeud& expression, int nOperateur, const TNoeud& operande, int nGenre) = 0;
    virtual void OptionsLike(const TNoeud& expression, const stOptionsLike& options) = 0;
    virtual void OptionBetween(const TNoeud& expression, bool bNegation) = 0;
    virtual void OptionsIn(const TNoeud& expression, int nExpressions, bool bNegation) = 0;
    virtual void OptionNull(const TNoeud& expression, bool bNegation) = 0;
    virtual void OptionMatchAgainst(const TNoeud& expression, bool bTous) = 0;

    // Clauses
    virtual TNoeud Select(int nType) = 0;
    virtual TNoeud From() = 0;
    virtual TNoeud Jointure(int nType) = 0;
    virtual TNoeud Where(const TNoeud& condition) = 0;  // no node without a condition
    virtual TNoeud GroupBy() = 0;
    virtual TNoeud Having(const TNoeud& condition) = 0;
    virtual TNoeud OrderBy() = 0;
    virtual TNoeud Limit(int nType, int nEnregistrements, int nDecalage) = 0;
    virtual TNoeud Set() = 0;  // its elements go by two: an item, then its value

    virtual void AjouteElement(const TNoeud& parent, const TNoeud& element) = 0;
    virtual void FixeAlias(const TNoeud& noeud, CTStringView sAlias) = 0;
    virtual void FixePartiesJointure(const TNoeud& jointure, const TNoeud& gauche, bool bGauche, const TNoeud& droite,
                                     bool bDroite) = 0;
    virtual void FixeConditionJointure(const TNoeud& jointure, const TNoeud& condition) = 0;
    // nIndice is the item's place among those selected, or -1.
    virtual void AjouteTri(const TNoeud& orderBy, const TNoeud& rubrique, int nSens, int nIndice) = 0;

    // Whole queries
    virtual TNoeud Requete(ETypeRequete eType) = 0;
    virtual void AjouteClause(const TNoeud& requete, const TNoeud& clause) = 0;
    virtual void AjouteUnion(const TNoeud& requete, const TNoeud& autre, bool bTout) = 0;
    virtual void SousRequete(const TNoeud& requete, int nType, const TNoeud& operande, CTStringView sOperateur) = 0;
};

class IRequeteHote {
public:
    virtual ~IRequeteHote() = default;

    virtual CTString sGetNom() const = 0;
    virtual CTString sGetCodeSQL() const = 0;
    virtual void Exporte(IExportRequete& exporteur) const = 0;
};

class IServiceRequetesHote {
public:
    virtual ~IServiceRequetesHote() = default;

    // A query that is an element of the project; null for any other name.
    virtual const IRequeteHote* pGetRequete(CTStringView sNom) const = 0;
};

}  // namespace vxjava

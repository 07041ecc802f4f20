// The questions that the translator puts to the IDE's analyser while it types and writes expressions.
//
// They concern the routine whose context is active. The default answers suit a compiler that resolves
// every path before it hands a routine over, and a project without attributes or translated texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "hostapi/code/attributes.h"
#include "hostapi/code/error_item.h"
#include "hostapi/code/expression.h"
#include "hostapi/code/typed_value.h"
#include "support/text/string.h"

namespace vxjava {

class IAnalyseArbreZK;

// A request to compile a path. A name can have several readings; the translator picks among them.
struct UstDemandeCompilation {
    // The path is the target of an assignment.
    bool bCible = false;
    // Options of the IDE's variable lookup, in bits 0 and 1.
    std::uint32_t nOptions = 0;
    IAnalyseArbreZK* pGenerateur = nullptr;

    // The readings, each with its cursor on its last record.
    std::vector<UstArbreValeur> tabResultats = {};
    // Set when the path does not compile at all.
    std::optional<UstErreurHote> stErreur = {};
};

// Gives the declared spelling of what is looked up in a value at run time.
class IDescriptionValeur {
public:
    struct stElement {
        CTString sNom;
        std::shared_ptr<const IDescriptionValeur> pDescription;
    };

    virtual ~IDescriptionValeur() = default;
    virtual std::optional<CTString> ChercheMembre(CTStringView sNom) const = 0;
    virtual std::optional<stElement> ChercheElement(CTStringView sNom) const = 0;
};

struct UstNomType {
    CTString sNom = {};
    CTString sQualificatif = {};
    UstPosition stPosition = {};
    // What follows the name: dimensions or options, in the node's list.
    UstExpression* pSuite = nullptr;
};

enum class EReponseType { Trouve = 0, Inconnu = 1, Ambigu = 2, PasUnType = 3 };

// The extension attributes written on a type.
struct UstAttributsDeclares {
    bool bValides = true;
    std::optional<CListeAttributCommun> Liste = {};
};

// A text in every language of the project, in the project's order.
using CTextesParLangue = std::vector<CTString>;

// A translated message with parameters.
struct UstMessageParametre {
    struct stParametre {
        int nNumero = 0;
        CTextesParLangue tabTextes = {};
    };

    CTextesParLangue tabTextes = {};
    std::vector<stParametre> tabParametres = {};
    int nReponseDefaut = 0;
    int nReponseAnnulation = 0;
    // A message whose mode is not 0 has no second text.
    int nMode = 0;
    CTextesParLangue tabSecondsTextes = {};
};

class IAnalyseurExpressions {
public:
    virtual ~IAnalyseurExpressions() = default;

    // The project's strings are 8-bit.
    virtual bool bChainesAnsi() const = 0;

    // The type that a name stands for in a declaration. nOptions are those of the type inference.
    virtual EReponseType eTypeParNom(const UstNomType& stNom, std::uint32_t nOptions, UstValeurTypee& stType) = 0;

    // The type of the program element of that name.
    virtual EReponseType eTypeElement(const UstNomType& stNom, UstValeurTypee& stType) {
        return eTypeParNom(stNom, 0, stType);
    }

    // Compiles the path of a Nom node.
    virtual void CompileValeur(const UstExpression& stChemin, UstDemandeCompilation& stDemande) {
        if (!stChemin.stArbre.bEstVide()) stDemande.tabResultats.push_back(stChemin.stArbre);
    }

    // Until it is called again with an empty name, the bare name of an item means that of this data file.
    virtual void FixeFichierParcouru(CTStringView /*sFichier*/) {}

    // Whether two operands may be compared: for equality or, with bOrdre, for order.
    // A constant is null when its operand has none.
    virtual bool bSontComparables(const UstValeurTypee& /*stGauche*/, const CAny* /*pGauche*/,
                                  const UstValeurTypee& /*stDroite*/, const CAny* /*pDroite*/, bool /*bOrdre*/) {
        return true;
    }

    // The description of the value that a record denotes; null when the IDE has none.
    virtual std::shared_ptr<const IDescriptionValeur> pDescriptionValeur(const UstNoeudValeur&) { return nullptr; }

    // The attributes that a type node, or the attribute node of one, carries.
    virtual UstAttributsDeclares stLitAttributs(const UstExpression&) { return {}; }

    // Whether the attributes suit the type.
    virtual bool bAccepteAttributs(const CListeAttributCommun&, const UstValeurTypee&, const UstPosition&) {
        return true;
    }

    // "<advanced type> de <name>": the attributes that tie the type to its description.
    virtual std::optional<CListeAttributCommun> AttributsDeDescription(CTStringView /*sNomType*/, const UstValeurTypee&,
                                                                       const UstExpression& /*stDescription*/) {
        return std::nullopt;
    }

    // Whether an array declared without saying so grows when it is written past its end.
    virtual bool bTableauxAgrandissables() const { return false; }

    virtual CTextesParLangue TexteMultilingue(const UstReferenceTexte&) { return {}; }

    // The texts kept with the routine; empty when there is none.
    virtual CTextesParLangue TexteParCle(CTStringView /*sCle*/) { return {}; }
    virtual CTextesParLangue TexteParNumero(std::uint32_t /*nNumero*/) { return {}; }

    virtual std::optional<UstMessageParametre> MessageParametre(std::uint64_t /*nNumero*/) { return std::nullopt; }
};

}  // namespace vxjava

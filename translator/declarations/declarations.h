// Declares variables and members. Each is a VXObjet to Java, and holds an instance of the framework class that suits
// its Zelkan type; one that is allocated later holds VXVarNonAllouee.ref until then.
//
// A type that the target lacks is reported, and its variable is declared all the same.
#pragma once

#include <memory>

#include "hostapi/code/class_description.h"
#include "hostapi/code/expression.h"
#include "translator/expressions/writer.h"
#include "translator/model/local_elements.h"

namespace vxjava {

class CTypeGen;
enum class EDiffusion;

// What a declaration statement says besides the name and the type.
struct stInitialisation {
    CListeExpressions tabArguments = {};  // of the constructor
    UstExpression* pValeur = nullptr;     // "= value"
    UstExpression* pReference = nullptr;  // "<- variable"
};

enum class EPlacementVariable {
    // A local of the routine's scope or, in declaration code, a variable of the element being generated.
    Courant,
    // The same, but the caller declares a local itself: a parameter.
    SansHissage,
    // A variable of the project.
    Projet,
};

class CGenereDeclarations : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // A declaration statement, for one of its names.
    void GenereDeclarationVariable(const UstDeclarationLocale& stDeclaration, const stInitialisation& stInit = {});

    // Checks a variable's type and makes the variable known; its declaration line is written by its scope or with the
    // element's globals.
    std::shared_ptr<const CTypeGen> pDeclareVariable(const UstDeclarationLocale& stDeclaration, CTStringView sNomGenere,
                                                     EPlacementVariable ePlacement = EPlacementVariable::Courant);

    // Reports the type of the variable of a record when the target lacks it.
    void VerifieTypeNoeud(const UstNoeudValeur& stNoeud);

    // One declaration line. Objects and arrays are left unallocated, and with bNonAlloue everything is.
    void DeclareVariable(const CTypeGen& type, CTStringView sNomGenere, CTStringView sNomSource, bool bNonAlloue);

    // The variables of the innermost name level, as fields. Any level but the project's is emptied.
    void GenereVariablesGlobales();

    // The field of a member of a class or a structure.
    void GenereDeclarationMembre(const UstMembre& stMembre, CTStringView sNomGenere);

    // Inside a constructor: allocates a member that its declaration left unallocated; nothing for any other.
    void GenereAllocationMembre(const UstMembre& stMembre);

    void GenereConstructeurStructure(const CTypeGen& type, const CZKCommunClass& structure);

    // The initial values in a DeclarationClasse node.
    void GenereValeursInitiales(const UstExpression& stDeclarationClasse);

    // "name = new ...;" and a line end. sValeur is the text of a constant initial value.
    void GenereAllocationInstance(const CTypeGen& type, CTStringView sNomGenere, CTStringView sNomSource,
                                  const CListeExpressions& tabArguments = {}, CTStringView sValeur = {});

private:
    void VerifieType(const UstDeclarationLocale& stVariable, EDiffusion eDiffusion);
    bool bEstGere(const UstValeurTypee& stType, const CListeAttributCommun* pAttributs) const;
    void GenereAllocationObjet(const CTypeGen& type, CTStringView sNomGenere, const CListeExpressions& tabArguments);
    void GenereInitialisation(const CTypeGen& type, CTStringView sNomGenere, CTStringView sMethode,
                              UstExpression* pValeur);
};

// A name for a variable of the generator's own. No two are the same for as long as the module is loaded.
CTString NomVariableTemporaire(const CFormatNameGen& noms);

}  // namespace vxjava

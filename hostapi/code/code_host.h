// The IDE's compiler, as the generator sees it: the "host context" that an exporter receives with its project.
#pragma once

#include <memory>
#include <vector>

#include "hostapi/code/routine.h"
#include "hostapi/project.h"

namespace vxjava {

struct CZKCommunClass;
class IAnalyseurExpressions;
class IServiceErreursHote;

class IHoteCode {
public:
    virtual ~IHoteCode() = default;

    // Null when the element cannot be opened.
    virtual std::unique_ptr<IElementHote> pOuvreElement(ETypeElement eType, CTStringView sNom) = 0;
    // Null when the project has no such class.
    virtual const CZKCommunClass* pDescriptionClasse(CTStringView sNom) = 0;
    // The structures that the project, a collection or a window declares. A class's are in its description.
    virtual std::vector<const CZKCommunClass*> tabStructures(ETypeElement eType, CTStringView sNom) = 0;

    // Makes names resolve as they do inside this routine. Only one context is active at a time.
    virtual bool bActiveContexte(ITraitementHote& traitement) = 0;
    virtual void SuspendContexte() = 0;

    // Compiles the routine whose context is active. Null when it has errors, which the compiler reports itself.
    virtual std::shared_ptr<const UstTraitementCompile> pCompile(ITraitementHote& traitement) = 0;
    // Compiles statements given as text, in the active context. Null when they have errors.
    virtual std::shared_ptr<const UstTraitementCompile> pCompileTexte(CTStringView sCode,
                                                                      const UstPosition& stPosition) = 0;

    // The project's option that ends a local variable with its block, not with its routine.
    virtual bool bVariablesLimiteesAuBloc() const = 0;

    virtual IAnalyseurExpressions& Analyseur() = 0;
    virtual IServiceErreursHote& ServiceErreurs() = 0;
    // Redraws the IDE's error pane.
    virtual void ActualiseVoletErreurs() = 0;
};

}  // namespace vxjava

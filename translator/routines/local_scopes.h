// Decides where the local variables of a routine are declared.
//
// A Zelkan local outlives its block unless the project says otherwise, and a Java local does not. So declarations are
// hoisted: to the top of the routine or, in a project with block scopes, only out of what becomes a try statement.
#pragma once

#include <cstddef>
#include <vector>

#include "translator/names/variable_set.h"

namespace vxjava {

class CGenereCodeSourceGen;
class CTexteCode;

enum class EPortee {
    Hissee,    // declarations are collected, and written in front of the scope
    SurPlace,  // declarations are written where they stand
};

class CGestionVariableLocale {
public:
    explicit CGestionVariableLocale(CGenereCodeSourceGen& gen);

    // Declares a variable in the innermost scope; it may be written at once into the current text.
    void DeclareVariableLocale(CInfoVariable variable);
    // The block of declarations that goes to the top of the routine.
    CTexteCode TermineVariablesLocales();

private:
    friend class CModifiePorteeVariableLocale;

    struct stNiveau {
        EPortee ePortee;
        int nImbrication = 1;
        std::size_t nPosition = 0;  // where hoisted declarations go in the text that was current on entry
        CTableVariablesLocales Variables{};
    };

    void OuvreNiveau(EPortee ePortee);
    void FermeNiveau();
    CTexteCode BlocDeDeclarations(const CTableVariablesLocales& variables) const;

    CGenereCodeSourceGen& m_Gen;
    std::vector<stNiveau> m_tabNiveaux;
};

// A block scope of the current routine. The same text must be current when it ends as when it began.
class CModifiePorteeVariableLocale {
public:
    explicit CModifiePorteeVariableLocale(CGenereCodeSourceGen& gen, EPortee ePortee = EPortee::SurPlace);
    ~CModifiePorteeVariableLocale();
    CModifiePorteeVariableLocale(const CModifiePorteeVariableLocale&) = delete;
    CModifiePorteeVariableLocale& operator=(const CModifiePorteeVariableLocale&) = delete;

private:
    CGestionVariableLocale& m_Gestion;
};

}  // namespace vxjava

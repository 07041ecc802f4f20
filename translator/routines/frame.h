// The frame of the open routine: the calls that tell the framework when it begins and ends, and the handlers that its
// automatisms ask for.
#pragma once

#include "translator/routines/routine_info.h"

namespace vxjava {

class CCadreTraitement {
public:
    CCadreTraitement(CGenereCodeSourceGen& gen, bool bAvecEtiquettes);

    // Whether the body needs a try block, which GenereSortie completes.
    bool bExiste() const;
    // Writes the entry calls into the routine's prologue.
    void GenereEntree(bool bMethodeGlobale) const;
    // Writes the catch and finally clauses into the current text.
    void GenereSortie() const;

private:
    enum class ERole { Aucun, ProcedureLocale, ProcedureGlobale, Methode, Constructeur, FermetureAvecAncetres };

    ERole eRole() const;
    bool bIntercepteErreurs() const;
    bool bIntercepteExceptions() const;
    void GenereGestionAutoErreur() const;
    void GenereFinally() const;

    CGenereCodeSourceGen& m_Gen;
    CInfoGenTraitement& m_Info;
    UstAutomatismes m_stAutomatismes;
    bool m_bAvecEtiquettes;
};

// Writes the call of the method that was generated for an ancestor.
void GenereAppelAncetre(CGenereCodeSourceGen& gen, CTStringView sMethode);

}  // namespace vxjava

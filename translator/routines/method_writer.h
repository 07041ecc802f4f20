// Translates the open routine into the text of one method, and of its overloads:
//
//     header
//     {
//         prologue, local variables
//         try                                   when the routine has a frame
//         {
//             members' construction
//             try                               when it has labels
//             {
//                 ancestors, statements
//             }
//             catch, finally                    the code after CAS ERREUR, CAS EXCEPTION and FIN
//         }
//         catch, finally                        the frame
//     }
#pragma once

#include <optional>

#include "translator/routines/routine_writer.h"

namespace vxjava {

struct stMethode {
    CTexteCode Texte;
    // False when the routine does nothing, so that the method can be left out.
    bool bContientCode = false;
};

class CGenereMethode {
public:
    CGenereMethode(CGenereCodeSourceGen& gen, EProprietaire eProprietaire);

    // Nothing when the IDE could not compile the routine.
    std::optional<stMethode> Genere();

private:
    stMethode CopieCodeNatif();
    stMethode Traduit(const UstTraitementCompile& compile);
    void ReporteErreursEnAttente();
    bool bGenereCorps(const UstTraitementCompile& compile, bool bAvecCadre);
    stChemin GenereInstructions(const UstTraitementCompile& compile, const ITraitementHote& traitement);
    bool bAppelleAncetres() const;
    void GenereAncetres(const ITraitementHote& traitement);
    void GenereDeclarationsAncetre(ITraitementHote& ancetre);
    void TermineCorps(const UstTraitementCompile& compile, stChemin chemin);

    CGenereCodeSourceGen& m_Gen;
    CInfoGenTraitement& m_Info;
    EProprietaire m_eProprietaire;
};

}  // namespace vxjava

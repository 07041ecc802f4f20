// Writes one POUR TOUT. Every form is the same loop over an iterator of the framework:
//
//     IVXParcours parcours1 = null;
//     try
//     {
//         VXObjet vVX_x = ...;                      the variables that the loop declares
//         parcours1 = VXParcoursXxx.pourTout(...);
//         while(parcours1.testParcours())
//         { ... }
//     }
//     finally
//     { ... parcours1.finParcours(); }
//
// Nothing is written when an operand cannot be translated.
#pragma once

#include "javagen/expressions/expression_writer.h"
#include "translator/hooks.h"

namespace vxjava {

class CPourTout : CEcrivainExpressionJava {
public:
    CPourTout(CGenereCodeSourceJava& gen, const UstListeInstructions& corps, unsigned nOptions);

    void Genere(const stParcoursFichier& source);
    void Genere(const UstParcoursTableau& source);
    void Genere(const UstParcoursChamp& source);
    void Genere(const UstParcoursSousChaines& source);
    void Genere(const UstParcoursOccurrences& source);

private:
    // The Java of a loop variable, declared when it is new; empty when the loop has no such variable.
    CTString sVariable(const UstVariableParcours& variable, CTStringView sValeur, EGenreValeur eGenre,
                       UstValeurTypee stType, CTStringView sTypeJava = u"VXObjet");
    CTString sCompteur(const UstVariableParcours& variable);
    CTString sCleAssociative(const UstVariableParcours& variable);
    CTString sCle(const stParcoursFichier& source);
    // Empty when there are none.
    CTString sOptions() const;

    // An empty argument is left out.
    void GenereBoucle(CTStringView sClasse, EClasseUtilisee eUsage, CTStringArray tabArguments,
                      CTStringView sElement = {});

    const UstListeInstructions& m_Corps;
    const unsigned m_nOptions;
    const CTString m_sIterateur;
    CTStringArray m_tabDeclarations;
};

}  // namespace vxjava

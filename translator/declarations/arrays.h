// Writes the allocations of declared arrays, from " = new" to the closing semicolon, and notes the classes they use.
#pragma once

#include "hostapi/code/class_description.h"
#include "hostapi/code/type_descriptions.h"
#include "translator/expressions/writer.h"

namespace vxjava {

class CGenereTableaux : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // For a variable, whose sizes and options may be expressions.
    void GenereAllocationVariable(const UstValeurTypee& stType, const UstPosition& stPosition);

    // For a member. False, with nothing written, when the target lacks the type of the elements.
    bool bGenereAllocationMembre(const UstMembre& stMembre);

private:
    void GenereTableau(const CZKCompilArray& tableau, bool bDynamique, const UstPosition& stPosition);
    void GenereAssociatif(const CAssociatifCompil& associatif, const UstPosition& stPosition);
    bool bGenereTableauMembre(const CZKCompilArray& tableau, bool bInstanceLocale);
    bool bGenereAssociatifMembre(const CAssociatifCompil& associatif);
    bool bGenereTableauSansDimension(const CZKCompilArray* pTableau);
    void GenereTypeElement(UstValeurTypee stElement, const CListeAttributCommun& attributs,
                           const UstPosition& stPosition);
    int nTypeCle(const CAssociatifCompil& associatif);
};

}  // namespace vxjava

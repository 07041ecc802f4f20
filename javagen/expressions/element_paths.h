// The Java paths to a window's controls, menus, variables and procedures, and to those of classes and collections.
//
// Most steps are members of nested classes. Those that exist only at run time, such as the controls of a looper's row
// or of an internal window, are looked up by name.
#pragma once

#include <optional>

#include "hostapi/project.h"
#include "javagen/expressions/expression_writer.h"

namespace vxjava {

class CCheminsElements : CEcrivainExpressionJava {
public:
    using CEcrivainExpressionJava::CEcrivainExpressionJava;

    // The shortest path to "Element.Member" from the object being generated.
    CTString FormateAccesMembre(CTStringView sChemin, EGenreElement eGenre, int nNiveau) const;

    // A control named in the code. One of a kind that the platform lacks is reported and gives no text.
    void GenereReference(const UstArbreValeur& stArbre) const;

private:
    struct stDepart;
    // The path from anywhere in the project. What it learns of the element it starts from stays in `depart`, for
    // another path from the same element.
    CTString FormateAccesElement(CTStringView sChemin, EGenreElement eGenre, int nNiveau,
                                 std::optional<stDepart>& depart) const;
    CTString sAccesRacine(CTStringView sNom, ETypeElement eType) const;
    bool bEstSeparateurMenu(CTStringView sChemin) const;
};

}  // namespace vxjava

// Turns a routine into a method, at the end of the current text.
//
// Each operation opens the routine in the IDE, translates it and closes it again. A routine that cannot be generated
// leaves at most a comment, and the answer false.
#pragma once

#include <functional>

#include "translator/routines/routine_info.h"

namespace vxjava {

// What owns a routine; it decides whether the ancestors of an event are called without being asked.
enum class EProprietaire { Projet = 1, Fenetre = 2, Classe = 5, Collection = 7, ProcedureLocale = 15, Champ = 31 };

class CGenereTraitements {
public:
    explicit CGenereTraitements(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    // A procedure or a method. bEstValide, when given, may report errors in the open routine and refuse it.
    bool bGenereProcedure(ITraitementHote& traitement, EProprietaire eProprietaire,
                          stOuvertureTraitement stOuverture = {}, const std::function<bool()>& bEstValide = {});

    // An event, or the global declarations, of the project, a window or a control. An event without code leaves no
    // method, and one that the target does not have is reported; true when a method was written.
    bool bGenereEvenement(ITraitementHote& traitement, EProprietaire eProprietaire, stOuvertureTraitement stOuverture);

    // The declaration or termination code of the project, a class or a collection. Returns the name of its method;
    // nothing when it holds no code.
    std::optional<CTString> sGenereCodeElement(ITraitementHote& traitement);

private:
    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava

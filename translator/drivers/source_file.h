// The frame of a generated file, shared by every element driver.
#pragma once

#include "support/text/string.h"
#include "translator/element_kind.h"

namespace vxjava {

class CGenereCodeSourceGen;

class CFichierSource {
public:
    explicit CFichierSource(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    // Empties the current text and writes the header comment, then what precedes the class.
    void Debute(CTStringView sLibelle, CTStringView sNomElement, EGenreElement eGenre);
    // The same for a file that writes its imports itself.
    void DebuteSansImports(CTStringView sLibelle, CTStringView sNomElement);
    // Resolves the imports and saves the current text. A file that cannot be saved, or that another element of the
    // run already has, is reported in the run's errors.
    bool bTermine(CTStringView sNomClasse, CTStringView sNomElement);
    // The same for a caller that does not act on the outcome: the file may be written later, on another thread, and is
    // then reported at the latest when generation ends. Answers false only for a class that another element has.
    bool bTermineSansAttendre(CTStringView sNomClasse, CTStringView sNomElement);
    // Takes a class name for the rest of the run. One that is already taken is reported in the run's errors, and
    // fails the run once every element is generated.
    bool bReserveClasse(CTStringView sNomClasse, CTStringView sNomElement);

    void GenereEnteteFichier(CTStringView sLibelle, CTStringView sNomElement);
    // The date and version lines of a header; without bForce, only when comments are on.
    void GenereEnteteDateVersion(bool bForce);

private:
    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava

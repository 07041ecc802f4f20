// What becomes a try statement: the exception block, and the labels that end a routine's body.
#pragma once

#include <functional>

#include "hostapi/code/statements.h"
#include "translator/statements/control_flow.h"

namespace vxjava {

class CGenereCodeSourceGen;

// Whether a routine's body has a CAS ERREUR, CAS EXCEPTION or FIN label.
bool bContientEtiquette(const UstListeInstructions& tabCorps);

class CGenereExceptions {
public:
    explicit CGenereExceptions(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    void GenereBlocException(const UstBlocException& bloc, const UstPosition& stPosition);
    void GenereLeveException(const UstPosition& stPosition);

    // Writes a routine's body, without braces, after what `preambule` writes. Its labels, if it has any, cut it into
    // the try, catch and finally parts of one statement. A repeated label is ignored, and so is any label after FIN.
    stChemin GenereCorpsAvecEtiquettes(const UstListeInstructions& tabCorps, const std::function<void()>& preambule);

private:
    stChemin GenereGestionnaire(const UstListeInstructions& tabCorps, CTStringView sIndicateur);
    stChemin GenereSinon(const UstListeInstructions& tabCorps, CTStringView sIndicateur, stChemin cheminEssai,
                         stChemin cheminGestionnaire);
    void OuvrePartie(ECodeInstruction eEtiquette);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava

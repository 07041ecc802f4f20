// Writes the statements of the current routine into the current text.
//
// A statement that cannot be translated becomes a call that raises its error at run time, and the rest of its block
// becomes comments; so does code that cannot be reached.
#pragma once

#include <span>

#include "hostapi/code/statements.h"
#include "translator/statements/control_flow.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CGenereCodeSourceGen;

// Blocks nested deeper than this are reported, not translated.
inline constexpr int kProfondeurMaxBlocs = 200;

// Writes the lines that tell where code that cannot be reached begins.
void AnnonceCodeInaccessible(CTexteCode& java);

// The body of a loop, and what the line that opens the loop needs to know about it.
struct stCorpsBoucle {
    CTexteCode Texte;                  // braces included
    CFluxControle::stSorties Sorties;  // its sEtiquette goes in front of the loop's keyword
    stChemin Chemin;                   // at the end of the body
};

class CGenereInstructions {
public:
    explicit CGenereInstructions(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    // Writes the statements between braces, and returns the path at their end.
    stChemin GenereBlocInstructions(const UstListeInstructions& tabInstructions);
    // The same without the braces.
    stChemin GenereInstructions(std::span<const UstInstruction> tabInstructions);
    // The same for one part of a body cut by its labels: bApresEchec says that a statement of an earlier part failed,
    // and is set when one of these does.
    stChemin GenereInstructions(std::span<const UstInstruction> tabInstructions, bool& bApresEchec);
    // Generates the block that SORTIR and CONTINUER then aim at. The current text is left untouched.
    stCorpsBoucle GenereCorpsBoucle(const UstListeInstructions& tabInstructions);
    // Writes the source line of a statement as a comment.
    void GenereLigneSource(const UstInstruction& instruction);

private:
    struct stBloc {
        CTexteCode& Texte;
        CTexteCode Brouillon;
        bool bApresEchec = false;
        bool bInaccessible = false;
    };

    void AjouteInstruction(stBloc& bloc, const UstInstruction& instruction);
    void GenereInstruction(const UstInstruction& instruction);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava

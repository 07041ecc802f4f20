// Writes a value tree as one expression over the framework: variables, members, indexes, keywords and database names.
// Calls go on to CGenereAppels, and controls, properties and built-in functions to the target.
#pragma once

#include <optional>

#include "hostapi/code/expression_analyser.h"
#include "translator/element_kind.h"
#include "translator/expressions/operands.h"

namespace vxjava {

enum class EUsageValeur { Lecture, Cible };

// How far a path is written.
enum class EEtendueValeur {
    Entiere,
    AvantProprieteDeValeur,  // an assignment writes that property itself
};

class CGenereValeurs : CEcrivainExpression {
public:
    using CEcrivainExpression::CEcrivainExpression;

    // The path of a reference, given as its Operande, its Reference or its Nom node, with the cursor on the last
    // record. None, after an entry in the routine's error log, when the IDE cannot compile it.
    std::optional<UstArbreValeur> CompileValeur(const UstExpression* pNoeud,
                                                EUsageValeur eUsage = EUsageValeur::Lecture, uint32_t nOptions = 0);

    // Writes the path from its first record, and leaves the cursor on the last record handled. A record that cannot be
    // translated is reported; what was written before it stays.
    void GenereValeur(UstArbreValeur& stArbre, EEtendueValeur eEtendue = EEtendueValeur::Entiere,
                      stOptionsOperande stOptions = {});
    // The same straight into the current text, which must still be empty: a path may clear what it wrote and start
    // again, which GenereValeur lets it do in a text of its own.
    void GenereValeurSansCapture(UstArbreValeur& stArbre, EEtendueValeur eEtendue = EEtendueValeur::Entiere,
                                 stOptionsOperande stOptions = {});

    // The same, answered instead of appended.
    CTString sValeur(UstArbreValeur stArbre, EEtendueValeur eEtendue = EEtendueValeur::Entiere);

    // The Zelkan path of the control under the cursor: "Fenetre.Champ".
    CTString sCheminChamp(const UstArbreValeur& stArbre) const;
};

}  // namespace vxjava

// What the writers of Java expressions and statements need while a routine is open, under short names.
#pragma once

#include "hostapi/code/expression.h"
#include "javagen/writer.h"
#include "translator/expressions/operands.h"
#include "translator/routines/routine_info.h"

namespace vxjava {

class CEcrivainExpressionJava : protected CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

protected:
    stEtatExpression& Etat() const { return m_Gen.Traitement().m_Expression; }

    CTString sOperande(UstExpression* pNoeud, EGenreResultat eVoulu = EGenreResultat::Objet) const {
        return m_Gen.Operandes().sOperande(pNoeud, eVoulu);
    }

    CTStringView sClasseChaine() const { return m_Gen.bChainesAnsi() ? u"VXChaineA" : u"VXChaineU"; }

    // Only the last step of an assigned path is written to; the others are read.
    static bool bEstCible(const UstArbreValeur& stArbre) { return stArbre.bCible && stArbre.bSurLeDernier(); }

    // What was just written is a framework object, on which the path may go on.
    void NoteObjet() const { Etat().eGenreCourant = EGenreResultat::Objet; }

    // The same for an object that takes a new value through its setValeur.
    void NoteVariable(const UstArbreValeur& stArbre) const {
        NoteObjet();
        if (bEstCible(stArbre)) Etat().NoteCibleValeur();
    }

    // Reports one of the errors whose inserts are the name of what the platform lacks, then that of the platform.
    void SignaleSansEquivalent(EErreurGeneration eErreur, const UstNoeudValeur& stNoeud) const;
};

}  // namespace vxjava

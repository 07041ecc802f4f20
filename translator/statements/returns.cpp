/*
 * Writes the Java return for the two source statements that leave a routine, and marks the path as
 * ended. Each sets a flag that silences the other, so the kind generated first decides for the
 * routine.
 */
#include "translator/statements/returns.h"

#include "translator/expressions/literals.h"
#include "translator/expressions/operands.h"
#include "translator/generator.h"
#include "translator/routines/routine_info.h"

namespace vxjava {

void GenereRetour(CGenereCodeSourceGen& gen) {
    CInfoGenTraitement& info = gen.Traitement();
    if (info.m_Flux.m_bRenvoyerVu) return;
    info.m_Flux.m_bRetourVu = true;
    info.m_Flux.m_Chemin.bTermine = true;
    // Java refuses a bare return in a method that has a result, so such a method returns a VXVoid
    // that carries its name.
    gen.Texte().Ligne(info.m_eGenreRetour == EGenreRetour::Valeur ? sRetourSansValeur(info) : u"return;");
}

void GenereRenvoyer(CGenereCodeSourceGen& gen, UstExpression* pValeur, const UstPosition& stPosition) {
    CInfoGenTraitement& info = gen.Traitement();
    if (!pValeur || info.m_Flux.m_bRetourVu) return;
    info.m_Flux.m_bRenvoyerVu = true;
    // A value counts as returned only if the method has a result.
    info.m_Flux.m_Chemin = {.bTermine = true, .bRenvoie = info.m_eGenreRetour != EGenreRetour::Aucun};

    CTexteCode& java = gen.Texte();
    if (info.m_eGenreRetour != EGenreRetour::Aucun) {
        java.Ajoute(u"return ");
        gen.Operandes().GenereOperande(pValeur, EGenreResultat::Objet);
        java.Ligne(u";");
        return;
    }
    if (info.nTypeTraitement() == kFermetureFenetre) {
        java.Appel(u"setValeurRenvoyee", gen.Operandes().sOperande(pValeur, EGenreResultat::Objet));
    } else {
        gen.Erreurs().SignaleNonDisponible(EErreurGeneration::ValeurRenvoyeeInterdite, stPosition);
        // The errors collected so far are taken out and become a comment, and the plain return
        // below is still written.
        gen.Erreurs().AjouteCommentaireErreur(java, info.sEchangeJournal());
    }
    java.Ligne(u"return;");
}

CTString sRetourSansValeur(const CInfoGenTraitement& traitement) {
    return Formate(u"return new VXVoid({0});", ChaineLitteraleJava(traitement.m_sNomMethode));
}

}  // namespace vxjava

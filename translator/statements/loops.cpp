/*
 * Turns the source loops into Java do, while and for statements, and works out the path that is
 * left after each one. The body is generated first into a text of its own, because the label that
 * goes in front of the loop's keyword is known only once the body's jumps have been seen. The
 * header is then written, and the body after it. Generating the body leaves the path open, so a
 * loop that cannot be passed has to close it afterwards. Walks over files, fields and other
 * sources are handed to the target's own generator.
 */
#include "translator/statements/loops.h"

#include "support/overloaded.h"
#include "support/values/any.h"
#include "translator/declarations/declarations.h"
#include "translator/expressions/values.h"
#include "translator/generator.h"
#include "translator/hooks.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"
#include "translator/statements/statement_writer.h"
#include "translator/types/evaluation.h"

namespace vxjava {
namespace {

// The test is on the generated Java text, not on a computed value: "(true)" counts as true, but a
// comparison that merely happens to hold does not.
bool bEstConstante(CTStringView sCondition, CTStringView sValeur) {
    return sRogne(sCondition, u"() ") == sValeur;
}

// The framework's code for the comparison that bounds a walk over a data file; none for a plain filter.
std::optional<int> nModeBorne(ECodeNoeud eComparaison) {
    switch (eComparaison) {
        case ECodeNoeud::Egal: return 0x01;
        case ECodeNoeud::CommencePar: return 0x02;
        case ECodeNoeud::SuperieurOuEgal: return 0x10;
        case ECodeNoeud::InferieurOuEgal: return 0x20;
        // Without a mode, GenerePourToutFichier passes the condition on whole, as a filter.
        default: return std::nullopt;
    }
}

}  // namespace

// Expects the header without its label, and returns the body so that the caller can set the path
// from its exits. Callers must touch m_Chemin only after this call, since GenereCorpsBoucle resets
// it.
stCorpsBoucle CGenereBoucles::GenereEnteteEtCorps(CTStringView sEntete, const UstListeInstructions& tabCorps) {
    stCorpsBoucle corps = CGenereInstructions(m_Gen).GenereCorpsBoucle(tabCorps);
    m_Gen.Texte().Ligne(u"{0}{1}", corps.Sorties.sEtiquette, sEntete);
    m_Gen.Texte().AjouteBlocIndente(corps.Texte, true, false);
    return corps;
}

void CGenereBoucles::GenereBoucle(const UstBoucle& boucle) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    // A condition takes precedence over a count, and a loop that has neither is endless.
    if (boucle.pCondition) return GenereFaireTantQue(boucle);
    if (!boucle.pNombre) return GenereBoucleSansFin(boucle.tabCorps);

    const CTString sCompteur = NomVariableTemporaire(m_Gen.Noms());
    // The text of the count goes into the test of the for, so Java evaluates it again before each
    // turn. A count of zero or less gives no turn at all.
    const CTString sNombre = m_Gen.Operandes().sOperande(boucle.pNombre, EGenreResultat::Entier);
    GenereEnteteEtCorps(Formate(u"for( int {0} = 0; {0} < {1}; {0}++ )", sCompteur, sNombre), boucle.tabCorps);
}

void CGenereBoucles::GenereFaireTantQue(const UstBoucle& boucle) {
    const stCorpsBoucle corps = GenereEnteteEtCorps(u"do", boucle.tabCorps);
    const CTString sCondition = m_Gen.Operandes().sOperande(boucle.pCondition, EGenreResultat::Booleen);
    m_Gen.Texte().Ligne(u"while({0});", sCondition);

    // A break reaches the end of the loop whatever the condition is, so the path stays open as
    // GenereCorpsBoucle left it.
    if (corps.Sorties.bSortie) return;
    stChemin& chemin = m_Gen.Traitement().m_Flux.m_Chemin;
    // Without a continue, the condition is reached only from the end of the body. A body that ends
    // with a return therefore ends the path of the whole loop, even if the condition could be
    // false.
    if (!corps.Sorties.bContinue) chemin = corps.Chemin;
    if (bEstConstante(sCondition, u"true")) chemin.bTermine = true;
}

void CGenereBoucles::GenereBoucleSansFin(const UstListeInstructions& tabCorps) {
    CFluxControle& flux = m_Gen.Traitement().m_Flux;
    // Kept to tell whether the body adds failed statements of its own, since the counter is not
    // reset for a loop.
    const int nEchecs = flux.m_nEchecs;
    const stCorpsBoucle corps = CGenereInstructions(m_Gen).GenereCorpsBoucle(tabCorps);

    // The way out may be among the statements that failed, so such a body runs only once, unless a jump needs the loop.
    if (flux.m_nEchecs > nEchecs && !corps.Sorties.bSortie && !corps.Sorties.bContinue) {
        // Only the header is commented out. The braces written below remain as a plain block, so
        // the path after it is that of the body.
        m_Gen.Texte().Ligne(u"// while(true)");
        flux.m_Chemin = corps.Chemin;
    } else {
        m_Gen.Texte().Ligne(u"{0}while(true)", corps.Sorties.sEtiquette);
        if (!corps.Sorties.bSortie) {
            // With no break, nothing after while(true) can be reached. Whether the body returns a
            // value is carried over from its own path.
            flux.m_Chemin = {.bTermine = true, .bRenvoie = corps.Chemin.bRenvoie};
            // AjouteInstruction reads this flag once the loop is written, and puts the unreachable
            // code lines below it.
            flux.m_bAnnonceCodeInaccessible = true;
        }
    }
    m_Gen.Texte().AjouteBlocIndente(corps.Texte, true, false);
}

void CGenereBoucles::GenereTantQue(const UstTantQue& tantQue) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    CTString sCondition = m_Gen.Operandes().sOperande(tantQue.pCondition, EGenreResultat::Booleen);
    // javac rejects the body of a loop that it can see is never entered.
    if (bEstConstante(sCondition, u"false")) sCondition = u"Boolean.FALSE.booleanValue()";
    const stCorpsBoucle corps = GenereEnteteEtCorps(Formate(u"while({0})", sCondition), tantQue.tabCorps);
    // Here a body that ends with a return does not close the path, because the condition may be
    // false at the first test. Only a constant true without a break does.
    m_Gen.Traitement().m_Flux.m_Chemin.bTermine = bEstConstante(sCondition, u"true") && !corps.Sorties.bSortie;
}

// The type of the end value, or else of the start; null when neither is known to be a simple one.
PTypeGen CGenereBoucles::pTypeCompteur(const UstPour& pour) {
    // The end is tried before the start, so its type wins when both are simple.
    for (UstExpression* pBorne : {pour.pFin, pour.pDebut}) {
        PTypeGen pType = m_Gen.Noms().pTypeDepuisTypeHote(m_Gen.Evaluation().stEvalueExpression(pBorne).stType);
        if (bEstGenreSimple(pType->eGenreResultat())) return pType;
    }
    // With null, GenerePour makes a VXEntier counter if it has to declare one, and sBorne leaves
    // the bounds as plain text in the header.
    return nullptr;
}

// The text of the end or of the step. With a type, it is evaluated here and now, into a temporary.
CTString CGenereBoucles::sBorne(UstExpression* pBorne, const CTypeGen* pTypeFige, CTStringView sPrefixe) {
    CTString sValeur = m_Gen.Operandes().sOperande(pBorne, EGenreResultat::Quelconque);
    if (!pTypeFige) return sValeur;
    CTString sTemporaire = m_Gen.Traitement().sNomTemporaire(sPrefixe);
    // This line goes into the current text at once, so it must be written before the loop's
    // header, which then uses only the temporary's name.
    m_Gen.Texte().Ligne(u"VXObjet {0} = new {1}({2});", sTemporaire, pTypeFige->sNomClasse(), sValeur);
    return sTemporaire;
}

void CGenereBoucles::GenerePour(const UstPour& pour, const UstPosition& stPosition) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    const PTypeGen pType = pTypeCompteur(pour);
    // The option for the step counts only if there is a step. The same value decides the opening
    // and the closing of the extra block.
    const bool bTemporaires = pour.bFinEvalueeUneFois || (pour.bPasEvalueUneFois && pour.pPas);
    if (bTemporaires) {
        m_Gen.Commentaire(
            u"// Délimiteur de visibilité pour ne pas étendre la visibilité des variables temporaires _VXExpBorneMax "
            u"et _VXExpPas");
        m_Gen.Texte().OuvreBloc();
    }
    // The end comes before the step, and that is also the order in which their temporaries are
    // evaluated at run time.
    const CTString sFin = sBorne(pour.pFin, pour.bFinEvalueeUneFois ? pType.get() : nullptr, u"_VXExpBorneMax");
    const CTString sPas =
        pour.pPas ? sBorne(pour.pPas, pour.bPasEvalueUneFois ? pType.get() : nullptr, u"_VXExpPas") : u"";
    const CTString sDebut = m_Gen.Operandes().sOperande(pour.pDebut, EGenreResultat::Quelconque);

    CTString sCompteur;
    CTString sInitialisation;
    // An existing variable is only given its start value in the header. Otherwise the header
    // declares a new one.
    if (pour.pCompteur) {
        sCompteur = m_Gen.Operandes().sOperande(pour.pCompteur, EGenreResultat::Objet);
        m_Gen.Objets().RetireAccesObjetCourant(sCompteur);
        sInitialisation = Formate(u"{0}.setValeur({1})", sCompteur, sDebut);
    } else {
        // Declared before the body is generated, because the body may use the counter by name.
        m_Gen.Langage().ElementsLocaux().Declare(
            EGenreValeur::CompteurBoucle, {pour.sCompteur, {pType ? pType->nCode() : MotType{ZKI4}}, stPosition});
        sCompteur = CFormatNameGen::FormateNomVariable(pour.sCompteur);
        sInitialisation =
            Formate(u"VXObjet {0} = new {1}({2})", sCompteur, pType ? pType->sNomClasse() : u"VXEntier", sDebut);
    }

    // Only a constant step can make the loop count down.
    const auto pPasConstant = m_Gen.Evaluation().stEvalueExpression(pour.pPas).pConstante;
    // The end value is included. With counter i, end 1 and a constant step of -1, the test is
    // i.opSupEgal(1). A step held in a variable gives opInfEgal, whatever its sign at run time.
    const CTStringView sComparaison = pPasConstant && !pPasConstant->bPositif() ? u"opSupEgal" : u"opInfEgal";
    const CTString sAvance = pour.pPas ? Formate(u"setValeur({0}.opPlus({1}))", sCompteur, sPas) : u"opInc()";
    GenereEnteteEtCorps(
        Formate(u"for({1};{0}.{2}({3});{0}.{4})", sCompteur, sInitialisation, sComparaison, sFin, sAvance),
        pour.tabCorps);
    if (bTemporaires) m_Gen.Texte().FermeBloc();
}

void CGenereBoucles::GenerePourTout(const UstPourTout& pourTout, const UstPosition& stPosition) {
    const CModifiePorteeVariableLocale portee(m_Gen);
    CCibleInstructions& cible = m_Gen.CibleInstructions();
    // The two exact overloads are preferred to the generic one, which takes the remaining kinds of
    // source with their options unchanged.
    std::visit(Surcharges{
                   [&](const UstParcoursFichier& source) { GenerePourToutFichier(source, pourTout, stPosition); },
                   [&](const UstParcoursChamp& source) {
                       cible.GenerePourTout(source, pourTout.tabCorps,
                                            pourTout.nOptions | (source.bSelection ? kParcoursSelection : 0));
                   },
                   [&](const auto& source) { cible.GenerePourTout(source, pourTout.tabCorps, pourTout.nOptions); },
               },
               pourTout.Source);
}

void CGenereBoucles::GenerePourToutFichier(const UstParcoursFichier& source, const UstPourTout& pourTout,
                                           const UstPosition& stPosition) {
    const ECodeNoeud eCondition = eCodeNoeud(source.pCondition);
    // A file walked between two bounds of an interval is not offered by any target.
    if (eCondition == ECodeNoeud::Intervalle || eCondition == ECodeNoeud::IntervalleEgal) {
        return m_Gen.Erreurs().Signale(EErreurGeneration::OrdresH, stPosition, {}, EDiffusion::Hote);
    }
    stParcoursFichier parcours{source.pFichier, source.pCle, source.pCondition};
    if (const auto nMode = nModeBorne(eCondition)) {
        // The comparison is split up: its left operand replaces the key of the source, and its
        // right operand becomes the bound. For "key >= v" that gives the key, v and mode 0x10, and
        // no filter is passed.
        parcours = {.pFichier = source.pFichier,
                    .pCle = source.pCondition->pOperande1,
                    .pBorne = source.pCondition->pOperande2,
                    .nModeBorne = *nMode};
    }
    m_Gen.CibleInstructions().GenerePourTout(parcours, pourTout.tabCorps, pourTout.nOptions);
}

}  // namespace vxjava

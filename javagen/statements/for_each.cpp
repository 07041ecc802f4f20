/*
 * Translates the operands of each form of loop into Java argument texts, then has GenereBoucle
 * write the loop that all forms share. Building the arguments has side effects: sVariable declares
 * new loop variables for the body and queues their Java lines in m_tabDeclarations, so
 * GenereBoucle must come last. An object serves for one loop, since the iterator's name is fixed
 * and the queue is not emptied.
 */
#include "javagen/statements/for_each.h"

#include "hostapi/code/code_host.h"
#include "hostapi/code/expression_analyser.h"
#include "hostapi/code/type_descriptions.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/records.h"
#include "translator/expressions/target_hooks.h"
#include "translator/expressions/values.h"
#include "translator/names/name_formatter.h"
#include "translator/statements/statement_writer.h"
#include "translator/types/evaluation.h"

namespace vxjava {
namespace {

// Keeps the place of an absent argument: GenereBoucle erases empty texts, which would move the
// later arguments forward.
CTString sOuNull(const CTString& sArgument) {
    return sArgument.empty() ? u"null" : sArgument;
}

// A value that is neither kind of array leaves the element as ZKCONVOYEUR. An element type of
// ZKVIDE becomes the dynamic class type, so that a loop variable is not declared with ZKVIDE.
UstValeurTypee stTypeElements(const UstValeurTypee& stTableau) {
    UstValeurTypee stElement{ZKCONVOYEUR};
    if (const auto* pTableau = stTableau.pDescriptionDe<CZKCompilArray>()) stElement = pTableau->stElement;
    if (const auto* pAssociatif = stTableau.pDescriptionDe<CAssociatifCompil>()) stElement = pAssociatif->stElement;
    return stElement.nMot() == ZKVIDE ? UstValeurTypee{kTypeClasseDynamique} : stElement;
}

}  // namespace

// The body is held by reference and must live until Genere has returned.
CPourTout::CPourTout(CGenereCodeSourceJava& gen, const UstListeInstructions& corps, unsigned nOptions)
    : CEcrivainExpressionJava(gen),
      m_Corps(corps),
      m_nOptions(nOptions),
      m_sIterateur(Formate(u"parcours{0}", gen.nNouveauParcours())) {}

void CPourTout::Genere(const stParcoursFichier& source) {
    const CTString sFichier = sOperande(source.pFichier);
    // Stops before sCle, which would compile the failed file operand a second time.
    if (m_Gen.Traitement().bEnErreur()) return;

    CTStringArray tabArguments{sFichier, sCle(source)};
    // A condition takes precedence over a bound, and a bound brings its mode as a further
    // argument. With neither, the call gets just the file, the key and the start flag.
    if (source.pCondition) {
        tabArguments.push_back(sOperande(source.pCondition, EGenreResultat::Chaine));
    } else if (source.pBorne) {
        tabArguments.insert(tabArguments.end(), {sOperande(source.pBorne), sDecimal(source.nModeBorne)});
    }
    tabArguments.push_back(sFormateBooleen((m_nOptions & kParcoursDepuisDebut) != 0));
    GenereBoucle(u"VXParcoursFichier", EClasseUtilisee::ParcoursFichier, std::move(tabArguments));
}

// The key may name an item without its file.
CTString CPourTout::sCle(const stParcoursFichier& source) {
    if (!source.pCle) return u"null";
    // Compiled again as a value tree, because sOperande gives only Java text and the analyser
    // needs the name of the file.
    const std::optional<UstArbreValeur> stFichier = m_Gen.Valeurs().CompileValeur(source.pFichier);
    IAnalyseurExpressions& analyseur = m_Gen.Hote().Analyseur();
    analyseur.FixeFichierParcouru(stFichier && !stFichier->bEstVide() ? pszNomNoeudValeur(*stFichier) : u"");
    CTString sTexte = sOperande(source.pCle);
    // The file applies to the key alone. Left in place, it would still be set when the analyser
    // reads the expressions that follow, such as the condition or the body.
    analyseur.FixeFichierParcouru({});
    return sTexte;
}

void CPourTout::Genere(const UstParcoursTableau& source) {
    // The type is evaluated apart from the Java text: it gives the element its type and decides
    // below whether the key is a text or a number.
    const UstValeurTypee stTableau = m_Gen.Evaluation().stEvalueExpression(source.pTableau).stType;
    const CTString sTableau = sOperande(source.pTableau);
    const CTString sElement =
        sVariable(source.stElement, Formate(u"VXParcoursFactory.creerVariableParcours({0})", sTableau),
                  EGenreValeur::VariableParcours, stTypeElements(stTableau));
    const CTString sIndice =
        stTableau.nCode() == ZKASSOCIATIF ? sCleAssociative(source.stCle) : sCompteur(source.stCle);

    CTString sQualificatif;
    // A qualifier given as text becomes a string literal and takes precedence over one that has to
    // be computed.
    if (!source.sQualificatif.empty()) {
        sQualificatif = sFormateVXChaine(source.sQualificatif, m_Gen.bChainesAnsi());
    } else if (source.pQualificatif) {
        sQualificatif = sOperande(source.pQualificatif);
    }
    // The three middle arguments are written as null when absent, while options of zero are
    // dropped. A loop with just an element variable gives pourTout(table, element, null, null,
    // null).
    GenereBoucle(u"VXParcoursFactory", EClasseUtilisee::ParcoursTableau,
                 {sTableau, sElement, sOuNull(sIndice), sOuNull(sCompteur(source.stCompteur)), sOuNull(sQualificatif),
                  sOptions()},
                 sElement);
}

void CPourTout::Genere(const UstParcoursChamp& source) {
    const bool bSelection = (m_nOptions & kParcoursSelection) != 0;
    // For a control the loop variable is a whole number, so it is declared like a counter. It is
    // also given as the element, which makes the body read it from the iterator.
    const CTString sElement = sCompteur(source.stElement);
    GenereBoucle(
        bSelection ? u"VXParcoursChampSelection" : u"VXParcoursChamp",
        bSelection ? EClasseUtilisee::ParcoursSelection : EClasseUtilisee::ParcoursChamp,
        {sOperande(source.pChamp), sElement, sCompteur(source.stIndice), sCompteur(source.stCompteur), sOptions()},
        sElement);
}

void CPourTout::Genere(const UstParcoursSousChaines& source) {
    const CTString sElement = sVariable(source.stElement, Formate(u"new {0}()", sClasseChaine()),
                                        EGenreValeur::VariableParcours, {m_Gen.CibleExpressions().nTypeChaine()});
    // Absent variables, a missing separator and zero options disappear from the call instead of
    // becoming null, so the number of arguments varies.
    GenereBoucle(u"VXParcoursSousChaine", EClasseUtilisee::ParcoursSousChaine,
                 {sElement, sCompteur(source.stPosition), sCompteur(source.stCompteur),
                  sOperande(source.pTexte, EGenreResultat::Chaine),
                  source.pSeparateur ? sOperande(source.pSeparateur, EGenreResultat::Chaine) : u"", sOptions()},
                 sElement);
}

void CPourTout::Genere(const UstParcoursOccurrences& source) {
    const CTString sPosition = sCompteur(source.stPosition);
    // The options are written even when they are zero, unlike in the forms that use sOptions. The
    // position plays the part of the element.
    GenereBoucle(u"VXParcoursOccurrence", EClasseUtilisee::ParcoursOccurrence,
                 {sPosition, sCompteur(source.stCompteur), sOperande(source.pCherche, EGenreResultat::Chaine),
                  sOperande(source.pTexte, EGenreResultat::Chaine), sFormateHexa(m_nOptions),
                  source.pOptions ? sOperande(source.pOptions, EGenreResultat::Entier) : u""},
                 sPosition);
}

CTString CPourTout::sVariable(const UstVariableParcours& variable, CTStringView sValeur, EGenreValeur eGenre,
                              UstValeurTypee stType, CTStringView sTypeJava) {
    if (variable.sNom.empty()) return {};
    // An existing variable is used through its own Java text; nothing is declared and sValeur is
    // ignored.
    if (variable.pVariable) {
        CTString sExistante = sOperande(variable.pVariable);
        m_Gen.Objets().RetireAccesObjetCourant(sExistante);
        return sExistante;
    }
    // Declared before GenereBoucle translates the body, so that the body can refer to the
    // variable. Its Java line is only queued here, to be written later inside the try block.
    m_Gen.Langage().ElementsLocaux().Declare(eGenre, {variable.sNom, std::move(stType), variable.stPosition});
    CTString sNom = CFormatNameGen::FormateNomVariable(variable.sNom);
    m_tabDeclarations.push_back(Formate(u"{0} {1} = {2};", sTypeJava, sNom, sValeur));
    return sNom;
}

CTString CPourTout::sCompteur(const UstVariableParcours& variable) {
    return sVariable(variable, u"new VXEntier()", EGenreValeur::CompteurBoucle, {ZKI4});
}

// The key is declared with the string class itself, where the other loop variables are declared as
// VXObjet.
CTString CPourTout::sCleAssociative(const UstVariableParcours& variable) {
    return sVariable(variable, Formate(u"new {0}()", sClasseChaine()), EGenreValeur::CompteurBoucle,
                     {m_Gen.CibleExpressions().nTypeChaine()}, sClasseChaine());
}

CTString CPourTout::sOptions() const {
    return m_nOptions == 0 ? CTString() : sFormateHexa(m_nOptions);
}

void CPourTout::GenereBoucle(CTStringView sClasse, EClasseUtilisee eUsage, CTStringArray tabArguments,
                             CTStringView sElement) {
    if (m_Gen.Traitement().bEnErreur()) return;
    std::erase(tabArguments, CTString());
    CTexteCode& java = Java();

    // Declared outside the try block because Java would otherwise hide it from the finally block.
    // It stays null until pourTout has returned.
    java.Ligne(u"IVXParcours {0} = null;", m_sIterateur);
    java.Ligne(u"try");
    java.OuvreBloc();
    for (const CTString& sDeclaration : m_tabDeclarations) java.Ligne(sDeclaration);
    java.Ligne(u"{0} = {1}.pourTout({2});", m_sIterateur, sClasse, sJoint(tabArguments, u", "));

    // The iterator gives the element itself, not a copy, so that the body can change it.
    stCorpsBoucle corps = CGenereInstructions(m_Gen).GenereCorpsBoucle(m_Corps);
    // Matching whole words keeps longer names intact: replacing vVX_x must not touch vVX_x2. The
    // file form passes no element, so its body stays as it is.
    if (!sElement.empty()) {
        corps.Texte.bRemplaceOccurrences(sElement, m_sIterateur + u".getVariableParcours()", /*bMotEntier=*/true);
    }
    // The body had to be generated before this line, as corps.Sorties supplies the label to put in
    // front of the loop.
    java.Ligne(u"{0}while({1}.testParcours())", corps.Sorties.sEtiquette, m_sIterateur);
    java.AjouteBlocIndente(corps.Texte);
    java.FermeBloc();

    java.Ligne(u"finally");
    java.OuvreBloc();
    // Java also runs the finally block when the body returns or throws. The iterator is still null
    // if a declaration or pourTout itself threw.
    java.Ligne(u"if({0} != null)", m_sIterateur);
    java.OuvreBloc();
    java.Ligne(u"{0}.finParcours();", m_sIterateur);
    java.FermeBloc();
    java.FermeBloc();
    java.Ligne();
    // Reached only after the loop is written, so a loop whose operands failed does not register
    // its class.
    m_Gen.CibleFichiers().NoteClasseUtilisee(eUsage);
}

}  // namespace vxjava

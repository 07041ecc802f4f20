/*
 * Turns the calls a query makes while walking its tree into Java statements, written at once and
 * in call order. A call that makes a node writes its declaration and returns the variable's name;
 * later calls use that name to link nodes or set options, so a node must be made before it is
 * attached. An empty name stands for an absent node, which AjouteElement and AjouteClause pass
 * over. Debute opens initArbre, and Termine closes it and writes the file methods from the list
 * that Fichier filled on the way.
 */
#include "javagen/queries/query_exporter.h"

#include <algorithm>

#include "javagen/names/type_mapping.h"
#include "support/values/any.h"
#include "translator/expressions/literals.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

// Operator codes for which bOperateurSupporte answers false. Any other code is accepted, even an
// unknown one.
constexpr int kOperateursAbsentsDuFramework[] = {73, 94};

// The variable of a node that has a text of its own is named after it.
CTString sNomVariable(CTStringView sPrefixe, CTStringView sTexte, CTStringView sSansTexte) {
    return sTexte.empty() ? CTString(sSansTexte) : Concatene(sPrefixe, CFormatNameGen::FormateIdentifiant(sTexte));
}

CTStringView sNomVariable(ETypeRequete eType) {
    switch (eType) {
        case ETypeRequete::Select: return u"varReqSelect";
        case ETypeRequete::Update: return u"varReqUpdate";
        case ETypeRequete::Insert: return u"varReqInsert";
        case ETypeRequete::Delete: return u"varReqDelete";
    }
    // Reached only by a value outside the four enumerators.
    return u"varInconnu";
}

// The constructor arguments shared by Expression and Agregat: the operator's number, then both
// texts as Java literals.
CTString sArgumentsExpression(int nOperateur, CTStringView sTexte, CTStringView sSecondTexte) {
    return Formate(u"{0}, {1}, {2}", nOperateur, ChaineLitteraleJava(sTexte), ChaineLitteraleJava(sSecondTexte));
}

}  // namespace

// The frame

bool CExportRequeteJava::bOperateurSupporte(int nOperateur) const {
    return std::ranges::count(kOperateursAbsentsDuFramework, nOperateur) == 0;
}

// Leaves the body of initArbre open on return: whatever is written next lands in it, until
// FermeArbre closes the block.
void CExportRequeteJava::Debute() {
    m_Java.Bloc(u"public String getNomLogique()", {Formate(u"return {0};", ChaineLitteraleJava(m_Requete.sGetNom()))});
    m_Java.Bloc(u"public String getCodeSQLOriginal()",
                {Formate(u"return {0};", ChaineLitteraleJava(m_Requete.sGetCodeSQL()))});
    m_Java.Ligne(u"public Requete initArbre() throws VXInvalidSQLException");
    m_Java.OuvreBloc();
}

void CExportRequeteJava::Termine(const TNoeud& racine) {
    FermeArbre(Formate(u"return {0};", racine));
}

// Takes the place of the whole Debute to Termine sequence. It calls Debute itself, so a call after
// Debute would write the same methods twice. With no file recorded, the two file methods hold just
// their default case.
void CExportRequeteJava::Refuse(CTStringView sMessage) {
    Debute();
    FermeArbre(Formate(u"throw new VXInvalidSQLException({0});", ChaineLitteraleJava(sMessage)));
}

// The last instruction must leave initArbre, by a return or a throw, since the method has a
// result. The file methods come after it because the list of files is complete only once the tree
// has been walked, and because Java does not allow a method inside another.
void CExportRequeteJava::FermeArbre(CTStringView sDerniereInstruction) {
    m_Java.Ligne(sDerniereInstruction);
    m_Java.FermeBloc();
    GenereMethodeFichiers(u"getNomFichier", &stFichier::sNom);
    GenereMethodeFichiers(u"getAliasFichier", &stFichier::sAlias);
}

// pTexte chooses which field of each file is returned, so both methods share one numbering. For
// CLIENT under the aliases C and D, getNomFichier gives "CLIENT" for 0 and 1, getAliasFichier
// gives "C" and "D", and any other index gives null.
void CExportRequeteJava::GenereMethodeFichiers(CTStringView sMethode, CTString stFichier::*pTexte) {
    m_Java.Ligne(u"public String {0}(int nIndex)", sMethode);
    m_Java.OuvreBloc();
    m_Java.Ligne(u"switch(nIndex)");
    m_Java.OuvreBloc();
    for (size_t i = 0; i < m_tabFichiers.size(); ++i) {
        m_Java.Ligne(u"case {0} : return {1};", i, ChaineLitteraleJava(m_tabFichiers[i].*pTexte));
    }
    m_Java.Ligne(u"default: return null;");
    m_Java.FermeBloc();
    m_Java.FermeBloc();
}

TNoeudRequete CExportRequeteJava::NomVariableRequete(CTStringView sNom) {
    CTString sLibre(sNom);
    // The insertion both tests the name and reserves it. The suffix is added to sNom, not to the
    // last attempt, so three literals become varLiteral, varLiteral_1 and varLiteral_2. Names are
    // never released: all the variables are locals of one Java method, where a duplicate would not
    // compile.
    for (int n = 1; !m_Variables.insert(sLibre).second; ++n) sLibre = Formate(u"{0}_{1}", sNom, n);
    return sLibre;
}

TNoeudRequete CExportRequeteJava::Declare(CTStringView sClasse, CTStringView sNom, CTStringView sArguments) {
    TNoeud noeud = NomVariableRequete(sNom);
    m_Java.Ligne(u"{0} {1} = new {0}({2});", sClasse, noeud, sArguments);
    return noeud;
}

// Flags arrive here as integers, true as 1 and false as 0.
void CExportRequeteJava::AjouteOption(const TNoeud& noeud, CTStringView sOption, int nValeur) {
    m_Java.Ligne(u"{0}.ajouterOption(EVXOptionRequete.{1}, {2});", noeud, sOption, sFormateEntierGuillemets(nValeur));
}

// Leaves

TNoeudRequete CExportRequeteJava::Litteral(const CAny& valeur) {
    TNoeud noeud = Declare(u"Literal", u"varLiteral");
    // The value goes out as text whatever its type, and the type follows as a number of its own.
    m_Java.Ligne(u"{0}.setValeur({1});", noeud, ChaineLitteraleJava(valeur.sTexte()));
    m_Java.Ligne(u"{0}.setTypeZK({1});", noeud, nTypeCanonique(valeur.eType()));
    return noeud;
}

TNoeudRequete CExportRequeteJava::Parametre(CTStringView sNom) {
    TNoeud noeud = Declare(u"Parametre", sNomVariable(u"param_", sNom, u"varParametre"));
    m_Java.Ligne(u"{0}.setNom({1});", noeud, ChaineLitteraleJava(sNom));
    return noeud;
}

TNoeudRequete CExportRequeteJava::Rubrique(CTStringView sNom, CTStringView sAlias, CTStringView sFichier,
                                           CTStringView sAliasFichier) {
    // The variable is named after the alias, not the column, so columns without an alias share the
    // base varRubrique and differ by suffix.
    TNoeud noeud = Declare(u"Rubrique", sNomVariable(u"rub_", sAlias, u"varRubrique"));
    m_Java.Ligne(u"{0}.setNom({1});", noeud, ChaineLitteraleJava(sNom));
    FixeAlias(noeud, sAlias);
    m_Java.Ligne(u"{0}.setNomFichier({1});", noeud, ChaineLitteraleJava(sFichier));
    m_Java.Ligne(u"{0}.setAliasFichier({1});", noeud, ChaineLitteraleJava(sAliasFichier));
    return noeud;
}

TNoeudRequete CExportRequeteJava::Fichier(CTStringView sNom, CTStringView sAlias) {
    // From here on the alias is never empty unless the name is too, so the list, the variable and
    // setAlias all use the name in its place.
    if (sAlias.empty()) sAlias = sNom;
    // The position in this list is the index that the file methods answer to, so entries are only
    // ever appended. A file met twice under one alias keeps its first entry, yet each call
    // declares a node of its own.
    if (std::ranges::count(m_tabFichiers, sAlias, &stFichier::sAlias) == 0) {
        m_tabFichiers.push_back({CTString(sNom), CTString(sAlias)});
    }
    TNoeud noeud = Declare(u"Fichier", sNomVariable(u"fic_", sAlias, u"varFichier"));
    m_Java.Ligne(u"{0}.setNom({1});", noeud, ChaineLitteraleJava(sNom));
    FixeAlias(noeud, sAlias);
    return noeud;
}

// Expressions

TNoeudRequete CExportRequeteJava::Expression(int nOperateur, std::optional<CTStringView> sTexte,
                                             CTStringView sSecondTexte) {
    const CTString sNom = sNomVariable(u"expr_", sTexte.value_or(u""), u"varExpression");
    // No text is not the same as an empty text. Here the name is only reserved and no Java is
    // written for it, whereas an empty text still declares an Expression.
    if (!sTexte) return NomVariableRequete(sNom);
    return Declare(u"Expression", sNom, sArgumentsExpression(nOperateur, *sTexte, sSecondTexte));
}

TNoeudRequete CExportRequeteJava::Agregat(int nOperateur, CTStringView sTexte, CTStringView sSecondTexte,
                                          int nSelection) {
    TNoeud noeud = Declare(u"Expression", u"varExprAgregat", sArgumentsExpression(nOperateur, sTexte, sSecondTexte));
    AjouteOption(noeud, u"SELECT", nSelection);
    return noeud;
}

// The pattern of a LIKE loses its wildcards here, through Java that rewrites the literal before it
// is attached. For "%abc%" with bContient, substring(1, length()-1) leaves abc; "abc%" gets
// substring(0, length()-1), and "%abc" gets substring(1). An operand that is not a literal is
// attached unchanged.
void CExportRequeteJava::AjouteOperande(const TNoeud& expression, int nOperateur, const TNoeud& operande, int nGenre) {
    if (nOperateur == kOperateurLike && nGenre == kGenreLitteral && (m_bJokerAuDebut || m_bJokerALaFin)) {
        m_Java.Ajoute(u"{0}.setValeur({0}.getValeur().substring({1}", operande, m_bJokerAuDebut ? 1 : 0);
        if (m_bJokerALaFin) m_Java.Ajoute(u", {0}.getValeur().length()-1", operande);
        m_Java.Ligne(u"));");
    }
    AjouteElement(expression, operande);
}

void CExportRequeteJava::OptionsLike(const TNoeud& expression, const stOptionsLike& options) {
    AjouteOption(expression, u"LIKE_CASE_SENSITIVE", options.bSensibleCasse);
    AjouteOption(expression, u"LIKE_COMMENCE_PAR", options.bCommencePar);
    AjouteOption(expression, u"LIKE_CONTIENT", options.bContient);
    AjouteOption(expression, u"LIKE_FINI_PAR", options.bFinitPar);
    AjouteOption(expression, u"NOT_LIKE", options.bNegation);
    AjouteOption(expression, u"LIKE_CARACT_ECHAP", options.cEchappement);
    // AjouteOperande reads these two flags, so this call must come before the operands of the same
    // LIKE. They keep their values until the next LIKE. A pattern that ends with a text has its
    // wildcard at the start, and the reverse; one that contains it has both.
    m_bJokerAuDebut = options.bContient || options.bFinitPar;
    m_bJokerALaFin = options.bContient || options.bCommencePar;
}

void CExportRequeteJava::OptionBetween(const TNoeud& expression, bool bNegation) {
    AjouteOption(expression, u"NOT_BETWEEN", bNegation);
}

void CExportRequeteJava::OptionsIn(const TNoeud& expression, int nExpressions, bool bNegation) {
    AjouteOption(expression, u"NB_EXPRESSIONS_IN", nExpressions);
    AjouteOption(expression, u"NOT_IN", bNegation);
}

void CExportRequeteJava::OptionNull(const TNoeud& expression, bool bNegation) {
    AjouteOption(expression, u"NOT_NULL", bNegation);
}

void CExportRequeteJava::OptionMatchAgainst(const TNoeud& expression, bool bTous) {
    AjouteOption(expression, u"MATCH_AGAINST_ALL", bTous);
}

// Clauses

TNoeudRequete CExportRequeteJava::Select(int nType) {
    TNoeud noeud = Declare(u"Select", u"varSelect");
    m_Java.Ligne(u"{0}.setType({1});", noeud, nType);
    return noeud;
}

TNoeudRequete CExportRequeteJava::From() {
    return Declare(u"From", u"varFrom");
}

TNoeudRequete CExportRequeteJava::Jointure(int nType) {
    TNoeud noeud = Declare(u"Jointure", u"varJointure");
    m_Java.Ligne(u"{0}.setType({1});", noeud, nType);
    return noeud;
}

TNoeudRequete CExportRequeteJava::Where(const TNoeud& condition) {
    // The empty name returned makes AjouteClause write nothing, so a query without a condition
    // gets no Where object.
    if (condition.empty()) return {};
    TNoeud noeud = Declare(u"Where", u"varWhere");
    AjouteElement(noeud, condition);
    return noeud;
}

TNoeudRequete CExportRequeteJava::GroupBy() {
    return Declare(u"GroupBy", u"varGroupeBy");
}

TNoeudRequete CExportRequeteJava::Having(const TNoeud& condition) {
    TNoeud noeud = Declare(u"Having", u"varHaving");
    AjouteElement(noeud, condition);
    return noeud;
}

TNoeudRequete CExportRequeteJava::OrderBy() {
    return Declare(u"OrderBy", u"varOrderBy");
}

TNoeudRequete CExportRequeteJava::Limit(int nType, int nEnregistrements, int nDecalage) {
    TNoeud noeud = Declare(u"Limit", u"varLimit");
    m_Java.Ligne(u"{0}.setType({1});", noeud, nType);
    m_Java.Ligne(u"{0}.setNbEnregs({1});", noeud, nEnregistrements);
    m_Java.Ligne(u"{0}.setOffset({1});", noeud, nDecalage);
    return noeud;
}

TNoeudRequete CExportRequeteJava::Set() {
    return Declare(u"Set", u"varSet");
}

void CExportRequeteJava::AjouteElement(const TNoeud& parent, const TNoeud& element) {
    // Lets callers pass on an absent node without testing it; the Java call would otherwise have
    // no argument.
    if (!element.empty()) m_Java.Ligne(u"{0}.ajouterElement({1});", parent, element);
}

void CExportRequeteJava::FixeAlias(const TNoeud& noeud, CTStringView sAlias) {
    m_Java.Ligne(u"{0}.setAlias({1});", noeud, ChaineLitteraleJava(sAlias));
}

// Both sides are written without a test for an empty name, so each must be a node already
// declared: an empty one would leave a hole in the Java argument list.
void CExportRequeteJava::FixePartiesJointure(const TNoeud& jointure, const TNoeud& gauche, bool bGauche,
                                             const TNoeud& droite, bool bDroite) {
    m_Java.Ligne(u"{0}.setPartieGauche({1}, {2});", jointure, gauche, sFormateBooleen(bGauche));
    m_Java.Ligne(u"{0}.setPartieDroite({1}, {2});", jointure, droite, sFormateBooleen(bDroite));
}

// The condition must be a real node here too, as nothing tests for an empty one.
void CExportRequeteJava::FixeConditionJointure(const TNoeud& jointure, const TNoeud& condition) {
    m_Java.Ligne(u"{0}.setConditionON({1});", jointure, condition);
}

// The direction and index are options of the column, not of the OrderBy. A negative nIndice means
// no index, while 0 is a valid one and is written.
void CExportRequeteJava::AjouteTri(const TNoeud& orderBy, const TNoeud& rubrique, int nSens, int nIndice) {
    AjouteOption(rubrique, u"TRI", nSens);
    if (nIndice >= 0) AjouteOption(rubrique, u"INDEX_RUB", nIndice);
    AjouteElement(orderBy, rubrique);
}

// Whole queries

TNoeudRequete CExportRequeteJava::Requete(ETypeRequete eType) {
    // The enumerator's number goes into the Java constructor, so renumbering ETypeRequete would
    // change the generated code. A second Select in the same tree, such as a subquery, becomes
    // varReqSelect_1.
    return Declare(u"Requete", sNomVariable(eType), sFormateEntier(static_cast<int>(eType)));
}

void CExportRequeteJava::AjouteClause(const TNoeud& requete, const TNoeud& clause) {
    if (!clause.empty()) m_Java.Ligne(u"{0}.ajouterClause({1});", requete, clause);
}

void CExportRequeteJava::AjouteUnion(const TNoeud& requete, const TNoeud& autre, bool bTout) {
    m_Java.Ligne(u"{0}.ajouterRequeteUnion({1}, {2});", requete, autre, sFormateBooleen(bTout));
}

// Makes an existing query node a subquery by adding options to it. The type is written in every
// case; an empty operator or an absent operand just leaves out its line.
void CExportRequeteJava::SousRequete(const TNoeud& requete, int nType, const TNoeud& operande,
                                     CTStringView sOperateur) {
    AjouteOption(requete, u"TYPE_SOUS_REQUETE", nType);
    if (!sOperateur.empty()) {
        // Written directly because AjouteOption takes only an integer, and this value is a text.
        m_Java.Ligne(u"{0}.ajouterOption(EVXOptionRequete.OPERATEUR_SOUS_REQUETE, {1});", requete,
                     ChaineLitteraleJava(sOperateur));
    }
    if (!operande.empty()) m_Java.Ligne(u"{0}.setOperande({1});", requete, operande);
}

}  // namespace vxjava

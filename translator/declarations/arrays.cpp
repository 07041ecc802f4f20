/*
 * Writes the Java that allocates arrays, appended to a line on which the caller has already put
 * the name. Variables and members take separate paths: a variable's sizes and options may be
 * translated expressions, while a member gets constants and, unless it is an array without
 * dimensions, is refused when the target lacks its element type. Within each path the associative
 * array is tried first, then the array without dimensions, then the ordinary one. Whatever writes
 * an allocation also notes its classes with the target.
 */
#include "translator/declarations/arrays.h"

#include "support/values/any.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/operands.h"
#include "translator/expressions/target_hooks.h"
#include "translator/generator.h"
#include "translator/model/type_names.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

namespace {

CTString sValeurParDefaut(const CAssociatifCompil& associatif, bool bAnsi) {
    return associatif.pDefaut ? sLitteralVXDepuisAny(*associatif.pDefaut, bAnsi) : sFormateVXChaine({}, bAnsi);
}

CTString sTailles(const CZKCompilArray& tableau) {
    CTStringArray tabTailles;
    // A negative size counts as 0: sizes 3 and -1 give 3,0.
    for (const UstDimension& dimension : tableau.tabDimensions)
        tabTailles.push_back(sDecimal(std::max(dimension.nTaille, 0)));
    return sJoint(tabTailles, u",");
}

}  // namespace

void CGenereTableaux::GenereAllocationVariable(const UstValeurTypee& stType, const UstPosition& stPosition) {
    if (stType.nCode() == ZKASSOCIATIF) {
        const auto* pAssociatif = stType.pDescriptionDe<CAssociatifCompil>();
        // Without a description a default one stands in, so an allocation is still written.
        return GenereAssociatif(pAssociatif ? *pAssociatif : CAssociatifCompil(), stPosition);
    }
    const auto* pTableau = stType.pDescriptionDe<CZKCompilArray>();
    // This test has to come first: it takes a null pointer as an array without dimensions, so
    // pTableau is dereferenced only when it is not null.
    if (!bGenereTableauSansDimension(pTableau)) GenereTableau(*pTableau, stType.bEstDynamique(), stPosition);
}

bool CGenereTableaux::bGenereAllocationMembre(const UstMembre& stMembre) {
    if (const auto* pAssociatif = stMembre.stType.pDescriptionDe<CAssociatifCompil>()) {
        return bGenereAssociatifMembre(*pAssociatif);
    }
    const auto* pTableau = stMembre.stType.pDescriptionDe<CZKCompilArray>();
    // The dimensionless form is written whatever the element type, and only bGenereTableauMembre
    // can make the result false here.
    return bGenereTableauSansDimension(pTableau) || bGenereTableauMembre(*pTableau, stMembre.bInstanceLocale);
}

bool CGenereTableaux::bGenereTableauSansDimension(const CZKCompilArray* pTableau) {
    if (pTableau && !pTableau->tabDimensions.empty()) return false;
    Java().Ajoute(u" = new VXTableauDynamique();");
    Cible().NoteClassesTableau();
    return true;
}

void CGenereTableaux::GenereTableau(const CZKCompilArray& tableau, bool bDynamique, const UstPosition& stPosition) {
    CTStringArray tabTailles;
    for (const UstDimension& dimension : tableau.tabDimensions) {
        // An expression counts only in a dynamic array, where a missing one gives 0 instead of
        // nTaille. A fixed array of 3 by 4 starts as new VXTableauFixe(2, new int[]{3,4}, 0.
        const bool bExpression = bDynamique && dimension.pExpression;
        tabTailles.push_back(bExpression ? m_Gen.Operandes().sOperande(dimension.pExpression, EGenreResultat::Entier)
                                         : sDecimal(bDynamique ? 0 : dimension.nTaille));
    }
    Java().Ajoute(u" = new {0}({1}, new int[]{{2}}, 0", bDynamique ? u"VXTableauSimple" : u"VXTableauFixe",
                  tabTailles.size(), sJoint(tabTailles, u","));
    GenereTypeElement(tableau.stElement, tableau.Attributs, stPosition);
    Cible().NoteClassesTableau();
}

void CGenereTableaux::GenereAssociatif(const CAssociatifCompil& associatif, const UstPosition& stPosition) {
    // The constant is worked out before the call even when an expression takes its place, so
    // nTypeCle notes the classes of the key type in both cases.
    const auto sOption = [&](UstExpression* pExpression, EGenreResultat eVoulu, const CTString& sConstante) {
        return pExpression ? m_Gen.Operandes().sOperande(pExpression, eVoulu) : sConstante;
    };
    const bool bAnsi = associatif.stElement.nCode() == ZKPSTRA || associatif.stElement.nCode() == ZKDSTRA;
    const CTString tabOptions[] = {
        sOption(associatif.pExpressionOptions, EGenreResultat::Entier, sFormateHexa(associatif.nOptions)),
        sOption(associatif.pExpressionDefaut, EGenreResultat::Objet, sValeurParDefaut(associatif, bAnsi)),
        sOption(associatif.pExpressionTypeCle, EGenreResultat::Entier, sDecimal(nTypeCle(associatif))),
        sOption(associatif.pExpressionTaille, EGenreResultat::Entier, sFormateEntier(associatif.nTailleInitiale)),
    };
    Java().Ajoute(u" = new VXTableauAssociatif({0}", sJoint(tabOptions, u", "));
    GenereTypeElement(associatif.stElement, associatif.Attributs, stPosition);
    Cible().NoteClassesTableauAssociatif();
}

void CGenereTableaux::GenereTypeElement(UstValeurTypee stElement, const CListeAttributCommun& attributs,
                                        const UstPosition& stPosition) {
    // Decimal elements become ZKCY ones, after a message to the host. The caller's description
    // stays as it is, since stElement is a copy.
    if (stElement.nMot() == ZKDECIMAL) {
        m_Gen.Erreurs().Signale(EErreurGeneration::TypeElementsRemplace, stPosition,
                                {CTexteDuModule(NomTypeValeur(ZKDECIMAL)), CTexteDuModule(m_Gen.pszNomCible()),
                                 u"double", CTexteDuModule(NomTypeValeur(ZKCY))},
                                EDiffusion::Hote);
        stElement = {ZKCY};
    }
    Cible().GenereTypeElement(stElement, &attributs);
    Java().Ajoute(u");");
}

bool CGenereTableaux::bGenereTableauMembre(const CZKCompilArray& tableau, bool bInstanceLocale) {
    // Asked before the first write: on false the caller puts its own text after the name, so
    // nothing may have been added.
    if (!Noms().pTypeDepuisTypeHote(tableau.stElement, &tableau.Attributs)->bEstGere()) return false;

    CTexteCode& java = Java();
    java.Ajoute(u" = new VXTableauSimple({0}, new int[]{{1}}, 0", tableau.tabDimensions.size(), sTailles(tableau));
    Cible().GenereTypeElement(tableau.stElement, &tableau.Attributs);
    // A local instance needs an anonymous subclass whose isInstanceLocale() returns true, so the
    // constructor call is followed by a class body before the closing semicolon.
    if (bInstanceLocale) {
        java.Ligne(u")");
        java.OuvreBloc();
        java.Ligne(u"public boolean isInstanceLocale()");
        java.OuvreBloc();
        java.Ligne(u"return true;");
        java.FermeBloc();
        java.FermeBloc(u"};");
    } else {
        java.Ajoute(u");");
    }
    Cible().NoteClassesTableau();
    return true;
}

bool CGenereTableaux::bGenereAssociatifMembre(const CAssociatifCompil& associatif) {
    if (!Noms().pTypeDepuisTypeHote(associatif.stElement, &associatif.Attributs)->bEstGere()) return false;

    // Unlike a variable, whose element type decides, a member takes the kind of its default string
    // from the generator's setting.
    Java().Ajoute(u" = new VXTableauAssociatif({0}, {1}, {2}, {3}", sFormateEntier(associatif.nOptions),
                  sValeurParDefaut(associatif, m_Gen.bChainesAnsi()), nTypeCle(associatif),
                  sFormateEntier(associatif.nTailleInitiale));
    Cible().GenereTypeElement(associatif.stElement, &associatif.Attributs);
    Java().Ajoute(u");");
    Cible().NoteClassesTableauAssociatif();
    return true;
}

int CGenereTableaux::nTypeCle(const CAssociatifCompil& associatif) {
    const int nCode = Noms().nCodeTypeCible(static_cast<MotType>(associatif.nTypeCle));
    Cible().NoteClassesGenre(Noms().nGenreDepuisType(static_cast<MotType>(nCode)));
    return nCode;
}

}  // namespace vxjava

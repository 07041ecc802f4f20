/*
 * Appends Java calls of the project's routines to the current text, which holds the path written
 * so far. The writers that take a tree first ask bGenereNomTraitementChaine whether the context
 * wants the routine's name; if so, they write no call. Otherwise they write name and arguments,
 * and leave the kind of the result in Etat().eGenreCourant for whoever writes next. Procedures
 * follow their prototype, both for argument kinds and for the result, while methods, direct calls
 * and dynamic calls pass and return framework objects.
 */
#include "translator/expressions/calls.h"

#include "hostapi/code/class_description.h"
#include "translator/expressions/literals.h"
#include "translator/expressions/operands.h"
#include "translator/expressions/target_hooks.h"
#include "translator/generator.h"
#include "translator/names/name_formatter.h"
#include "translator/routines/routine_info.h"
#include "translator/text/current_text.h"

namespace vxjava {

using enum EGenreResultat;

namespace {

// The syntax number with which the IDE says, in one byte, that it chose none.
constexpr int kSansSyntaxeOctet = 255;

// The target could not reach the routine directly, and opened a call by name.
bool bEstAppelParNom(CTStringView sAcces) {
    // The second test includes the dot, so a longer member name that merely ends in
    // "invoquerMethode" does not count as a call by name.
    return sAcces.starts_with(u"invoquerMethode(") || bContient(sAcces, u".invoquerMethode(");
}

}  // namespace

void CGenereAppels::GenereProcedure(const UstArbreValeur& stArbre) {
    if (bGenereNomTraitementChaine(stArbre)) return;
    const std::optional<CTString> sNom = NomCompletTraitement(stArbre);
    if (!sNom) return;

    const UstNoeudValeur& stAppel = stArbre.Courant();
    // Not null here: NomCompletTraitement gives no name when the node has no routine.
    const UstRoutineAppelee& stRoutine = *stAppel.pObjet<UstRoutineAppelee>();
    if (!stRoutine.stPrototype) {
        return m_Gen.Erreurs().Signale(EErreurGeneration::Multisyntaxe, stAppel.stPosition,
                                       {CValeurAffichee::Texte(stRoutine.sNom), CTexteDuModule(m_Gen.pszNomCible())},
                                       EDiffusion::Journal);
    }
    const UstPrototype& stPrototype = *stRoutine.stPrototype;

    // The name is a whole path: whatever qualified it in the source is already part of it.
    Java().Vide();
    Java().Ajoute(*sNom);
    // A call by name arrives with its parenthesis open and the routine's name as first argument,
    // so only ", ", the argument array and ")" remain to be written. A direct path p becomes
    // "p(a,b)".
    if (bEstAppelParNom(*sNom)) {
        Java().Ajoute(u", ");
        GenereTableauArguments(TableauObjets, stAppel.tabArguments);
    } else {
        Java().Ajoute(u"(");
        if (!stPrototype.tabTypesParametres.empty()) GenereArgumentsTypes(stAppel.tabArguments, stPrototype);
    }
    Java().Ajoute(u")");

    // The flag is cleared so that the type compares with ZKVIDE, and maps to a kind, by its bare
    // value.
    const MotType nRetour = stPrototype.nTypeRetour & ~kDrapeauNull;
    Etat().eGenreCourant = nRetour == ZKVIDE ? Aucun : stPrototype.bNatif ? Noms().nGenreDepuisType(nRetour) : Objet;
    if (stArbre.bSurLeDernier() || !bEstGenreSimple(Etat().eGenreCourant)) return;

    // The rest of the path needs a framework object, and a routine written in Java gives a native value.
    const CTString sAppel = Java().sTexte();
    Java().Vide();
    m_Gen.Operandes().ConvertitExpression(stAppel.stPosition, Objet, sAppel);
}

// A native routine gets each argument in the kind of its parameter. Another routine gets framework
// objects, and where its parameter has a simple kind, a native argument is wrapped explicitly.
// Arguments beyond the declared parameters are asked for as Objet.
void CGenereAppels::GenereArgumentsTypes(const CListeExpressions& tabArguments, const UstPrototype& stPrototype) {
    const std::vector<MotType>& tabTypes = stPrototype.tabTypesParametres;
    for (size_t i = 0; i < tabArguments.size(); ++i) {
        if (i) Java().Ajoute(u",");
        const EGenreResultat eParametre =
            i < tabTypes.size() ? Noms().nGenreDepuisType(tabTypes[i] & ~kDrapeauNull) : Objet;
        if (stPrototype.bNatif || !bEstGenreSimple(eParametre)) {
            EcritArgument(tabArguments[i], stPrototype.bNatif ? eParametre : Objet);
            continue;
        }
        // A native value is wrapped in the class of the parameter, not in its own.
        const CTexteCode valeur = TexteArgument(tabArguments[i], Quelconque);
        // Writing the argument has just set eGenreCourant, so it must be read before another
        // expression is written. An argument that is already an object needs no wrapper.
        if (Etat().eGenreCourant == Objet) {
            Java().Ajoute(valeur.sTexte());
        } else {
            Java().Ajoute(u"new {0}({1})", Noms().pszClasseEnveloppe(eParametre), valeur.sTexte());
        }
    }
}

// The flag's previous value decides the copy, and is put back so that the next argument sees the
// same state. In f(g(x)) with both calls written here, g(x) is written with bClone false and x
// with bClone true.
void CGenereAppels::EcritArgument(UstExpression* pArgument, EGenreResultat eVoulu) {
    const bool bImbrique = std::exchange(Etat().bDansArgument, true);
    m_Gen.Operandes().GenereOperande(pArgument, eVoulu, {.bClone = bImbrique});
    Etat().bDansArgument = bImbrique;
}

// Hands the argument back as a text, so that the caller can look at its kind before deciding what
// to put around it.
CTexteCode CGenereAppels::TexteArgument(UstExpression* pArgument, EGenreResultat eVoulu) {
    return Capture(m_Gen, [&] { EcritArgument(pArgument, eVoulu); });
}

// For the two object genres the path is cast before the dot is added. With path "a", class C and
// method m, the result is "((C)a.getValeur()).m(x)"; with an empty path it is just "m(x)".
void CGenereAppels::GenereMethode(const UstArbreValeur& stArbre) {
    if (bGenereNomTraitementChaine(stArbre)) return;
    const UstNoeudValeur& stAppel = stArbre.Courant();
    if (stAppel.eGenre == EGenreValeur::MethodeObjet || stAppel.eGenre == EGenreValeur::MethodeObjetArguments) {
        GenereConversionObjet(stAppel);
    }
    if (!Java().bEstVide()) Java().Ajoute(u".");
    GenereAppelSimple(stAppel.sTexte, stAppel.tabArguments);
}

void CGenereAppels::GenereAppelDirect(const UstArbreValeur& stArbre) {
    if (bGenereNomTraitementChaine(stArbre)) return;
    const UstNoeudValeur& stAppel = stArbre.Courant();
    const auto* pRoutine = stAppel.pObjet<UstRoutineAppelee>();
    GenereAppelSimple(pRoutine ? pRoutine->sNom : stAppel.sTexte, stAppel.tabArguments);
}

void CGenereAppels::GenereAppelSimple(CTStringView sNom, const CListeExpressions& tabArguments) {
    Java().Ajoute(Noms().FormateNomTraitement(sNom));
    GenereArguments(tabArguments);
    Etat().eGenreCourant = Objet;
}

// Starts with a dot, so the path of the object must already be in the current text. Without
// arguments the call ends in "null)".
void CGenereAppels::GenereAppelDynamique(const UstArbreValeur& stArbre) {
    if (bGenereNomTraitementChaine(stArbre)) return;
    const UstNoeudValeur& stAppel = stArbre.Courant();
    Java().Ajoute(u".invoquerMethode({0}, ", ChaineLitteraleJava(Noms().FormateNomTraitement(stAppel.sTexte)));
    GenereTableauArguments(TableauObjets, stAppel.tabArguments);
    Java().Ajoute(u")");
    Etat().eGenreCourant = Objet;
}

void CGenereAppels::GenereAppelAncetre(const UstNoeudValeur& stAppel) {
    const std::vector<CTString>& tabAncetres = m_Gen.Traitement().tabAncetres();
    // Only a comment goes out here, and eGenreCourant keeps its earlier value.
    if (tabAncetres.empty()) return m_Gen.Commentaire(u"// Le traitement ancêtre n'a pas été trouvé : Appel ignoré !");
    Java().Ajoute(tabAncetres.front());
    GenereArguments(stAppel.tabArguments);
    Etat().eGenreCourant = Aucun;
}

// True means that the call has been dealt with, even when no name was found: the caller must then
// stop, and the current text is left as it was.
bool CGenereAppels::bGenereNomTraitementChaine(const UstArbreValeur& stArbre) {
    if (Etat().eGenreVoulu() != NomTraitement) return false;
    if (const std::optional<CTString> sNom = NomCompletTraitement(stArbre)) {
        // The full name replaces the path, which would otherwise stand in front of the string.
        Java().Vide();
        Java().Ajoute(sFormateVXChaine(*sNom, m_Gen.bChainesAnsi()));
    }
    Etat().eGenreCourant = NomTraitement;
    return true;
}

// Gives the Java path of the routine, or nothing. A node without a routine gives nothing silently;
// a routine whose element is neither class, collection nor window is reported as an error.
std::optional<CTString> CGenereAppels::NomCompletTraitement(const UstArbreValeur& stArbre) {
    const UstNoeudValeur& stAppel = stArbre.Courant();
    const auto* pRoutine = stAppel.pObjet<UstRoutineAppelee>();
    if (!pRoutine) return std::nullopt;

    const CTStringView sNomComplet = pRoutine->sNomComplet;
    const size_t nPoint = sNomComplet.find(u'.');
    // "E.p" gives "E". A name without a dot gives an empty element rather than the whole name.
    const CTStringView sElement = sNomComplet.substr(0, nPoint == kIntrouvable ? 0 : nPoint);
    const ETypeElement eType = eTypeElement(sElement);
    const bool bNatif = pRoutine->stPrototype && pRoutine->stPrototype->bNatif;

    if (eType == ETypeElement::Collection || eType == ETypeElement::Classe) {
        const EGenreElement eGenre = eType == ETypeElement::Classe ? EGenreElement::Classe : EGenreElement::Collection;
        // A native routine keeps the name it has in the source; the others take the formatted one,
        // as their calls do in GenereAppelSimple.
        return Concatene(Noms().FormateNomClasse(sElement, eGenre), u'.',
                         bNatif ? stAppel.sTexte : Noms().FormateNomTraitement(stAppel.sTexte));
    }
    if (bEstFenetre(eType) || bEstFenetreInterne(eType)) {
        return Cible().sAccesMembre(sCheminTraitementFenetre(stArbre, sNomComplet, bEstFenetreInterne(eType)),
                                    bNatif ? EGenreElement::TraitementNatif : EGenreElement::Traitement, -1);
    }
    m_Gen.Erreurs().Signale(EErreurGeneration::ProcedureInaccessible, stAppel.stPosition,
                            {CValeurAffichee::Texte(sNomComplet), CTexteDuModule(m_Gen.pszNomCible())});
    return std::nullopt;
}

CTString CGenereAppels::sCheminTraitementFenetre(const UstArbreValeur& stArbre, CTStringView sNomComplet,
                                                 bool bInterne) const {
    // An internal window is reached through the control that holds it.
    if (bInterne && stArbre.nCurseur > 0) {
        const CTString sChemin =
            Concatene(stArbre.tabNoeuds[stArbre.nCurseur - 1].sTexte, u'.', stArbre.Courant().sTexte);
        const ETypeElement eTete = eTypeElement(sChemin);
        const CTString sPrefixe = m_Gen.Objets().sNomObjetFichierCourant() + u'.';
        // The prefix is added only to a relative path. With current object F, "C.p" becomes
        // "F.C.p", while "F.C.p" stays as it is instead of getting F twice.
        const bool bAbsolu = bEstFenetre(eTete) || bEstFenetreInterne(eTete) || sChemin.starts_with(sPrefixe);
        return bAbsolu ? sChemin : sPrefixe + sChemin;
    }
    std::vector<CTStringView> tabSegments = Decoupe(sNomComplet, u".");
    // Drops the segment just before the routine's name: "A.B.p" becomes "A.p", and "A.B.C.p"
    // becomes "A.B.p". With two segments there is nothing between element and routine to drop.
    if (tabSegments.size() >= 3) tabSegments.erase(tabSegments.end() - 2);
    return sJoint(tabSegments, u".");
}

void CGenereAppels::GenereConversionObjet(const UstNoeudValeur& stNoeud) {
    const auto* pReference = stNoeud.pObjet<UstReferenceClasse>();
    // Without a known class or a path there is nothing to cast, and "super" must stay bare for the
    // call to remain "super.m()".
    if (!pReference || !pReference->stClasse.pDescription || Java().bEstVide() || Java().sTexte() == u"super") return;

    // The outer parentheses make the member that follows apply to the cast object, not to the
    // result of getValeur(). The text is built before Vide() because it contains the old path.
    const CTString sObjet =
        Formate(u"(({0}){1}.getValeur())",
                Noms().FormateNomClasse(sNomDescription(pReference->stClasse), EGenreElement::Classe), Java().sTexte());
    Java().Vide();
    Java().Ajoute(sObjet);
}

void CGenereAppels::GenereArguments(const CListeExpressions& tabArguments) {
    Java().Ajoute(u"(");
    GenereListeArguments(tabArguments);
    Java().Ajoute(u")");
}

void CGenereAppels::GenereListeArguments(const CListeExpressions& tabArguments) {
    for (size_t i = 0; i < tabArguments.size(); ++i) {
        if (i) Java().Ajoute(u",");
        EcritArgument(tabArguments[i], Objet);
    }
}

void CGenereAppels::GenereTableauArguments(EGenreResultat eGenre, std::span<UstExpression* const> tabArguments) {
    if (tabArguments.empty()) return Java().Ajoute(u"null");
    Java().Ajoute(u"new {0} {", Noms().pszTypeCible(eGenre));
    // Elements are asked for in the element kind of the array, so that they match the type written
    // after "new".
    EcritListe(tabArguments, Noms().nGenreElement(eGenre), u",");
    Java().Ajoute(u"} ");
}

std::vector<EGenreResultat> CGenereAppels::tabGenresArguments(const UstNoeudValeur& stAppel) const {
    std::vector<EGenreResultat> tabGenres(stAppel.tabArguments.size(), Objet);
    const auto* pFonction = stAppel.pObjet<UstFonctionAppelee>();
    // The absence of a syntax comes in two forms, and both must be excluded before the parameter
    // types are used.
    if (pFonction && stAppel.nSyntaxe != UstNoeudValeur::kSansSyntaxe && stAppel.nSyntaxe != kSansSyntaxeOctet) {
        // The shorter list sets the bound: with three arguments and two parameter types, the third
        // stays Objet.
        for (size_t i = 0; i < std::min(tabGenres.size(), pFonction->tabTypesParametres.size()); ++i) {
            tabGenres[i] = Noms().nGenreDepuisType(pFonction->tabTypesParametres[i]);
        }
    }
    return tabGenres;
}

}  // namespace vxjava

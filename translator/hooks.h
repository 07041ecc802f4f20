// What a back end supplies, by concern. Every hook writes into the generator's current text unless it says otherwise.
#pragma once

#include <functional>
#include <optional>

#include "hostapi/code/routine.h"
#include "hostapi/project.h"
#include "translator/element_kind.h"
#include "translator/exporter.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CInfoGenTraitement;
class CTypeGen;
class CXError;
struct UstValeurTypee;

// The framework features that generated code can use; the back end knows which classes each one imports.
enum class EClasseUtilisee {
    ErreurManager = 0,
    ErreurNonFatale = 1,
    Connexion = 2,
    Indirection = 3,
    ParcoursFichier = 4,
    ParcoursTableau = 5,
    ParcoursOccurrence = 6,
    ParcoursSelection = 7,
    ParcoursChamp = 8,
    ParcoursSousChaine = 9,
    Exception = 10,
    Contexte = 11,
    Requete = 12,
    Fichier = 13,
    Rubrique = 14,
    ActionPredefinie = 15,
    AppelContexte = 16,
    WebService = 17,
    Assertion = 18,
};

// One source file, from its first line to its saving.
class CCibleFichiers {
public:
    virtual ~CCibleFichiers() = default;

    // Forgets the imports of the previous file and writes what stands between the header comment and the class.
    virtual void DebuteFichier(EGenreElement eGenre) = 0;
    virtual void NoteClasseUtilisee(EClasseUtilisee eClasse) = 0;
    // Takes a line of native code that belongs with the imports. The line goes to `gen.TexteFichier()`.
    virtual bool bPrendLigneNative(CTStringView sLigne) = 0;
    virtual void ResoutImports() = 0;
    virtual bool bSauveFichier(CTStringView sNomClasse) = 0;
    // The same for a caller that does not wait for the outcome. Should the file, written later, be lost, `SiPerdu`
    // runs once that is reported, at the latest when generation ends.
    virtual void SauveFichierSansAttendre(CTStringView sNomClasse, std::function<void()> SiPerdu) = 0;
};

// The texts that are gathered while the project class is written.
struct stTextesProjet {
    CTexteCode EnregistrementsFenetres;
    CTexteCode Initialisation;  // stays empty: the framework runs the project's initialisation code itself
    CTexteCode Terminaison;     // the call of its closing code
};

// The project class, in the order of its parts, and the project's other files.
class CCibleProjet {
public:
    virtual ~CCibleProjet() = default;

    // A project run begins.
    virtual void ReinitialiseProjet() = 0;
    // An element begins; bComplet when it is the project, or an element exported on its own.
    virtual void InitialiseGeneration(bool bComplet) = 0;

    // Whether the elements of this IDE type (web services, queries) are exported.
    virtual bool bGereTypeElement(ETypeElement eType) const = 0;
    virtual void GenereFichiersWebService(CTStringView sNom) = 0;
    virtual void GenereRequetes(HFenetre hParent) = 0;

    // eGenre is Fenetre or FenetreInterne.
    virtual void GenereAccesseursFenetres(stTextesProjet& textes, EGenreElement eGenre) = 0;
    // The body of the constructor.
    virtual void GenereConstructeurProjet(stTextesProjet& textes) = 0;
    // Reports the elements that the target does not support.
    virtual void VerifieProjet() = 0;
    // What follows the project's routines and global variables.
    virtual void GenereComplementProjet() = 0;
    virtual void GenereInitProjet(const stTextesProjet& textes) = 0;
    virtual void GenereFermeProjet(const stTextesProjet& textes) = 0;
    // sPremiereFenetre is empty for the project's own first window.
    virtual void GenereLanceur(CTStringView sPremiereFenetre) = 0;
    virtual bool bGenereFichiersAnnexes() = 0;
};

// Classes, structures and procedure collections.
class CCibleClasses {
public:
    virtual ~CCibleClasses() = default;

    // The class line and its opening brace.
    virtual void GenereDebutCollection(const CTypeGen& type) = 0;
    // Remembers a member for GenereMembresParNom.
    virtual void NoteMembre(CTStringView sNom, CTStringView sNomMembre, bool bStatique) = 0;
    // The methods that find the members noted since the last call, by name and by index.
    virtual void GenereMembresParNom() = 0;
    virtual void RempliErreurHeritageMultiple(CXError& erreur, CTStringView sClasse, CTStringView sPremiereBase,
                                              CTStringView sToutesLesBases) = 0;
};

// A parameter of the routine being translated.
struct stParametreFormel {
    CTStringView sNom;  // the generated name
    int nIndice;        // from 0
    const UstValeurTypee& stType;
    const CTypeGen& Type;
    bool bParValeur;
};

// The parts of a routine that depend on the target.
class CCibleTraitements {
public:
    virtual ~CCibleTraitements() = default;

    // The method of an event of the project; empty when the target has none.
    virtual CTString sNomMethodeEvenementProjet(TypeTraitement nType) const = 0;
    // Whether the method of an event returns a value.
    virtual bool bEvenementRenvoieValeur(const CInfoGenTraitement& traitement) const = 0;
    // For an event that the framework calls back, the method that registers it. Only these events take parameters.
    virtual std::optional<CTString> sEnregistrementCallback(TypeTraitement nType) const = 0;
    // The modifiers and result of a destructor.
    virtual CTStringView pszPrefixeMethode() const = 0;

    // Appends the parameter's check and conversion to the routine's m_TextePrologue.
    virtual void GenereParametre(const stParametreFormel& parametre) = 0;
    // The calls of the routine's predefined action. What is written goes to the end of the method's body.
    virtual void GenereActionPredefinie() = 0;
};

// A POUR TOUT over a data file, its condition taken apart.
struct stParcoursFichier {
    UstExpression* pFichier = nullptr;
    UstExpression* pCle = nullptr;        // the key, or the item that is compared with pBorne; may be null
    UstExpression* pCondition = nullptr;  // a filter, or null
    UstExpression* pBorne = nullptr;      // or null
    int nModeBorne = 0;
};

// The statements that only the back end can write.
//
// POUR TOUT is called inside a block scope of its own, with the selection bit already in nOptions. It gets its body
// from CGenereInstructions::GenereCorpsBoucle.
class CCibleInstructions {
public:
    virtual ~CCibleInstructions() = default;

    // eCode is PlusEgal or MoinsEgal.
    virtual void GenereAffectationOperateur(UstExpression& cible, UstExpression& valeur, ECodeInstruction eCode) = 0;
    // eCode is Increment or Decrement.
    virtual void GenereIncrement(UstExpression& cible, ECodeInstruction eCode) = 0;

    virtual void GenerePourTout(const stParcoursFichier& source, const UstListeInstructions& corps,
                                unsigned nOptions) = 0;
    virtual void GenerePourTout(const UstParcoursTableau& source, const UstListeInstructions& corps,
                                unsigned nOptions) = 0;
    virtual void GenerePourTout(const UstParcoursChamp& source, const UstListeInstructions& corps,
                                unsigned nOptions) = 0;
    virtual void GenerePourTout(const UstParcoursSousChaines& source, const UstListeInstructions& corps,
                                unsigned nOptions) = 0;
    virtual void GenerePourTout(const UstParcoursOccurrences& source, const UstListeInstructions& corps,
                                unsigned nOptions) = 0;
};

}  // namespace vxjava

// The language-independent generator: the state of a run, and its entry points.
//
// The work is done by small classes over this state (drivers, routines, statements, expressions), which write into
// the current text. A back end derives from the generator and supplies the hooks. One generation runs at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "translator/element_kind.h"
#include "translator/errors/error_list.h"
#include "translator/exporter.h"
#include "translator/model/language.h"
#include "translator/names/generation_objects.h"
#include "translator/names/variable_set.h"
#include "translator/text/code_text.h"

namespace vxjava {

class CCibleClasses;
class CCibleExpressions;
class CCibleFenetre;
class CCibleFichiers;
class CCibleInstructions;
class CCibleProjet;
class CCibleTraitements;
class CEvaluation;
class CFormatNameGen;
class CGenereAppels;
class CGenereDeclarations;
class CGenereOperandes;
class CGenereOperateurs;
class CGenereValeurs;
class CInferenceTypes;
class CInfoGenTraitement;
class IElementHote;
class IHoteCode;
struct stEtatFenetre;

// Why an element is generated.
enum class EModeGeneration {
    CodeSeul = 0x001,     // a project run that only collects the declaration and termination calls
    ElementSeul = 0x011,  // the element is exported on its own
    Complet = 0x111,      // a project run that writes every file
};

// What a run knows of the project.
struct stEtatProjet {
    CTString sNomClasse;
    CTString sAcces;  // the expression that reaches the project object
    // The longest file name that still fits in the source folder.
    int nLongueurMaxNom = 0;
    std::vector<CTString> tabNomsCollections;
    CTexteCode Initialisations;  // the calls of the declaration code of collections and classes
    CTexteCode Terminaisons;     // the calls of their termination code, last generated first
    // The element that each saved class came from, by class name without case.
    std::unordered_map<CTString, CTString> ElementsParClasse;
    // Two elements gave the same class: one of them would be missing from what is built, so the run fails.
    bool bClasseRefusee = false;
};

// What a run knows of the element being generated.
struct stEtatElement {
    EGenreElement eGenre = EGenreElement::Projet;
    // Its methods and global variables are static.
    bool bCodeGlobal = false;
    std::vector<CTString> tabMembresStatiques;
    // In a sources-only export, the text of the user's companion class; it starts as a copy of the file's header.
    CTexteCode TexteEntete;
};

class CGenereCodeSourceGen {
public:
    virtual ~CGenereCodeSourceGen();
    CGenereCodeSourceGen(const CGenereCodeSourceGen&) = delete;
    CGenereCodeSourceGen& operator=(const CGenereCodeSourceGen&) = delete;

    // Generates the project; without bChaine, only its own class. An element that fails is reported and the run goes
    // on. After a failure the progress window is left open for the caller to close.
    bool bGenereProjet(bool bChaine, HFenetre hParent = HFenetre::Aucune, CTStringView sPremiereFenetre = {});
    bool bGenereClasse(CTStringView sNom, EModeGeneration eMode = EModeGeneration::ElementSeul);
    bool bGenereCollection(CTStringView sNom, EModeGeneration eMode = EModeGeneration::ElementSeul);
    bool bGenereFenetre(CTStringView sNom, EModeGeneration eMode = EModeGeneration::ElementSeul);

    // Drivers begin every element with this; bComplet also begins a run.
    void InitialiseGeneration(bool bComplet);
    // Ends a run: the problems that are still waiting reach the IDE, and the generation objects are forgotten.
    void TermineGeneration(bool bActualiseVoletErreurs = true);

    IExportGenerateur& Export() const { return m_Export; }
    IHoteCode& Hote() const { return m_Hote; }
    // kModeJava or kModeAndroid.
    std::uint32_t nModeBase() const { return m_nModeBase; }
    const stOptionsGeneration& Options() const { return m_stOptions; }
    bool bCommentaires() const { return m_stOptions.bCommentaires; }
    // Whether the project's strings are 8-bit.
    bool bChainesAnsi() const;

    // The text that every writer appends to; CTexteCourant redirects it.
    CTexteCode& Texte() const { return *m_pTexteCourant; }
    // The text of the whole file being generated.
    CTexteCode& TexteFichier() { return m_TexteFichier; }
    // A text of the run's own, in the memory of texts that went before it.
    CTexteCode NouveauTexte() { return CTexteCode(m_stOptions.bIndentation, m_ReserveTextes); }
    // Writes a comment line, when comments are on.
    template <typename... Arguments>
    void Commentaire(CVueTexte sFormat, const Arguments&... arguments) const {
        if (bCommentaires()) {
            Texte().Commentaire(sFormat, arguments...);
        }
    }

    stEtatProjet& Projet() { return m_stProjet; }
    stEtatElement& Element() { return m_stElement; }
    CObjetsGen& Objets() { return m_Objets; }
    CPileNiveauxNoms& NiveauxNoms() { return m_NiveauxNoms; }
    CListeErreursGeneration& Erreurs() { return m_Erreurs; }
    CCommunMainZK& Langage() { return m_Langage; }
    // The routine being translated; null between routines.
    CInfoGenTraitement* pTraitement() const { return m_pTraitement; }
    CInfoGenTraitement& Traitement() const { return *m_pTraitement; }
    // The next number of the assignment temporaries. It is never reset.
    int nNouveauTemporaire() { return ++m_nCompteurTemp; }

    // The writers of expressions and declarations. They hold no state of their own.
    CGenereOperandes Operandes();
    CGenereValeurs Valeurs();
    CGenereOperateurs Operateurs();
    CGenereAppels Appels();
    CGenereDeclarations Declarations();
    CEvaluation Evaluation();
    CInferenceTypes Types();

    // The back end.
    // The name by which messages call the target.
    virtual CTStringView pszNomCible() const = 0;
    virtual const CFormatNameGen& Noms() const = 0;
    virtual CCibleFichiers& CibleFichiers() = 0;
    virtual CCibleProjet& CibleProjet() = 0;
    virtual CCibleClasses& CibleClasses() = 0;
    virtual CCibleTraitements& CibleTraitements() = 0;
    virtual CCibleInstructions& CibleInstructions() = 0;
    virtual CCibleExpressions& CibleExpressions() = 0;
    virtual std::unique_ptr<CCibleFenetre> pDebuteFenetreCible(stEtatFenetre& fenetre) = 0;

protected:
    CGenereCodeSourceGen(IExportGenerateur& exporteur, std::uint32_t nModeBase, IHoteCode& hote);

private:
    friend class CTexteCourant;
    friend class CTraitementOuvert;

    IExportGenerateur& m_Export;
    IHoteCode& m_Hote;
    std::uint32_t m_nModeBase;
    stOptionsGeneration m_stOptions;

    // Before every text, which may give memory back to it as it goes.
    CReserveTextes m_ReserveTextes;
    CTexteCode m_TexteFichier;
    CTexteCode* m_pTexteCourant = &m_TexteFichier;
    stEtatProjet m_stProjet;
    stEtatElement m_stElement;
    CObjetsGen m_Objets{*this};
    CPileNiveauxNoms m_NiveauxNoms;
    CCommunMainZK m_Langage;
    CListeErreursGeneration m_Erreurs{*this};
    CInfoGenTraitement* m_pTraitement = nullptr;
    int m_nCompteurTemp = 0;
};

}  // namespace vxjava

// What the desktop and Android exporters share: the Java generator, the JDK, the signature and the
// runtime framework.
#pragma once

#include "export/exporter.h"
#include "export/framework/framework.h"
#include "export/jdk/tools.h"
#include "export/signing/key_store.h"

namespace vxjava {

class CGenereCodeSourceJava;
class IContexteGeneration;
class IExportAndroid;
class IExportJava;
class IHoteCode;

// The settings that the policy decides and that the desktop and Android share, as one value: as stored, as the run
// holds them, or as the record is written.
struct stReglagesJava {
    stSortie sortie;
    stParametresJava java;
};

// The file beside the project's analysis that bears its name and ends this way; empty without an analysis.
CTString sFichierAnalyse(CTStringView sFin);

class CExportJavaBase : public CExportGen {
public:
    ~CExportJavaBase() override;

    // Once, before any other use: reads the IDE's settings, makes the generator and opens the description
    // of the framework, which is what it answers for.
    virtual bool bInitialise(IHoteCode& hoteCode);

    CGenereCodeSourceJava* pGetGenerateur() { return m_pGenerateur.get(); }
    stParametresJava& ParametresJava() { return m_ParametresJava; }
    COutilsJdk& Jdk() { return m_Jdk; }
    CSignature& Signature() { return m_Signature; }
    CFramework& Framework() { return m_Framework; }
    std::uint32_t nAccesBaseDeDonnees() const { return m_nAccesBaseDeDonnees; }  // EAccesBase bits

    // A signed desktop archive needs a company, and a new one may call for a new key store.
    bool bSetSociete(CTStringView sSociete) override;
    bool bEstSigneParLaSociete();
    virtual std::optional<int> nGetValiditeCleJours() { return std::nullopt; }
    // Whether the IDE imposed the output, or the key store, for this run.
    bool bSortieImposee() const { return m_bSortieImposee; }
    bool bFichierClesImpose() const { return m_bFichierClesImpose; }
    // The wizard's page where the key store and its passwords are typed.
    virtual int nPlanFichierCles() const = 0;

    // What the generator asks of the platform.
    virtual IExportAndroid* pExportAndroid() { return nullptr; }
    virtual void PrepareFichiersAnalyse() = 0;  // at the start of every project generation
    virtual int nGetTypeRessource(CTStringView /*sChemin*/) { return 1; }
    virtual CTString pszGetSousRepertoireRessource(int /*nTypeRessource*/) { return {}; }
    void AjouteFichiersElement(const CTStringArray& tabFichiers);  // those that a window uses

protected:
    CExportJavaBase(const stPlateforme& plateforme, IDialoguesExport& dialogues);

    // Leaves the archive in Repertoires().sArchive, from where it is copied to the output.
    virtual bool GenereArchive() = 0;
    virtual bool bTermineArchive() { return true; }
    // The settings of this class that the policy decides, as the run holds them.
    stReglagesJava ReglagesJavaDuRun() const { return {Sortie(), m_ParametresJava}; }
    void RemplaceReglagesJavaDuRun(const stReglagesJava& reglages);

    // By the IDE, for this run: this user's own choices.
    bool m_bSortieImposee = false;
    bool m_bFichierClesImpose = false;

    // What the IDE imposes overrides what was read, once the policy has decided: an imposed name without a folder
    // takes that of an output that the run may use.
    void AppliqueContexte(const CDecisionRecue& decision) override;
    virtual void AppliqueParametresGeneration(IContexteGeneration& contexte, const CDecisionRecue& decision);
    void AjouteFichiersAnalyse(bool bDescription, bool bPartieExecutable);

    CGenereCodeSourceGen* pGetGenerateurGenerique() override;
    bool bInitGeneration(ETypeGeneration eType) override;
    bool bPrepareGeneration() override;
    bool bVerifieParametres(CXError& erreur) override;
    RefPropriete Propriete(EProprieteExport ePropriete) override;
    bool bConstruitEtCopieArchive() override;

private:
    stParametresJava m_ParametresJava;
    COutilsJdk m_Jdk;
    CSignature m_Signature{*this};
    CFramework m_Framework{*this};
    std::uint32_t m_nAccesBaseDeDonnees = 0;
    std::unique_ptr<IExportJava> m_pLien;
    std::unique_ptr<CGenereCodeSourceJava> m_pGenerateur;
};

}  // namespace vxjava

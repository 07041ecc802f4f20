// The Java back end: one class a file, over the VX runtime framework.
//
// An exporter keeps one generator for all its runs. This class holds what the Java writers share and hands them to the
// generic generator as its hooks; the writers themselves are in the sub-folders, by concern.
#pragma once

#include <memory>

#include "hostapi/catalog/targets.h"
#include "javagen/exporter.h"
#include "javagen/files/dependency_builder.h"
#include "javagen/windows/project_windows.h"
#include "translator/generator.h"

namespace vxjava {

// What a project run finds out, for the project class and for the exporter's later steps.
struct stEtatProjetJava {
    CTString sNomClasseApplet;
    // The query classes generated so far, which the project registers.
    CTStringArray tabClassesRequetes;

    // Of the window that the program opens first; 0 when there is none. The orientation is Android's only.
    int nOrientation = 0;
    int nLargeur = 0;
    int nHauteur = 0;
};

class CGenereCodeSourceJava final : public CGenereCodeSourceGen {
public:
    // nCibles is kCibleBureau or kCiblesAndroid.
    CGenereCodeSourceJava(IExportJava& exporteur, IHoteCode& hote, MasqueCibles nCibles);
    ~CGenereCodeSourceJava() override;

    // Without the description that this folder holds, no import is resolved.
    bool bOuvreDescriptionFramework(CTStringView sRepertoire);

    // An Android window narrows the target to an activity or a widget while it is generated.
    void FixeCiblesJava(MasqueCibles nCibles);
    MasqueCibles nCibles() const { return m_nCibles; }
    bool bEstAndroid() const { return bCiblesCommunes(m_nCibles, kCiblesAndroid); }

    IExportJava& ExportJava() const { return m_ExportJava; }
    IExportAndroid* pGetExportAndroid() const { return bEstAndroid() ? m_ExportJava.pExportAndroid() : nullptr; }

    CDependencyBuilder& Dependances() { return m_Dependances; }
    stEtatProjetJava& ProjetJava() { return m_stProjetJava; }
    CFenetresProjet& Fenetres() { return m_Fenetres; }

    // The iterators of POUR TOUT are numbered from 1 in each file.
    int nNouveauParcours() { return ++m_nCompteurParcours; }
    void RemetParcoursAZero() { m_nCompteurParcours = 0; }

    CTStringView pszNomCible() const override;
    const CFormatNameGen& Noms() const override;
    CCibleFichiers& CibleFichiers() override;
    CCibleProjet& CibleProjet() override;
    CCibleClasses& CibleClasses() override;
    CCibleTraitements& CibleTraitements() override;
    CCibleInstructions& CibleInstructions() override;
    CCibleExpressions& CibleExpressions() override;
    std::unique_ptr<CCibleFenetre> pDebuteFenetreCible(stEtatFenetre& fenetre) override;

private:
    struct stEcrivains;

    IExportJava& m_ExportJava;
    MasqueCibles m_nCibles;
    CDependencyBuilder m_Dependances;
    stEtatProjetJava m_stProjetJava;
    CFenetresProjet m_Fenetres;
    int m_nCompteurParcours = 0;
    std::unique_ptr<stEcrivains> m_pEcrivains;
};

}  // namespace vxjava

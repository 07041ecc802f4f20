// A project run: every element in its turn, then the project class, which ties them together.
#pragma once

#include "hostapi/project.h"
#include "translator/generator.h"

namespace vxjava {

class CElementOuvert;
struct stTextesProjet;

class CGenereProjet {
public:
    CGenereProjet(CGenereCodeSourceGen& gen, EModeGeneration eMode, HFenetre hParent);

    bool bGenere(CTStringView sPremiereFenetre);

private:
    bool bDeclareVariablesProjet();
    void GenereElementsProjet();
    void GenereFenetres(ETypeElement eType);
    bool bGenereFichierProjet(CTStringView sPremiereFenetre);
    void GenereClasseProjet(stTextesProjet& textes);
    void GenereTraitementsProjet(const CElementOuvert& element, stTextesProjet& textes);

    CGenereCodeSourceGen& m_Gen;
    IProjetHote& m_Projet;
    CTString m_sNomProjet;
    EModeGeneration m_eMode;
    HFenetre m_hParent;
};

}  // namespace vxjava

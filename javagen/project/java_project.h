// A project run on the Java side, and the project class: the root of the generated program, which registers the
// windows, queries and web services with the framework and runs the initialisation and termination codes.
#pragma once

#include "javagen/writer.h"
#include "translator/hooks.h"

namespace vxjava {

class CProjetJava final : public CCibleProjet, CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

    void ReinitialiseProjet() override;
    void InitialiseGeneration(bool bComplet) override;

    bool bGereTypeElement(ETypeElement eType) const override;
    void GenereFichiersWebService(CTStringView sNom) override;
    void GenereRequetes(HFenetre hParent) override;
    void VerifieProjet() override;
    bool bGenereFichiersAnnexes() override;

    void GenereAccesseursFenetres(stTextesProjet& textes, EGenreElement eGenre) override;
    void GenereConstructeurProjet(stTextesProjet& textes) override;
    void GenereComplementProjet() override;
    void GenereInitProjet(const stTextesProjet& textes) override;
    void GenereFermeProjet(const stTextesProjet& textes) override;
    void GenereLanceur(CTStringView sPremiereFenetre) override;

private:
    IProjetHote& Projet() const { return m_Gen.Export().Projet(); }

    void GenereAccesseur(CTStringView sClasse, CTStringView sNom, CTStringView sMembre, CTStringView sFenetreOuverte);
    void GenereMembreFenetre(CTStringView sNom, EGenreElement eGenre, CTexteCode& enregistrements);
    void GenereDeclarationsWebServices();
    void GenereInitialiseurStatique();
    void GenereLangues();
    void GenereAnalyse(CTStringView sChemin);
};

}  // namespace vxjava

// The Java side of classes, structures and procedure collections.
#pragma once

#include "javagen/writer.h"
#include "translator/hooks.h"

namespace vxjava {

class CClassesJava final : public CCibleClasses, CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

    void GenereDebutCollection(const CTypeGen& type) override;
    void NoteMembre(CTStringView sNom, CTStringView sNomMembre, bool bStatique) override;
    void GenereMembresParNom() override;
    void RempliErreurHeritageMultiple(CXError& erreur, CTStringView sClasse, CTStringView sPremiereBase,
                                      CTStringView sToutesLesBases) override;

private:
    struct stMembre {
        CTString sNom;
        CTString sNomGenere;
        bool bStatique;
    };

    void GenereRechercheParNom() const;
    void GenereRechercheParIndice() const;

    std::vector<stMembre> m_tabMembres;
};

}  // namespace vxjava

// The two classes that a sources-only export adds for a window: an abstract adapter, rewritten at every export, which
// holds the controls under their own names; and its subclass, written once and then left to the developer.
#pragma once

#include "javagen/windows/window_context.h"

namespace vxjava {

class CClassesUtilisateurJava : CEcrivainFenetre {
public:
    using CEcrivainFenetre::CEcrivainFenetre;

    void GenereEnteteClasseFenetreUtilisateur();
    // Only the kinds that the framework shows through an interface are declared.
    void GenereDeclarationMembreUtilisateur(const stChampGen& champ);
    // Also writes, into the window's own class, the method that creates the user's object.
    void GenereConstructeurFenetreUtilisateur();
    bool bGenereFichierFenetreUtilisateur();

private:
    CTexteCode& Adaptateur() const { return m_Gen.Element().TexteEntete; }
    const CTString& sNomAdaptateur() const;
    CTString sNomMembreUtilisateur(const stChampGen& champ) const;
    void GenereEnteteUtilisateur(CTStringView sClasse);
    void GenereClasseUtilisateur(CTStringView sClasse);
};

}  // namespace vxjava

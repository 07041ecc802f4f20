// The two project classes of a sources-only export: an abstract adapter that every export regenerates, and the
// developer's own class over it, of which later exports rewrite the protected block and nothing else.
#pragma once

#include "javagen/writer.h"

namespace vxjava {

class CClassesProjetUtilisateur : CEcrivainJava {
public:
    explicit CClassesProjetUtilisateur(CGenereCodeSourceJava& gen);

    bool bGenereClasseAdapterProjet() const;
    // A file that exists but cannot be merged is left as it is, with a warning.
    bool bGenereClasseProjetUtilisateur() const;

private:
    void GenereOuvertureFenetre() const;
    void GenereAccesFenetre(CTStringView sIdentifiant) const;

    bool bCreeClasseProjetUtilisateur() const;
    void GenereEnteteUtilisateur() const;
    bool bFusionneClasseProjetUtilisateur(CTStringView sChemin, CXError& erreurFichier) const;
    void EcritBlocProtege() const;

    // A window's name as its adapter and accessors spell it, and its user class.
    struct stFenetre {
        CTString sIdentifiant;
        CTString sClasse;
    };

    CTString m_sProjet;
    CTString m_sIdentifiant;  // as the adapter spells it
    CTString m_sClasse;
    // The windows that have user classes. Internal windows have none.
    std::vector<stFenetre> m_tabFenetres;
};

}  // namespace vxjava

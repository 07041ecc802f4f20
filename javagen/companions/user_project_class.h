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
    // A window's name as its accessors spell it, its user class and the adapter that this class derives from.
    struct stFenetre {
        CTString sIdentifiant;
        CTString sClasse;
        CTString sAdapter;
    };

    void GenereOuvertureFenetre() const;
    void GenereAccesFenetre(const stFenetre& fenetre) const;

    bool bCreeClasseProjetUtilisateur() const;
    void GenereEnteteUtilisateur() const;
    bool bFusionneClasseProjetUtilisateur(CTStringView sChemin, CXError& erreurFichier) const;
    void EcritBlocProtege() const;

    CTString m_sProjet;
    CTString m_sClasse;
    // The windows that have user classes. Internal windows have none.
    std::vector<stFenetre> m_tabFenetres;
};

}  // namespace vxjava

// One class for each query, which the project class then registers with the framework.
#pragma once

#include "javagen/writer.h"

namespace vxjava {

class IFenetreHote;
class IRequeteHote;

class CClassesRequetes : CEcrivainJava {
public:
    using CEcrivainJava::CEcrivainJava;

    void GenereRequetesProjet(HFenetre hParent) const;
    void GenereRequetesFenetre(const IFenetreHote& fenetre) const;

private:
    void GenereClasseRequete(const IRequeteHote& requete) const;
};

}  // namespace vxjava

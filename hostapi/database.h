// The IDE's database engine, through which the module reads the description of the runtime framework.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "support/text/string.h"

namespace vxjava {

// The items of one record, by name, as text.
using CEnregistrement = std::map<CTString, CTString, std::less<>>;

enum class ERecherche { Exacte, CommencePar };

// An open database description. Destroying it closes its data files.
class IAnalyseHote {
public:
    virtual ~IAnalyseHote() = default;

    virtual bool bOuvreFichier(CTStringView sRepertoire, CTStringView sFichier, CTStringView sMotDePasse) = 0;

    // The matching records of an open data file.
    virtual std::vector<CEnregistrement> Recherche(CTStringView sFichier, CTStringView sRubrique, CTStringView sValeur,
                                                   ERecherche eRecherche) const = 0;
};

class IServiceBaseDeDonnees {
public:
    virtual ~IServiceBaseDeDonnees() = default;

    // Null when the description cannot be read or the password is wrong.
    virtual std::unique_ptr<IAnalyseHote> pOuvreAnalyse(CTStringView sChemin, CTStringView sMotDePasse) = 0;
};

}  // namespace vxjava

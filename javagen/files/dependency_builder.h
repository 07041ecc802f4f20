// Turns the framework classes that generated code names into imports, and gathers what they need of the framework.
//
// The module does not know the framework's layout: it reads it from the "DepFmk" table of the framework's description,
// which has one record for each class. Imports are kept for one file; the rest, for a whole project.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "hostapi/database.h"

namespace vxjava {

class CTexteCode;

class CDependencyBuilder {
public:
    using CNoms = std::set<CTString, std::less<>>;

    // Opens the "JavaMake.vxd" of a folder, unless a description is open already.
    bool bOuvreAnalyseFramework(IServiceBaseDeDonnees& service, CTStringView sRepertoire, CTStringView sMotDePasse);

    // These three answer false, and do nothing, while no description is open.
    bool bVideTout();
    bool bVideClassesFichier();
    // Writes the import lines of the current file. A class that the description lacks gives none.
    bool bResoutDependances(CTexteCode& texte);

    void AjouteImport(CTStringView sNom);
    void AjouteClasseFramework(CTStringView sClasse);
    void AjouteLibrairieWebService() { m_Librairies.emplace(u"webservice.jar"); }

    // "package.Class" and "package.*"; none for an unknown class.
    std::optional<CTString> GetNomCompletClasse(CTStringView sClasse) const;
    std::optional<CTString> GetImportPackage(CTStringView sClasse) const;

    const CNoms& RepertoiresSources() const { return m_RepertoiresSources; }
    const CNoms& RepertoiresRessources() const { return m_RepertoiresRessources; }
    const CNoms& Librairies() const { return m_Librairies; }
    const CNoms& Activites() const { return m_Activites; }

    // Whether a copy of the framework seems to hold the sources: only the first folder is looked for.
    bool bSourcesPresentes(CTStringView sRepertoire) const;

private:
    // What the description says of a class, and the import that it takes.
    struct stClasse {
        CEnregistrement Enregistrement;
        CTString sImport;            // "package.*"
        bool bBesoinsNotes = false;  // since the needs were last emptied: they are the same in every file
    };

    stClasse* pChercheClasse(CTStringView sClasse) const;
    void NoteBesoins(const CEnregistrement& classe);

    // Names are found by a view as well as by a string.
    struct stHachageNom {
        using is_transparent = void;
        std::size_t operator()(CTStringView sNom) const { return std::hash<CTStringView>()(sNom); }
    };

    std::unique_ptr<IAnalyseHote> m_pAnalyse;
    // The answers so far, none for a class that the description lacks: most files name the same few classes.
    mutable std::unordered_map<CTString, std::optional<stClasse>, stHachageNom, std::equal_to<>> m_Reponses;
    // The imports and classes of a file are gathered unordered, since most are named many times, and taken in order.
    using CNomsFichier = std::unordered_set<CTString, stHachageNom, std::equal_to<>>;
    CNomsFichier m_Imports;
    CNomsFichier m_Classes;
    CNoms m_RepertoiresSources;
    CNoms m_RepertoiresRessources;
    CNoms m_Librairies;
    CNoms m_Activites;
};

}  // namespace vxjava

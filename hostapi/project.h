// The project that is open in the IDE, and the directory of its elements. Names compare as Zelkan's do,
// without regard to case or accents.
#pragma once

#include "hostapi/project_data.h"
#include "hostapi/project_runtime.h"
#include "support/text/string.h"

namespace vxjava {

class CListeLangue;
class IDescriptionPlateforme;

enum class ETypeElement {
    Aucun = 0,
    Fenetre = 2,
    Etat = 3,
    Classe = 4,
    Requete = 5,
    PageAide = 6,
    Collection = 7,
    FenetreInterne = 8,
    ServiceWeb = 22,
    FenetreAndroid = 258,
    FenetreInterneAndroid = 259,
    Projet = 0x1001,
};

// The types that windows have on the IDE's current platform.
ETypeElement nTypeElementFenetre();
ETypeElement nTypeElementFenetreInterne();

// The open project's languages, in the form that multilingual texts take.
CListeLangue LanguesProjet();
uint32_t nLangueCouranteProjet();

class IDescripteurElements {
public:
    virtual ~IDescripteurElements() = default;

    // In the IDE's order.
    virtual std::vector<CTString> ListeElements(ETypeElement eType) const = 0;

    // Aucun, and an empty path, for an unknown name.
    virtual ETypeElement eGetTypeElement(CTStringView sNom) const = 0;
    virtual CTString sGetFichierElement(CTStringView sNom) const = 0;

    // The element is left out of every generation.
    virtual bool bEstExclu(CTStringView sNom) const = 0;
};

class IProjetHote {
public:
    virtual ~IProjetHote() = default;

    virtual bool bEstOuvert() const = 0;
    virtual CTString sGetNom() const = 0;
    virtual CTString sGetFichier() const = 0;

    // Relative paths in the settings start from the home folder, and the work folders lie in it.
    virtual CTString sGetRepertoireBase() const = 0;
    // Where results go by default.
    virtual CTString sGetRepertoireProjet() const = 0;

    // Zelkan language numbers.
    virtual std::vector<int> Langues() const = 0;
    virtual int nGetLanguePrincipale() const = 0;

    // Each is empty when the project has none.
    virtual CTString sGetPremiereFenetre() const = 0;
    virtual CTString sGetCheminAnalyse() const = 0;

    // What the generated program tells the framework. The languages are in the order of Langues().
    virtual stParametresExecution ParametresExecution() const = 0;
    virtual std::vector<stInfoLangue> InfosLangues() const = 0;
    // None when the element cannot be read.
    virtual std::optional<stServiceWeb> LitServiceWeb(CTStringView sNom) const = 0;

    virtual const IDescripteurElements& Elements() const = 0;
    // The element exists with that type, and belongs to the configuration being generated.
    virtual bool bElementDansConfiguration(CTStringView sNom, ETypeElement eType) const = 0;
    // The components, made by other projects, that this configuration uses.
    virtual std::vector<CTString> ListeComposants() const = 0;

    // What the project proposes to an exporter, which in turn tells it what was chosen.
    virtual CTString sGetNomSortie() const = 0;
    virtual void FixeNomSortie(CTStringView sNom) = 0;
    virtual CTString sGetVersion() const = 0;
    virtual void FixeVersion(CTStringView sVersion) = 0;

    virtual stDonneesProjet Donnees() const = 0;
    // Null when the current configuration is made for no particular device.
    virtual IDescriptionPlateforme* pGetPlateforme() = 0;

    // What the user may ask for once an export is done.
    virtual bool bOuvreRepertoireGeneration() = 0;
    virtual void Sauvegarde() = 0;
};

}  // namespace vxjava

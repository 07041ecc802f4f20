// The exporter of one platform, as the IDE drives it.
//
// The IDE keeps each project's export settings as an opaque stream and hands it to the operations that
// need it; a null stream stands for the defaults. After a failure, pGetErreur() says why.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "hostapi/translation.h"
#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CAny;
class CVXBuffer;
class CXError;
class IDescriptionPeripherique;

enum class ETypeGeneration : std::int32_t {
    ParDefaut = 0,
    Application = 1,
    Applet = 2,
    JavaWebStart = 3,
    Sources = 4,
    Android = 5,
};

enum class EStatutGeneration { Termine = 0, Abandonne = 1, Echec = 2 };

// The outcome of a test run or of an installation.
enum class EStatutGo { Termine = 1, Annule = 2, Echec = 3, Impossible = 4 };

// The flags of eGenere and of the test runs.
inline constexpr std::uint32_t kGenerationAutomatique = 0x1;
inline constexpr std::uint32_t kGenerationSansCompilation = 0x2;
inline constexpr std::uint32_t kGenerationDeTest = 0x4;

// The settings that the IDE reads and writes by number, to compare two versions of a project.
// An exporter may know further numbers.
enum class EProprieteExport {
    Description = 4,
    TexteVersion = 60,
    Societe = 70,
    Copyright = 71,
    ModeVersion = 75,
    NumeroVersion1 = 76,
    NumeroVersion2 = 77,
    NumeroVersion3 = 78,
    NumeroVersion4 = 79,
    NomSortie = 80,
    DrapeauVersion = 98,
    SauvegardeApresGeneration = 106,
    Compilateur = 110,
    OptionsCompilation = 111,
    OutilArchive = 117,
    OptionsArchive = 118,
    Manifeste = 119,
    OutilExtraction = 120,
    OptionsExtraction = 121,
    OutilCle = 122,
    CommandeCle = 123,
    FichierCles = 124,
    MotDePasseFichierCles = 125,
    NomCle = 126,
    MotDePasseCle = 127,
    OutilSignature = 128,
    OptionsSignature = 129,
    ProjetEclipse = 132,
    TypeGeneration = 133,
    AdresseJNLP = 134,
    RepertoireDeploiement = 135,
    NiveauJava = 136,
};

// Implemented by the IDE: learns the output path whenever the settings are rewritten.
class IRecepteurSortie {
public:
    virtual ~IRecepteurSortie() = default;
    virtual void RecoitCheminSortie(CTStringView sChemin) = 0;
};

// The export settings as version 9 of the IDE kept them.
struct stParametresVX9 {
    CTString sCheminSortie, sVersion, sSociete, sDescription, sCopyright;
    int nDrapeauVersion = 0;
    CTString sCompilateur, sOptionsCompilation;
    CTString sOutilArchive, sOptionsArchive, sManifeste;
    CTString sOutilExtraction, sOptionsExtraction;
    CTString sOutilCle, sCommandeCle;
    CTString sOutilSignature, sOptionsSignature;
    CTString sFichierCles, sMotDePasseFichierCles, sNomCle, sMotDePasseCle;
    ETypeGeneration eType = ETypeGeneration::Application;
};

// Describes a generation that has begun. It keeps its exporter alive.
class IInfoGeneration {
public:
    virtual ~IInfoGeneration() = default;
    virtual CTString sGetIcone() const = 0;  // empty when the application has none
};

class IGenereLangage {
public:
    virtual ~IGenereLangage() = default;

    virtual int nGetVersionInterface() const = 0;
    virtual const CXError* pGetErreur() const = 0;
    virtual const CXError* pGetAvertissements() const = 0;  // of the last run, even one that succeeded

    // The whole export: through the wizard, or at once with kGenerationAutomatique.
    virtual EStatutGeneration eGenere(CVXBuffer* pParametres, std::uint32_t nDrapeaux, HFenetre hParent) = 0;
    virtual std::shared_ptr<IInfoGeneration> pCommenceGeneration(CVXBuffer* pParametres) = 0;

    // Sources only, with no tool run. They land in the folder of the setting "DebugOutDir".
    virtual bool bExporteProjet() = 0;
    virtual bool bExporteCodeProjet() = 0;
    virtual bool bExporteClasse(CTStringView sNom) = 0;
    virtual bool bExporteCollection(CTStringView sNom) = 0;
    virtual bool bExporteFenetre(CTStringView sNom) = 0;

    virtual CTString pszGetCheminSortie() const = 0;
    virtual bool bFixeCheminSortie(CTStringView sChemin) = 0;  // stored as given, without any check
    virtual CTString pszGetVersionForcee() const = 0;
    virtual bool bSetTargetType(ETypeGeneration eType) = 0;

    virtual bool bImporteVX9(CVXBuffer& parametres, const stParametresVX9& anciens) = 0;
    // Appends the project files that the result depends on.
    virtual bool bGetDependance(CVXBuffer& parametres, std::vector<CTString>& tabFichiers) = 0;

    virtual bool bExtraireMessage(CVXBuffer* pParametres, HSessionTraduction hSession) = 0;
    virtual bool bReintegreMessage(CVXBuffer* pParametres, HSessionTraduction hSession,
                                   IRecepteurSortie* pRecepteur) = 0;

    virtual bool vbGetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, CAny& valeur) = 0;
    virtual bool vbSetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, const CAny& valeur,
                                IRecepteurSortie* pRecepteur) = 0;

    // Devices. The answers given here are those of a platform that has none.
    virtual EStatutGo eGoSimulateur(CVXBuffer* /*pParametres*/, std::uint32_t /*nDrapeaux*/, HFenetre) {
        return EStatutGo::Impossible;
    }
    virtual EStatutGo eGoMobile(CVXBuffer* /*pParametres*/, std::uint32_t /*nDrapeaux*/, HFenetre) {
        return EStatutGo::Impossible;
    }
    virtual EStatutGo eGoElement(CVXBuffer* /*pParametres*/, CTStringView /*sElement*/, int /*nTypeElement*/, HFenetre,
                                 std::uint32_t /*nDrapeaux*/) {
        return EStatutGo::Impossible;
    }
    virtual EStatutGo eInstalleEtLance(CVXBuffer* /*pParametres*/, HFenetre) { return EStatutGo::Echec; }
    virtual bool bDecritPeripherique(IDescriptionPeripherique&, HFenetre, CXError* /*pErreur*/) { return false; }
    virtual bool bArchiveExiste(CVXBuffer* /*pParametres*/) { return false; }
    virtual bool bIconeDefinie(CVXBuffer* /*pParametres*/) { return false; }

    // Confirms for this user, as they stand, the values of the stored settings that name a program, give a tool its
    // options or name a place outside the project, so that the next exports use them; tabConfirmees receives each
    // of them as "name: value", passwords masked, for the IDE to show. An exporter without such values confirms
    // nothing and answers true.
    virtual bool bConfirmeParametres(CVXBuffer* /*pParametres*/, CTStringArray& tabConfirmees) {
        tabConfirmees.clear();
        return true;
    }
};

}  // namespace vxjava

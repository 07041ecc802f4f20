// The IDE as the module sees it: one application object that hands out services by name.
//
// A service belongs to the IDE and lives as long as the module is loaded. One that the IDE lacks is null.
// Everything is called on the IDE's user-interface thread.
#pragma once

#include <memory>

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CMessage;
class IBrowserHote;
class IComposantArchive;
class IEditeurActionsHote;
class IContexteGeneration;
class IEnvironnementIDE;
class IFichiersProjet;
class IJaugePatience;
class IHoteCode;
class IModule;
class IProjetHote;
class IRegistreFiltres;
class IServiceBaseDeDonnees;
class IServiceBibliotheques;
class IServiceEditeur;
class IServiceElementsHote;
class IServiceImages;
class IServicePilote;
class IServiceQuestions;
class IServiceRequetesHote;
class IServicesDialogues;
class IServiceTrace;
class IServiceTraduction;
class IServiceXML;
class ISystemeHote;

enum class EModeHote { Bureau = 0, Android = 6 };

class IApplicationHote {
public:
    virtual ~IApplicationHote() = default;

    // What the IDE is.
    virtual CTString sGetNomProduit() const = 0;
    virtual int nGetVersionMajeure() const = 0;
    virtual int nGetVersionMineure() const = 0;
    virtual EModeHote eGetMode() const = 0;
    virtual HFenetre hGetFenetrePrincipale() const = 0;
    // The module that holds the IDE's own messages.
    virtual const IModule* pGetRessources() const = 0;
    virtual IEnvironnementIDE& Environnement() = 0;

    // The open project.
    virtual IProjetHote* pGetProjet() = 0;
    virtual IFichiersProjet& FichiersProjet() = 0;

    // Its code.
    virtual IHoteCode& HoteCode() = 0;
    virtual const IBrowserHote& Browser() = 0;

    // Its windows.
    virtual IServiceElementsHote* pGetServiceElements() = 0;
    virtual const IEditeurActionsHote* pGetEditeurActions() = 0;
    virtual IRegistreFiltres* pGetRegistreFiltres() = 0;

    // Its queries.
    virtual const IServiceRequetesHote& Requetes() = 0;

    // Talking to the user.
    virtual IServiceTrace* pGetServiceTrace() = 0;
    virtual IServiceQuestions& Questions() = 0;
    virtual std::unique_ptr<IJaugePatience> pOuvreFenetreProgression(HFenetre hParent, const CMessage& titre,
                                                                     int nEtapes) = 0;
    virtual std::unique_ptr<IJaugePatience> pCreeJaugeProgression(HFenetre hParent, CTStringView sTitre,
                                                                  int nEtapes) = 0;

    // Dialogs and the robot.
    virtual IServicesDialogues& Dialogues() = 0;
    virtual IServicePilote* pGetServicePilote() = 0;

    // Exports.
    virtual ISystemeHote& Systeme() = 0;
    virtual IServiceTraduction* pGetServiceTraduction() = 0;
    // Null unless the IDE itself drives the export.
    virtual IContexteGeneration* pGetContexteGeneration() = 0;

    // Components.
    virtual IServiceEditeur* pGetServiceEditeur() = 0;
    virtual IServiceXML* pAccesGestionnaireXML() = 0;
    virtual IServiceImages* pGetServiceImages() = 0;
    virtual IComposantArchive* pGetComposantArchive() = 0;
    virtual IServiceBibliotheques* pGetServiceBibliotheques() = 0;
    virtual IServiceBaseDeDonnees* pGetServiceBaseDeDonnees() = 0;
};

// Null outside the IDE, that is before the target's bInit and after its destruction.
IApplicationHote* pGetApplicationHote();
void FixeApplicationHote(IApplicationHote* pApplication);

// Shorthands, each null without an application.
IEnvironnementIDE* pGetEnvironnementIDE();
IProjetHote* pGetProjetCourant();
std::unique_ptr<IJaugePatience> pOuvreFenetreProgression(HFenetre hParent, const CMessage& titre, int nEtapes);
std::unique_ptr<IJaugePatience> pCreeJaugeProgression(HFenetre hParent, CTStringView sTitre, int nEtapes);

// The line with which an entry point of an exporter announces itself.
void TraceEntree(CTStringView sDescription, CTStringView sOperation);

}  // namespace vxjava

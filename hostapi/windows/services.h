// What the module's dialogs ask of the IDE and of its desktop, beside the window runtime.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "hostapi/version.h"
#include "hostapi/window_handle.h"

namespace vxjava {

class IOutilTraduction;
class IServiceCouleurs;

struct stTaille {
    int nLargeur = 0;
    int nHauteur = 0;

    bool operator==(const stTaille&) const = default;
};

// The outline of a window is made by adding and removing shapes, in order.
struct stFormeContour {
    enum class EForme { AjouteRectangle, RetireEllipse } eForme;
    int nGauche, nHaut, nDroite, nBas;
    stTaille arrondi;  // the ellipse of a rectangle's corners

    bool operator==(const stFormeContour&) const = default;
};

struct stOptionMenu {
    CTString sLibelle;
    int nCommande;
    bool bParDefaut = false;
};

enum class EAvisFenetre { Creee, DebutEvenement, FinEvenement, Fermee };

class IServiceImpression {
public:
    static constexpr int kVersionConnue = 3;

    virtual ~IServiceImpression() = default;

    virtual int nGetVersionImpression() const = 0;
    virtual bool bDebuteImpression(CTStringView sTitre, CTStringView sProjet) = 0;
    virtual void Imprime(CTStringView sTexte) = 0;
    virtual void TermineImpression() = 0;
};

// The IDE's catalogue of ready-made images.
class ICatalogueImages {
public:
    static constexpr int kVersionConnue = 6;

    // The chosen image is delivered in each of these square sizes, with the suffix after its name.
    struct stDeclinaison {
        int nTaille;
        CTString sSuffixe;
    };
    struct stDemande {
        std::vector<int> tabReglages;  // the catalogue's own switches, in the order in which it takes them
        int nGenres = 0;
        std::vector<stDeclinaison> tabDeclinaisons;
        CTString sExtension;
        CTString sRepertoire;
        HFenetre hParent = HFenetre::Aucune;
    };
    struct stImage {
        CTString sChemin;
        int nTaille = 0;
    };

    virtual ~ICatalogueImages() = default;

    virtual int nGetVersionCatalogue() const = 0;
    // Empty when the user cancels.
    virtual std::vector<stImage> Choisit(const stDemande& demande) = 0;
};

// A piece of a wizard's page that the IDE draws and drives itself.
class IFenetreInterneHote {
public:
    virtual ~IFenetreInterneHote() = default;

    virtual CTString sGetNom() const = 0;
    // Once the window is shown: who hears of each change that the user makes in it.
    virtual void FixeNotification(std::function<void()> notification) = 0;
};

class IFenetreVersion : public IFenetreInterneHote {
public:
    virtual void Affiche(const stVersion& version, bool bDrapeauVersion) = 0;
    virtual stVersion GetVersion() const = 0;
    virtual bool bGetDrapeauVersion() const = 0;
    virtual CTString sFormate(const stVersion& version) const = 0;
};

// Labels the project's sources with the version being exported.
class IFenetreEtiquetage : public IFenetreInterneHote {
public:
    virtual void FixeVersion(CTStringView sVersion) = 0;
    virtual bool bEstActif() const = 0;
    // Tells the user itself what it refuses.
    virtual bool bValide() = 0;
    virtual void Enregistre() = 0;
};

class IServicesDialogues {
public:
    virtual ~IServicesDialogues() = default;

    virtual CTString sGetCheminMoteur() const = 0;
    // The IDE runs unattended.
    virtual bool bEstModeAutomatique() const = 0;
    virtual void Avise(EAvisFenetre eAvis, HFenetre hFenetre) = 0;

    // The screen.
    virtual int nGetDensiteEcran() const = 0;  // in dots per inch, along its height; 0 when unknown
    virtual bool bEstFenetre(HFenetre hFenetre) = 0;
    virtual stTaille TailleClient(HFenetre hFenetre) = 0;
    virtual void FixeContour(HFenetre hFenetre, std::span<const stFormeContour> formes) = 0;

    // Choosers; none when the user cancels.
    virtual std::optional<CTString> ChoisitFichier(HFenetre hParent, CTStringView sInitial, CTStringView sFiltre) = 0;
    virtual std::optional<CTString> ChoisitImage(CTStringView sInitiale) = 0;
    virtual ICatalogueImages* pGetCatalogueImages() = 0;
    // A menu at the pointer, which answers the command of the item chosen.
    virtual std::optional<int> ChoisitDansMenu(HFenetre hParent, std::span<const stOptionMenu> options) = 0;

    virtual IServiceCouleurs& Couleurs() = 0;
    virtual IOutilTraduction* pGetOutilTraduction() = 0;

    // False when the help has no such topic.
    virtual bool bAfficheAide(CTStringView sSujet) = 0;
    virtual void AfficheAideNumero(int nSujet) = 0;
    virtual IServiceImpression* pGetServiceImpression() = 0;

    // Null without an open project; the second also when the project has no labelling.
    virtual std::unique_ptr<IFenetreVersion> pCreeFenetreVersion() = 0;
    virtual std::unique_ptr<IFenetreEtiquetage> pCreeFenetreEtiquetage() = 0;
};

// Those of the IDE, which must be there: dialogs run only inside it.
IServicesDialogues& ServicesDialogues();

}  // namespace vxjava

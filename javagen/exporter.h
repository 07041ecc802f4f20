// What the Java back end needs of the exporter that owns it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/target_platform.h"
#include "javagen/companions/splash_class.h"
#include "javagen/files/generated_file.h"
#include "support/files/project_root.h"
#include "translator/exporter.h"

namespace vxjava {

class CGenereChampJava;
class CGestionIDRessource;

// What only the Android exporter knows.
class IExportAndroid {
public:
    virtual ~IExportAndroid() = default;

    virtual CTString sGetNomPackage() = 0;
    virtual bool bDemarrageAuBoot() = 0;

    // None when the application has no icon, no map, no advertising, or when the IDE describes no screen.
    virtual std::optional<CTString> NomDrawableIcone() = 0;
    virtual std::optional<CTString> CleGoogleMaps() = 0;
    virtual std::optional<CTString> IdentifiantAdMob() = 0;
    virtual std::optional<stEcranPlateforme> EcranPlateforme() = 0;
    // None when the application has no splash screen.
    virtual std::optional<stDescriptionSplash> SplashScreen() = 0;

    // Of the platform that the application is compiled against; 0 when none is chosen.
    virtual int nGetNiveauAPIPlateforme() = 0;
    virtual int nGetVersionAPIMaps() = 0;
    // Registers the layout and the description of a home-screen widget, and answers the layout's Java reference,
    // "R.layout.name". The layout takes its identifiers from the table that the generated code uses.
    virtual CTString sGenereRessourcesWidget(const CGenereChampJava& fenetre, CTStringView sNomFenetre,
                                             CGestionIDRessource& identifiants) = 0;
};

struct stEditeurApplication {
    CTString sSociete;
    CTString sDescription;
    CTString sCopyright;
};

class IExportJava : public IExportGenerateur {
public:
    // Null on the desktop.
    virtual IExportAndroid* pExportAndroid() { return nullptr; }

    virtual bool bEstExportApplet() const = 0;
    // Adds to the warnings that are shown at the end of the run.
    virtual void AjouteAvertissement(const CXError& erreur) = 0;

    virtual stEditeurApplication Editeur() = 0;
    virtual CTString GetTexteVersion() = 0;
    // The result's file name, without folder or extension.
    virtual CTString sGetNomSortie() = 0;

    // Called at the start of every project run.
    virtual void PrepareFichiersAnalyse() = 0;

    // Writes "<class>.java" into the compile folder, with its debug copy. The file begins with a byte-order mark only
    // in the IDE's internal mode.
    virtual bool bEcritSourceGenere(CTStringView sNomClasse, CTStringView sTexte) = 0;
    // The same for a caller that does not wait for the outcome: the file may be written later, on another thread. A
    // failure is then reported at the latest when generation ends, as bEcritSourceGenere would have, and `SiPerdue`
    // runs after it. Takes the text, and gives back an empty string whose memory the next text may reuse.
    virtual CTString EcritSourceGenereSansAttendre(CTStringView sNomClasse, CTString sTexte,
                                                   std::function<void()> SiPerdue) = 0;
    // Writes a class of the developer's under the project's "src" folder. One that exists is kept, which is no failure.
    virtual bool bEcritSourceUtilisateur(CTStringView sNomClasse, CTStringView sTexte) = 0;
    virtual CTString sCheminSourceUtilisateur(CTStringView sNomClasse) = 0;
    // A path as the export reaches it: one below the project, through the project's folder. The place views the
    // text, which must outlive it.
    virtual stLieu Lieu(CTStringView sChemin) = 0;

    // The files that ship with the code, in the order of their registration.
    virtual std::vector<const CDependanceBase*> FichiersGeneres() = 0;
    // The name on disk of the file registered under a key; empty for an unknown key.
    virtual CTString pszGetNomFichierGenere(CTStringView sCle) = 0;
    virtual CDependanceBase* pChercheFichierGenere(CTStringView sCle) = 0;
    // Registers the files, such as images, that an element of the project uses.
    virtual void AjouteFichiersElement(const CTStringArray& tabChemins) = 0;
    virtual CTString pszGetSousRepertoireRessource(int nTypeRessource) = 0;
    virtual bool bAjouteDependanceMemoire(std::string octets, CTStringView sNom, stPlacement placement) = 0;
};

}  // namespace vxjava

// What the generator needs of the exporter that owns it.
#pragma once

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CXError;
class IProjetHote;

struct stOptionsGeneration {
    bool bCommentaires = true;  // "CommentSourceFiles"
    bool bIndentation = true;   // "IndentSourceFiles"
    bool bEnteteDate = true;    // "SourceFileHeader"
};

class IExportGenerateur {
public:
    virtual ~IExportGenerateur() = default;

    virtual IProjetHote& Projet() = 0;
    // Read at the start of every generation.
    virtual stOptionsGeneration stOptions() const = 0;
    // The IDE's product name, for file headers.
    virtual CTString sNomProduit() const = 0;
    // The folder that receives the generated sources.
    virtual CTString sDossierSources() const = 0;
    // Whether the export produces sources only.
    virtual bool bEstExportSources() const = 0;
    // Adds to the errors that are shown at the end of the run.
    virtual void AjouteErreur(const CXError& erreur) = 0;

    // Progress windows nest: the steps and the detail line belong to the one opened last.
    virtual void OuvreJaugeGeneration(CTStringView sTitre, HFenetre hParent) = 0;
    virtual void OuvreJauge(int nEtapes, CTStringView sTitre, HFenetre hParent) = 0;
    virtual void FermeJauge() = 0;
    virtual void DebutEtapeJauge(CTStringView sLibelle) = 0;
    virtual void FinEtapeJauge() = 0;
    virtual void SetDetailJauge(CTStringView sDetail) = 0;
};

}  // namespace vxjava

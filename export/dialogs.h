// The windows that an exporter opens. ui/ implements them; the target hands them to the exporters.
#pragma once

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CExportJavaDesktop;
class CRacineProjet;
class CXError;

// How a wizard ended.
struct stIssueAssistant {
    bool bAnnule = false;  // left without generating
    CTString sErreurs;     // not empty when the export that it ran failed
    CTString sJournal;     // the warnings of that export
    bool bRobot = false;   // driven by the IDE's automation robot
};

struct stResultatGeneration {
    CTString sFenetre;  // its name in the window library
    CTString sProjet;
    CTString sTitre;
    CTString sJournal;
    CTString sRepertoireGeneration;
    const CRacineProjet* pRacine = nullptr;  // through which the generation folder is reached, when it lies below it
    CXError* pErreur = nullptr;              // receives why the log could not be written
};

class IDialoguesExport {
public:
    virtual ~IDialoguesExport() = default;

    // Both are modal. The result window is a child of the IDE's main window.
    virtual stIssueAssistant LanceAssistantBureau(CExportJavaDesktop& exporteur, HFenetre hParent) = 0;
    virtual void AfficheResultat(const stResultatGeneration& resultat) = 0;
};

}  // namespace vxjava

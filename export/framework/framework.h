// The runtime framework of a platform, as the IDE ships it, and the copying of what the generated code
// needs of it into the target project.
#pragma once

#include <memory>

#include "support/text/string.h"

namespace vxjava {

class CExportJavaBase;
class IArchiveHote;

struct stEmplacementFramework {
    CTString sNomArchive;      // "VX180Java.jar"
    CTString sRepArchive;      // FrameWork\<platform>\fr, or us
    CTString sRepLibrairies;   // FrameWork\<platform>\lib
    CTString sRepDescription;  // FrameWork\<platform>\dep
};

class CFramework {
public:
    explicit CFramework(CExportJavaBase& exporteur) : m_Export(exporteur) {}

    stEmplacementFramework Emplacement() const;

    // Copies the needed source folders into the libraries folder and the needed resource folders into the
    // resources folder, from a per-user cache that is unpacked once for each version of the framework.
    bool ExtraitFramework();

    size_t nNombreLibrairies() const;
    // Copies the needed libraries into the libraries folder, a progress step each; with bFusionne they are
    // unpacked there instead. None may bear one of the names already taken.
    bool bCopieLibrairiesFramework(bool bFusionne, const CTStringArray& tabNomsPris = {});

    // Copies or unpacks one file into the libraries folder, as one progress step.
    bool bCopieFichierVersRepertoire(CTStringView sFichier, bool bFusionne = false);

    // The same for a file of the user's, whose name joins those taken and must not be one of them.
    bool bIntegreFichierUtilisateur(CTStringView sFichier, bool bFusionne, CTStringArray& tabNomsPris);

private:
    CTString sCheminArchive() const;
    std::unique_ptr<IArchiveHote> pOuvreArchive();
    std::optional<CTString> LitVersionFramework();
    bool bDeballe(CTStringView sNomArchive);

    CExportJavaBase& m_Export;
};

}  // namespace vxjava

// What ships beside the archive, so that a user can start, publish or extend it.
#pragma once

#include "export/desktop/texts/scripts.h"

namespace vxjava {

class CExportJavaDesktop;

class CLivraisonBureau {
public:
    explicit CLivraisonBureau(CExportJavaDesktop& exporteur);

    // Writes the files of the export's type. Only the launcher, the page and the Eclipse files can fail the
    // export; for the others a failure is a warning.
    bool bEcrit();

    // Starts the application, or opens its page.
    bool bLanceResultat();

private:
    bool GenereFichierLancement();
    bool GenereCompileBatSources();
    bool GenereProjetEclipse();
    bool bEcritPage(std::string_view page);
    bool GenereFichierJNLP();
    void EcritImageFenetre();

    stLancementJava Lancement() const;
    CTString sACote(CTStringView sExtension) const;

    CExportJavaDesktop& m_Export;
    CTString m_sRepertoire;
    CTString m_sArchive;  // the output's file name
};

}  // namespace vxjava

// What ships beside the archive, so that a user can start, publish or extend it.
#pragma once

#include "export/desktop/texts/scripts.h"

namespace vxjava {

class CExportJavaDesktop;

class CLivraisonBureau {
public:
    explicit CLivraisonBureau(CExportJavaDesktop& exporteur);

    // Before the archive is copied to its output: the launcher, or the page with its Java Web Start file and its
    // deployment, or the applet's picture of the first window. A file that cannot be written fails the export, so
    // that the archive is not copied beside files of another run; the picture, the sources' compile script and the
    // deployment only warn.
    bool bEcrit();
    // Once it is copied: the page's images, or the Eclipse files of the sources.
    bool bTermine();

    // Starts the application, or opens its page.
    bool bLanceResultat();

private:
    bool GenereFichierLancement();
    bool GenereCompileBatSources();
    bool GenereProjetEclipse();
    bool bEcritPage(std::string_view page);
    void ExtraitImagesPage();
    bool GenereFichierJNLP();
    bool Deploie(CTStringView sFichier);
    void EcritImageFenetre();

    stLancementJava Lancement() const;
    CTString sACote(CTStringView sExtension) const;

    CExportJavaDesktop& m_Export;
    CTString m_sRepertoire;
    CTString m_sArchive;  // the output's file name
};

}  // namespace vxjava

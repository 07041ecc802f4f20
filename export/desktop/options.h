// Reads and changes the desktop settings, with their defaults and checks. A setter that refuses a value
// adds the reason to the run's errors.
#pragma once

#include "export/desktop/settings.h"
#include "export/jdk/tools.h"
#include "support/process/command.h"

namespace vxjava {

class CExportJavaBase;

class COptionsBureau {
public:
    explicit COptionsBureau(CExportJavaBase& exporteur) : m_Export(exporteur) {}

    stParametresBureau& Parametres() { return m_Parametres; }
    const stParametresBureau& Parametres() const { return m_Parametres; }

    CChoixOutil OutilArchive();
    CTString pszGetOptionsArchiveParDefaut() const;
    CTString pszGetOptionsArchive() const;
    void SetOptionsArchive(CTStringView sOptions);
    CCommande CommandeArchive();

    CTString sClasseProjet() const;
    CTString sClasseApplet() const;

    CTString ConstruitManifeste() const;  // the generated one
    CTString GetManifeste() const;        // the user's, else the generated one
    void SetManifeste(CTStringView sManifeste);

    CTString GetAdresseJNLPParDefaut() const;
    const CTString& pszGetAdresseJNLP();  // once asked for, the default is stored like a choice
    void SetAdresseJNLP(CTStringView sAdresse) { m_Parametres.sAdresseJNLP = sAdresse; }

    static CTString pszGetRepertoireDeploiementParDefaut();
    CTString pszGetRepertoireDeploiement() const;
    bool bSetRepertoireDeploiement(CTStringView sRepertoire);  // a refusal leaves no deployment

    void ReinitialiseJarUtilisateur(std::vector<CJarUtilisateur> tabJars);
    CTStringArray ClassPath() const;  // the file names of the archives that ship apart

private:
    CExportJavaBase& m_Export;
    stParametresBureau m_Parametres;
};

}  // namespace vxjava

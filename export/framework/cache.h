// The framework archive of one platform and version, unpacked in a folder that only the user can enter.
// It outlasts the export, and is locked against other processes for as long as this object lives.
#pragma once

#include "support/files/disk_file.h"

namespace vxjava {

class CErreursExport;
class CPileJauges;
class IArchiveHote;

// The version in what the archive prints for "-c". None unless it has three parts and is fit to name a folder.
std::optional<CTString> VersionFramework(std::string_view sSortie);

class CCacheFramework {
public:
    explicit CCacheFramework(CErreursExport& erreurs) : m_Erreurs(erreurs) {}

    // Waits for any other process that is using it.
    bool bOuvre(CTStringView sPlateforme, CTStringView sVersion);

    const CTString& sRepertoire() const { return m_sRepertoire; }  // with its final separator
    bool bComplet() const;

    // Starts afresh, with one progress step for each entry.
    bool bRemplit(IArchiveHote& archive, CPileJauges& jauges);

private:
    CTString sFichierVersion() const { return m_sRepertoire + u"version.txt"; }

    CErreursExport& m_Erreurs;
    CTString m_sPlateforme;
    CTString m_sVersion;
    CTString m_sRepertoire;
    CDiskFile m_Verrou;
};

}  // namespace vxjava

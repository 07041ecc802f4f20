// The IDE's settings that bear on an export, with the values that hold when the IDE has none.
#pragma once

#include <chrono>
#include <optional>

#include "support/text/string.h"

namespace vxjava {

struct stReglagesIDE {
    CTString sSociete;
    CTString sDebugOutDir;  // receives a copy of every generated source
    bool bKeepSourceFiles = false;
    bool bIndentSourceFiles = false;
    bool bCommentSourceFiles = true;
    bool bSourceFileHeader = true;
    bool bCopyDll = true;
    bool bCopyPdb = false;
    bool bCompileDebug = false;
    bool bKeepLogCommande = false;
    // How long a tool may run before it is ended and its step fails; 0 for no limit.
    static constexpr std::chrono::seconds kDelaiOutilsParDefaut{3600};
    std::chrono::seconds delaiOutils = kDelaiOutilsParDefaut;
    std::optional<CTString> sDelaiOutilsRefuse;  // what "DelaiOutils" held in its place, that every run warns of

    // The two bits of "xModeInterneJava".
    bool bSourcesAvecBom = false;
    bool bColonnesInternes = false;  // two more columns in the manifest editor
};

stReglagesIDE LitReglagesIDE();

// Makes a company the default of the projects exported from now on.
void MemoriseSociete(stReglagesIDE& reglages, CTStringView sSociete);

}  // namespace vxjava

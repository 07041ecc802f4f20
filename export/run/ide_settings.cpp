#include "export/run/ide_settings.h"

#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kSociete = u"Societe";
constexpr CTStringView kDelaiOutils = u"DelaiOutils";

constexpr std::pair<CTStringView, bool stReglagesIDE::*> kInterrupteurs[] = {
    {u"KeepSourceFiles", &stReglagesIDE::bKeepSourceFiles},
    {u"IndentSourceFiles", &stReglagesIDE::bIndentSourceFiles},
    {u"CommentSourceFiles", &stReglagesIDE::bCommentSourceFiles},
    {u"SourceFileHeader", &stReglagesIDE::bSourceFileHeader},
    {u"CopyDll", &stReglagesIDE::bCopyDll},
    {u"CopyPdb", &stReglagesIDE::bCopyPdb},
    {u"CompileDebug", &stReglagesIDE::bCompileDebug},
    {u"KeepLogCommande", &stReglagesIDE::bKeepLogCommande},
};

constexpr int kModeSourcesAvecBom = 0x1;
constexpr int kModeColonnesInternes = 0x2;

}  // namespace

stReglagesIDE LitReglagesIDE() {
    const IEnvironnementIDE& ide = *pGetEnvironnementIDE();
    stReglagesIDE reglages;
    reglages.sSociete = ide.LitParametreTexte(kSociete).value_or(u"");
    reglages.sDebugOutDir = ide.LitParametreTexte(u"DebugOutDir").value_or(u"");
    for (const auto& [sNom, pInterrupteur] : kInterrupteurs) {
        if (const auto nValeur = ide.LitParametreEntier(sNom)) reglages.*pInterrupteur = *nValeur != 0;
    }
    // Any count of seconds that an integer setting holds; what is not one is told, and the default holds.
    const auto nSecondes = ide.LitParametreEntier(kDelaiOutils);
    if (nSecondes && *nSecondes >= 0) {
        reglages.delaiOutils = std::chrono::seconds(*nSecondes);
    } else if (nSecondes) {
        reglages.sDelaiOutilsRefuse = Formate(u"{0}", *nSecondes);
    } else {
        reglages.sDelaiOutilsRefuse = ide.LitParametreTexte(kDelaiOutils);
    }
    const int nModeInterne = ide.LitParametreEntier(u"xModeInterneJava").value_or(0);
    reglages.bSourcesAvecBom = (nModeInterne & kModeSourcesAvecBom) != 0;
    reglages.bColonnesInternes = (nModeInterne & kModeColonnesInternes) != 0;
    return reglages;
}

void MemoriseSociete(stReglagesIDE& reglages, CTStringView sSociete) {
    if (sSociete.empty()) return;
    reglages.sSociete = sSociete;
    pGetEnvironnementIDE()->EcritParametreTexte(kSociete, sSociete);
}

}  // namespace vxjava

// A desktop exporter over a temporary project, with its dialogs replaced by a script.
#pragma once

#include "export/desktop/desktop_exporter.h"
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {

struct ScriptedDialogs final : IDialoguesExport {
    stIssueAssistant LanceAssistantBureau(CExportJavaDesktop& exporter, HFenetre) override { return wizard(exporter); }
    void AfficheResultat(const stResultatGeneration& result) override { results.push_back(result); }

    std::function<stIssueAssistant(CExportJavaDesktop&)> wizard;
    std::vector<stResultatGeneration> results;
};

class Desktop : public TestIde {
public:
    explicit Desktop(const Files& files = {}, devhost::Settings settings = {})
        : TestIde(files, {.settings = std::move(settings)}) {
        exporter_->bInitialise(ide().HoteCode());
        EXPECT_TRUE(Load(nullptr)) << log();
    }

    CExportJavaDesktop* operator->() { return exporter_.get(); }
    CExportJavaDesktop& operator*() { return *exporter_; }

    // Starts a new run from these settings, without touching the disk.
    bool Load(CVXBuffer* settings) {
        CAny ignored;
        return exporter_->vbGetPropriete(settings, EProprieteExport::Description, ignored);
    }

    // The errors so far, which are then forgotten.
    CXError TakeError() { return std::exchange(exporter_->Erreurs().Erreur(), {}); }
    CTString warnings() const { return GetTexteErreurs(*exporter_->pGetAvertissements()); }

    ScriptedDialogs dialogs;

private:
    std::shared_ptr<CExportJavaDesktop> exporter_ = std::make_shared<CExportJavaDesktop>(dialogs);
};

MATCHER_P(IsError, code, "") {
    return arg.bEst(code);
}

}  // namespace vxjava

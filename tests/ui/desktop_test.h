// A project whose desktop exporter is ready for its windows.
#pragma once

#include "devhost/project/stored_settings.h"
#include "export/desktop/desktop_exporter.h"
#include "tests/harness/printers.h"
#include "tests/harness/window_test.h"

namespace vxjava {

class DesktopTest : public WindowTest {
protected:
    std::shared_ptr<IInfoGeneration> run_;  // the run that the wizard goes on with

    explicit DesktopTest(Files files = {}) : WindowTest((files[u"Exe/.keep"], files)) {
        run_ = exporter().pCommenceGeneration(nullptr);
        EXPECT_TRUE(run_);
    }

    CExportJavaDesktop& exporter() { return static_cast<CExportJavaDesktop&>(ide_.Exporter()); }
    const TempFolder& project() { return ide_.folder(); }

    // An export through the wizard, over the settings that the last one stored.
    EStatutGeneration Export(std::string_view script, std::source_location caller = std::source_location::current()) {
        devhost::StoredSettings settings(ide_.ide().project(), EPlateforme::Java);
        EStatutGeneration status{};
        Play(
            script, [&] { status = exporter().eGenere(settings.stream(), 0, {}); }, caller);
        settings.Save();
        return status;
    }
};

}  // namespace vxjava

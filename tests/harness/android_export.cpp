#include "tests/harness/android_export.h"

#include <gtest/gtest.h>

#include "android/settings/record.h"
#include "devhost/android/initial_settings.h"

namespace vxjava {

AndroidExport::AndroidExport(const Files& files, devhost::Settings ide_settings)
    : TestIde(files, {.mode = EModeHote::Android, .settings = std::move(ide_settings)}),
      exporter_(static_cast<CExportAndroid&>(Exporter(EPlateforme::Android))) {
    EXPECT_TRUE(Load(devhost::InitialAndroidSettings(ide().project()))) << log();
}

bool AndroidExport::Load(std::string record) {
    CVXBuffer stream(std::move(record));
    return exporter_.pCommenceGeneration(&stream) != nullptr;
}

CVXBuffer AndroidExport::Record() {
    CVXBuffer stream;
    EcritParametresAndroid(exporter_, stream);
    return stream;
}

}  // namespace vxjava

#include "tests/harness/android_export.h"

#include <gtest/gtest.h>

#include "android/settings/record.h"
#include "devhost/android/initial_settings.h"

namespace vxjava {

AndroidExport::AndroidExport(const Files& files, devhost::Settings ide_settings, CTStringView chosen_sdk)
    : TestIde(files, {.mode = EModeHote::Android, .settings = std::move(ide_settings)}, chosen_sdk),
      exporter_(static_cast<CExportAndroid&>(Exporter(EPlateforme::Android))) {
    EXPECT_TRUE(Load(devhost::InitialAndroidSettings(ide().project()))) << log();
}

bool AndroidExport::Load(std::string record) {
    CVXBuffer stream(std::move(record));
    run_.reset();
    run_ = exporter_.pCommenceGeneration(&stream);
    return run_ != nullptr;
}

CVXBuffer AndroidExport::Record() {
    CVXBuffer stream;
    EcritParametresAndroid(exporter_, stream);
    return stream;
}

std::string OverlappingManifestEdition(int elements) {
    CVXBuffer out;
    out.EcritEntete(1, 1);
    const size_t block = out.nDebutBloc();
    out.EcritU32(1);  // there is a root
    for (int n = 1; n <= elements; ++n) {
        out.EcritEntete(1, 1);
        const size_t claimed = out.nDebutBloc();
        out.EcritTexteUtf8(u"e").EcritTexteUtf8(u"").EcritU32(0).EcritU32(elements - n);
        out.FinBloc(claimed);
    }
    out.EcritU32(0);  // where every element finds its attributes
    out.FinBloc(block);
    return out.sOctets();
}

}  // namespace vxjava

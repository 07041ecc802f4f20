#include "devhost/ide/ide.h"

#include "devhost/android/initial_settings.h"
#include "devhost/compiler/code_host.h"
#include "devhost/compiler/project_sources.h"
#include "devhost/ide/components.h"

namespace devhost {

using namespace vxjava;

Ide::Ide(const IdeOptions& options, std::ostream& log)
    : mode_(options.mode),
      console_(log, options.verbose),
      received_(options.project_folder, options.user_folder),
      environment_(options.user_folder, options.settings),
      project_(options.project_folder, options.mode) {
    project_.AdmitAnalysis(received_);
    project_.AdmitWebServices(received_);
    if (mode_ == EModeHote::Android) {
        project_.OpenPlatform(received_);
        UsesKeyStore(project_, received_);
    }
    code_ = std::make_unique<zelkan::CodeHost>(
        ReadCode(), [this](const std::string& line) { console_.Print(sDepuisUtf8(line)); },
        project_.description().Boolean("localsEndWithBlock"));
    browser_.emplace(code_->program(), windows_);
}

Ide::~Ide() = default;

IHoteCode& Ide::HoteCode() {
    return *code_;
}

std::vector<zelkan::ElementSource> Ide::ReadCode() {
    return zelkan::ReadSources(project_, [this](CTStringView name) { return windows_.Find(name); });
}

IServiceXML* Ide::pAccesGestionnaireXML() {
    return &XmlService();
}

IComposantArchive* Ide::pGetComposantArchive() {
    return &ArchiveComponent();
}

IServiceBibliotheques* Ide::pGetServiceBibliotheques() {
    return &LibraryService();
}

IServiceBaseDeDonnees* Ide::pGetServiceBaseDeDonnees() {
    return &DatabaseService();
}

}  // namespace devhost

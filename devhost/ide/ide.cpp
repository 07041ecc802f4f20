#include "devhost/ide/ide.h"

#include "devhost/ide/components.h"

namespace devhost {

using namespace vxjava;

Ide::Ide(const IdeOptions& options, std::ostream& log)
    : mode_(options.mode),
      console_(log, options.verbose),
      environment_(options.user_folder, options.settings),
      project_(options.project_folder, options.mode) {}

Ide::~Ide() = default;

IServiceXML* Ide::pAccesGestionnaireXML() {
    return &XmlService();
}

IComposantArchive* Ide::pGetComposantArchive() {
    return &ArchiveComponent();
}

IServiceBibliotheques* Ide::pGetServiceBibliotheques() {
    return &LibraryService();
}

}  // namespace devhost

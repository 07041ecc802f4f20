// The IDE's stateless components.
#pragma once

#include "hostapi/archive.h"
#include "hostapi/library.h"
#include "hostapi/xml.h"

namespace devhost {

vxjava::IServiceXML& XmlService();
vxjava::IComposantArchive& ArchiveComponent();

// A library is a folder, and its elements are the files in it.
vxjava::IServiceBibliotheques& LibraryService();

}  // namespace devhost

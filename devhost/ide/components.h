// The IDE's stateless components.
#pragma once

#include "hostapi/archive.h"
#include "hostapi/database.h"
#include "hostapi/library.h"
#include "hostapi/xml.h"

namespace devhost {

vxjava::IServiceXML& XmlService();
vxjava::IComposantArchive& ArchiveComponent();

// A library is a folder, and its elements are the files in it.
vxjava::IServiceBibliotheques& LibraryService();

// A description is a JSON object that holds the digest of its password and the names of its data files.
// A data file is a JSON list of records.
vxjava::IServiceBaseDeDonnees& DatabaseService();

}  // namespace devhost

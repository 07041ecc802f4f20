// The Android settings as the IDE stores them with the project: version 28, which readers understand from version 18
// on. All 28 versions are read. A field that a record lacks keeps the value that it had.
#pragma once

namespace vxjava {

class CExportAndroid;
class CVXBuffer;

void EcritParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux);

// An empty stream gives the settings of a new project. False, and nothing changes, for a header that is damaged or
// too recent; a record that is cut further on gives what it holds, with a warning.
bool bLitParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux);

}  // namespace vxjava

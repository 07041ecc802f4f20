// The Android settings as the IDE stores them with the project: version 28, which readers understand from version 18
// on. All 28 versions are read. A field that a record lacks keeps the value that it had.
#pragma once

namespace vxjava {

class CExportAndroid;
class CVXBuffer;

struct stReglagesAndroid;

// Replaces the stream's content: with the settings given, or with those that the exporter would write.
void EcritParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux, stReglagesAndroid reglages);
void EcritParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux);

// An empty stream gives the settings of a new project. False for a record that is too recent, cut or damaged: a
// build from half of it could be signed with the wrong key, and would then store defaults over the other half.
bool bLitParametresAndroid(CExportAndroid& exporteur, CVXBuffer& flux);

}  // namespace vxjava

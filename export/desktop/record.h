// The record in which the IDE keeps a project's desktop settings. Version 19 is written; all are read.
// It holds choices only, never defaults, and no password in the clear.
#pragma once

namespace vxjava {

class CExportJavaDesktop;
class CVXBuffer;

struct stReglagesBureau;

// Replaces the stream's content: with the settings given, or with those that the exporter would write.
void EcritParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux, stReglagesBureau reglages);
void EcritParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux);

// False for a record that is damaged, cut short or too recent.
bool bLitParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux);

}  // namespace vxjava

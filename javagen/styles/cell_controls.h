// The style statements that are particular to the controls made of rows or cells.
#pragma once

#include "javagen/styles/style_writer.h"

namespace vxjava {

void GenereDimensionCellule(const CEcrivainStyle& java);
void GenereStyleListeImage(const CEcrivainStyle& java, const stStyleLignes& lignes);
void GenereStyleZoneRepetee(const CEcrivainStyle& java, const stStyleLignes& lignes);
void GenereStyleTable(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleCalendrier(const CEcrivainStyle& java, const stStyleChamp& style);

}  // namespace vxjava

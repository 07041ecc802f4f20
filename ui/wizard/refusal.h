// A setter of the exporter that refuses a value adds its reason to the run's errors. A window either
// shows that reason or drops it, so that it is not reported again with the next refusal or the export.
#pragma once

namespace vxjava {

class CExportGen;

void AfficheRefus(CExportGen& exporteur);
void OublieRefus(CExportGen& exporteur);

}  // namespace vxjava

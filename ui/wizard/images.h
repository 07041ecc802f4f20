// The icon and the splash image of a wizard's window: choosing them, and their previews.
#pragma once

namespace vxjava {

// From the IDE's image catalogue.
void ChoisitIcone();
void ChoisitSplash();
// With the IDE's image chooser.
void ChoisitImageSplash();

// A preview shows only while its field names an existing file.
void MetAJourIcone();
void MetAJourImageSplash();

}  // namespace vxjava

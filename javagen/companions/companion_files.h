// The classes that go with the project class. Which ones depends on what is exported:
//
//   sources only    VXVersion, the project's adapter class and the developer's class over it
//   an applet       VXVersion and the applet class
//   Android         the splash screen, if there is one
#pragma once

namespace vxjava {

class CGenereCodeSourceJava;

// Stops at the first file that cannot be written.
bool bGenereFichiersCompagnons(CGenereCodeSourceJava& gen);

}  // namespace vxjava

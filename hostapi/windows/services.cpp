#include "hostapi/windows/services.h"

#include "hostapi/application.h"

namespace vxjava {

IServicesDialogues& ServicesDialogues() {
    return pGetApplicationHote()->Dialogues();
}

}  // namespace vxjava

// The stand-in for the IDE's code browser.
//
// A walk starts from all the code of an element, and follows every procedure that it names. A class counts whole as
// soon as it is named, since a call may reach any override. The walk of the project also covers what runs with it: the
// declarations and events of every collection and class.
#pragma once

#include "hostapi/code/browser.h"

namespace devhost {

class WindowStore;

namespace zelkan {
class Program;
}

class CodeBrowser final : public vxjava::IBrowserHote {
public:
    CodeBrowser(const zelkan::Program& program, const WindowStore& windows) : program_(program), windows_(windows) {}

    void Parcourt(vxjava::ETypeElement type, vxjava::CTStringView name,
                  vxjava::IBrowserVisiteur& visitor) const override;

private:
    const zelkan::Program& program_;
    const WindowStore& windows_;
};

}  // namespace devhost

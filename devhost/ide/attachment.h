// The module as the IDE holds it: initialised and attached for as long as this object lives.
#pragma once

#include "devhost/common/failure.h"
#include "hostapi/application.h"
#include "hostapi/entry_points.h"

namespace devhost {

class Ide;

// libvxjava.so, from the installation folder. Throws a Failure.
std::unique_ptr<vxjava::IModule> LoadModule();

// What the IDE exports to the module: an Execution that hands out the text service and the string allocator.
const vxjava::IModule& HostModule();

class Attachment {
public:
    // Throws a Failure when the module refuses a step. Both arguments must outlive the attachment.
    Attachment(const vxjava::IModule& module, Ide& ide);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    vxjava::IEdModuleTarget& target() { return *targets_.back(); }
    vxjava::IGenereLangage& Exporter(vxjava::EPlateforme platform);

private:
    explicit Attachment(const vxjava::IModule& module);

    decltype(Execution)* execution_;
    Ide* ide_ = nullptr;
    std::vector<std::unique_ptr<vxjava::IEdModuleTarget>> targets_;
};

}  // namespace devhost

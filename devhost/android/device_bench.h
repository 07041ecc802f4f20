// The devices that the test SDK's adb and emulator see while this object lives: those of the project's devices.json,
// laid out afresh inside the project (docs/devices.md). It also gives the device windows the two procedures with
// which they ask an emulator for its name.
#pragma once

#include "devhost/common/json.h"

namespace devhost {

class Ide;
class Project;

class DeviceBench {
public:
    // Throws a Failure.
    explicit DeviceBench(Ide& ide);
    ~DeviceBench();
    DeviceBench(const DeviceBench&) = delete;
    DeviceBench& operator=(const DeviceBench&) = delete;

    const CTString& folder() const { return folder_; }
    // What has been started, installed and removed, a line for each.
    CTString Journal() const;

private:
    void Connect(const Json& device) const;
    void AddImage(const Json& image) const;
    void Write(CTStringView name, CTStringView text) const;

    const Project& project_;  // the bench lies in it
    CTString folder_;
};

}  // namespace devhost

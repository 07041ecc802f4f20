// The settings stream of one exporter, which the IDE keeps with the project without looking into it.
#pragma once

#include "devhost/project/project.h"
#include "hostapi/target.h"
#include "support/streams/buffer.h"

namespace devhost {

class StoredSettings {
public:
    // The stream is empty until the exporter first writes it, unless the project describes initial settings: those
    // replace the stored ones whenever they change. Throws a Failure when a file cannot be read.
    StoredSettings(const Project& project, vxjava::EPlateforme platform);

    const CTString& path() const { return path_; }
    vxjava::CVXBuffer* stream() { return &stream_; }

    // Writes the file, for its owner alone, if the stream changed. Throws a Failure.
    void Save();

private:
    const Project& project_;
    CTString path_;
    std::string saved_;
    std::string new_initial_;  // empty once the stored settings stem from them
    vxjava::CVXBuffer stream_;
};

}  // namespace devhost

// The IDE's face when it has no screen: trace, progress, messages and questions become lines of text.
#pragma once

#include <iosfwd>
#include <memory>

#include "devhost/common/failure.h"
#include "hostapi/feedback.h"

namespace devhost {

class Console final : public vxjava::IServiceTrace {
public:
    // Unless verbose, it shows no trace and only the title of each progress window.
    Console(std::ostream& out, bool verbose) : out_(out), verbose_(verbose) {}

    // Ends the text with a line end, and writes CR LF as LF.
    void Print(CTStringView text);
    // Unless the same has just been printed, by a message box for instance.
    void PrintOnce(CTStringView text);
    void PrintDetail(CTStringView text);

    std::unique_ptr<vxjava::IJaugePatience> OpenProgress(CTStringView title);

    void Trace(int level, CTStringView description, CTStringView text) override;

private:
    std::ostream& out_;
    bool verbose_;
    CTString last_printed_;
};

}  // namespace devhost

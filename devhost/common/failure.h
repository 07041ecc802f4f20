// Why the stand-in IDE cannot go on: a malformed project, a module that does not load.
// It is thrown within devhost/ only, and never through a call that comes from the module.
#pragma once

#include <stdexcept>

#include "support/errors/error.h"
#include "support/text/shown_value.h"

namespace devhost {

using vxjava::CTString;
using vxjava::CTStringView;

class Failure : public std::runtime_error {
public:
    // One line, which names the file and the place where there is one.
    explicit Failure(CTStringView line) : runtime_error(vxjava::sVersUtf8(line)) {}

    // Lines that each start with "file:line:column: ", which tools that read reports look for at the start of a
    // line: they are shown as they are, with nothing before the first.
    static Failure Placed(CTStringView lines) {
        Failure failure(lines);
        failure.placed_ = true;
        return failure;
    }
    bool placed() const { return placed_; }

    // "path: what the system said".
    Failure(CTStringView path, const vxjava::CXError& cause)
        : Failure(
              vxjava::Formate(u"{0}: {1}", vxjava::CValeurAffichee::Texte(path).sTexte(),
                              cause.sGetMessageSysteme().empty() ? cause.sGetMessage() : cause.sGetMessageSysteme())) {}

private:
    bool placed_ = false;
};

}  // namespace devhost

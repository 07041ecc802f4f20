// For the sources of this folder: makes a system call, again as long as a signal interrupts it.
#pragma once

#include <cerrno>

namespace vxjava {

// Answers 0, or the system's error code when the call answered a negative number.
template <typename Appel>
int nAppelSysteme(Appel appel) {
    while (appel() < 0) {
        if (errno != EINTR) return errno;
    }
    return 0;
}

}  // namespace vxjava

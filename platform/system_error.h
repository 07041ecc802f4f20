// The operating system's words for its error codes.
#pragma once

#include <string>

namespace vxjava {

std::u16string sTexteErreurSysteme(int nCode);

// The code by which the system says that memory ran out.
int nCodeMemoireEpuisee();

}  // namespace vxjava

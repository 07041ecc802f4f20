#include "platform/system_error.h"

#include <cerrno>
#include <system_error>

#include "platform/code_pages.h"

namespace vxjava {

std::u16string sTexteErreurSysteme(int nCode) {
    return sDepuisUtf8Ou1252(std::generic_category().message(nCode));
}

int nCodeMemoireEpuisee() {
    return ENOMEM;
}

}  // namespace vxjava

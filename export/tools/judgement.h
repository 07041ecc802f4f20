// Judges a tool by what it printed, for those whose exit status cannot be trusted alone.
#pragma once

#include <string_view>

namespace vxjava {

// True when the output holds nothing but blanks and warning blocks. A line that begins with "WARNING"
// opens a block, which only a line that begins with "ERROR" closes.
bool JugeSortieOutil(std::string_view sSortie);

}  // namespace vxjava

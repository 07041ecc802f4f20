// A value from outside as a message shows it. A project or a tool can hand over a value of any length: a message shows
// its head, "…" and its whole length, so that a report stays readable and still tells how large the value was.
#pragma once

#include <cstddef>

#include "support/text/string.h"

namespace vxjava {

// What a message shows of a value, in units: any name that a file system takes shows whole.
inline constexpr std::size_t kUnitesValeurMontree = 256;

// The value itself when it has at most nUnitesMax units; otherwise its first nUnitesMax units, never half of a pair
// of surrogates, then "…" and its length in bytes of UTF-8, as in "abc… (52428800 bytes)". A pure function: what
// the message does with control characters is its own business.
// What a message shows of a line that a tool wrote: any path that a file system takes, and the tool's words around
// it, show whole.
inline constexpr std::size_t kUnitesLigneMontree = 8192;

CTString sValeurCoupee(CTStringView sValeur, std::size_t nUnitesMax = kUnitesValeurMontree);

}  // namespace vxjava

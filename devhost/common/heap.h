// The heap of a program that fills memory once and ends.
#pragma once

namespace devhost {

// Asks the system to back the heap with huge pages, so that a large project costs it a few dozen page faults instead
// of twenty thousand. It is only advice: nothing changes where it is not followed.
void PreferHugePages();

}  // namespace devhost

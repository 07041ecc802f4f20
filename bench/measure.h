// What running a program costs.
#pragma once

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace bench {

// The best times and the worst memory of the runs so far: whatever else the machine does can only add time.
struct Cost {
    double elapsed_ms = std::numeric_limits<double>::infinity();
    double processor_ms = std::numeric_limits<double>::infinity();  // user and system, of all threads
    double peak_mib = 0;
};

// Runs the command once more, with its output in the log. Throws when it fails.
void Measure(std::vector<std::string> command, const std::filesystem::path& log, Cost& cost);

}  // namespace bench

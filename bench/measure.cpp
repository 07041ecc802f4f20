#include "bench/measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr double kKibPerMib = 1024;

Milliseconds Duration(timeval time) {
    return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
}

pid_t Start(std::vector<std::string>& command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, DEFFILEMODE);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
    return child;
}

}  // namespace

void Measure(std::vector<std::string> command, const std::filesystem::path& log, Cost& cost) {
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    rusage usage{};
    if (wait4(Start(command, log), &status, 0, &usage) < 0 || status != 0) {
        throw std::runtime_error(command[0] + " failed: see " + log.string());
    }
    const Milliseconds elapsed = std::chrono::steady_clock::now() - start;

    cost.elapsed_ms = std::min(cost.elapsed_ms, elapsed.count());
    cost.processor_ms = std::min(cost.processor_ms, (Duration(usage.ru_utime) + Duration(usage.ru_stime)).count());
    cost.peak_mib = std::max(cost.peak_mib, static_cast<double>(usage.ru_maxrss) / kKibPerMib);
}

}  // namespace bench

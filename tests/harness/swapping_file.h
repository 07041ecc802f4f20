// A second process that owns a file and, while my export runs, keeps swapping it: by turns a link to a file of mine
// and a file of its own again, each put in place by a rename, so that at any moment the path leads to one or the other.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace vxjava {

class SwappingFile {
public:
    // Starts at once, and stops when it is destroyed. Each stands there for its own while.
    SwappingFile(std::filesystem::path file, std::filesystem::path mine, std::string own_bytes,
                 std::chrono::milliseconds as_link, std::chrono::milliseconds as_file);
    SwappingFile(const SwappingFile&) = delete;
    SwappingFile& operator=(const SwappingFile&) = delete;
    ~SwappingFile();

private:
    std::atomic<bool> done_ = false;
    std::thread thread_;
};

}  // namespace vxjava

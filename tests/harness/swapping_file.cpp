/*
 * A thread prepares each replacement beside the file, then renames it into place, so a reader
 * never meets a missing or half-written file once the first is there. It works until the
 * destructor raises the flag that both share.
 */
#include "tests/harness/swapping_file.h"

#include <fstream>

namespace vxjava {

SwappingFile::SwappingFile(std::filesystem::path file, std::filesystem::path mine, std::string own_bytes,
                           std::chrono::milliseconds as_link, std::chrono::milliseconds as_file)
    : thread_(
          [this, file = std::move(file), mine = std::move(mine), own_bytes = std::move(own_bytes), as_link, as_file] {
              for (int each = 0; !done_; ++each) {
                  std::error_code ignored;
                  const std::filesystem::path beside = file.string() + ".new";
                  // A leftover from a failed rename would make the creation of the link fail.
                  std::filesystem::remove(beside, ignored);
                  // Even rounds, the first included, put the plain file.
                  if (each % 2) {
                      std::filesystem::create_symlink(mine, beside, ignored);
                  } else {
                      std::ofstream(beside) << own_bytes;
                  }
                  std::filesystem::rename(beside, file, ignored);
                  std::this_thread::sleep_for(each % 2 ? as_link : as_file);
              }
          }) {}

SwappingFile::~SwappingFile() {
    // Must come before the join, which then lasts at most the rest of the current round.
    done_ = true;
    thread_.join();
}

}  // namespace vxjava

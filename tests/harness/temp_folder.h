// A folder of one test's own, deleted with the object. Paths are relative to it.
#pragma once

#include <map>

#include "support/text/string.h"

namespace vxjava {

// Contents by path, as bytes.
using Files = std::map<CTString, std::string>;

class TempFolder {
public:
    explicit TempFolder(const Files& files = {});
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const CTString& Path() const { return path_; }
    CTString Path(CTStringView relative) const;

    // Creates the folders on the way, and answers the full path.
    CTString Write(CTStringView relative, std::string_view bytes) const;
    // Copies a folder's contents, such as an example's, leaving out what earlier exports put there.
    CTString CopyFrom(CTStringView source_folder, CTStringView relative = {}) const;

    bool Has(CTStringView relative) const;
    // Both fail the test when the file cannot be read. ReadText detects the encoding.
    std::string Read(CTStringView relative) const;
    CTString ReadText(CTStringView relative) const;

private:
    CTString path_;
};

}  // namespace vxjava

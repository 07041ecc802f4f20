// A tool folder of the test's own (a JDK, an Android SDK) that stands for a real one and lets a second process have
// its turn each time the export runs one of its tools.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/text/string.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {

class HookedTools {
public:
    // When the second process acts: before the real tool starts, once it has started and while it runs, or never.
    enum class EMoment { Before, During, Never };

    // Links to the real folder's files, but each tool named (a path below the folder, such as "bin/javac") is a small
    // script: it counts its call and, when it is the tool hooked, runs the program `colleague` before or while it
    // runs the real tool with the same arguments. It returns the real tool's status.
    HookedTools(CTStringView real_folder, const std::vector<CTString>& tools, std::string_view colleague);

    // The folder to name as the JDK or the SDK.
    CTString Path() const { return folder_.Path(u"tools"); }
    // The one tool at whose calls the colleague acts from now on; none when it is not one of these tools.
    void Hook(CTStringView tool, EMoment moment) const;
    // How many times each tool ran, and how many times the colleague acted, since the last call.
    std::map<CTString, int> TakeCalls() const;
    int TakeActs() const;

private:
    std::vector<CTString> tools_;
    TempFolder folder_;
};

// The JDK that the stand-in IDE names when nothing else does: the one whose javac is on the PATH.
CTString RealJdk();

// A second process that can write the project (a colleague, a sync client): a script that replaces each folder that an
// export uses or leaves in it (Java, Android and Exe with everything below them, and any work folder "*.run-*" that it
// finds), deepest first, by a link to the folder of mine at the same place below `mine` (for a work folder, the one of
// its platform's generation folder), or to `mine`/other when mine has none there. What it replaces goes to `aside`.
std::string SwappingColleague(CTStringView project, CTStringView mine, CTStringView aside);

// Lays out in `mine` the folders that an export left in the project, as SwappingColleague finds them, and `mine`/other.
// What the tools read there is as in the project; what they write holds bytes of mine.
void LayOutMine(CTStringView project, CTStringView mine);

// Every entry below a folder, links not followed: a file with its bytes, a link with its target, a folder as such.
std::map<std::string, std::string> Snapshot(CTStringView folder);

}  // namespace vxjava

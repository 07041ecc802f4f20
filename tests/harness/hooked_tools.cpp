#include "tests/harness/hooked_tools.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "support/text/conversions.h"

namespace vxjava {

namespace fs = std::filesystem;

namespace {

void WriteProgram(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    fs::permissions(path, fs::perms::owner_all);
}

std::string CallsFile(CTStringView tool) {
    std::string name = sVersUtf8(tool);
    std::ranges::replace(name, '/', '_');
    return name;
}

// The folders on the way to a hooked tool are folders of their own; everything else is a link to the real entry.
void Lay(const fs::path& real, const fs::path& mine, const std::string& below, const std::vector<CTString>& tools,
         const fs::path& hooks, const fs::path& colleague) {
    fs::create_directories(mine);
    for (const auto& entry : fs::directory_iterator(real)) {
        const std::string name = entry.path().filename().string();
        const std::string relative = below.empty() ? name : below + "/" + name;
        bool on_the_way = false;
        bool hooked = false;
        for (const CTString& tool : tools) {
            const std::string path = sVersUtf8(tool);
            hooked = hooked || path == relative;
            on_the_way = on_the_way || path.starts_with(relative + "/");
        }
        if (on_the_way) {
            Lay(entry.path(), mine / name, relative, tools, hooks, colleague);
        } else if (hooked) {
            const std::string calls = (hooks / "calls" / CallsFile(sDepuisUtf8(relative))).string();
            const std::string tool = entry.path().string();
            const std::string hook = "'" + colleague.string() + "'\n";
            // Started in the background, a program of a script without job control reads from /dev/null unless it
            // is told otherwise.
            WriteProgram(mine / name, "#!/bin/sh\necho >> '" + calls + "'\nread -r when which < '" +
                                          (hooks / "moment").string() + "'\n[ \"$which\" = '" + relative +
                                          "' ] || exec '" + tool + "' \"$@\"\necho >> '" + (hooks / "acts").string() +
                                          "'\nif [ \"$when\" = during ]; then\n  '" + tool +
                                          "' \"$@\" <&0 &\n  tool=$!\n  sleep 0.1\n  " + hook +
                                          "  wait $tool\n  exit $?\nfi\n" + hook + "exec '" + tool + "' \"$@\"\n");
        } else {
            fs::create_symlink(entry.path(), mine / name);
        }
    }
}

}  // namespace

HookedTools::HookedTools(CTStringView real_folder, const std::vector<CTString>& tools, std::string_view colleague)
    : tools_(tools) {
    const fs::path hooks = sVersUtf8(folder_.Path());
    fs::create_directories(hooks / "calls");
    WriteProgram(hooks / "colleague", std::string(colleague));
    Hook({}, EMoment::Never);
    Lay(sVersUtf8(real_folder), hooks / "tools", {}, tools, hooks, hooks / "colleague");
    for (const CTString& tool : tools) {
        EXPECT_TRUE(fs::is_regular_file(hooks / "tools" / sVersUtf8(tool)))
            << sVersUtf8(tool) << " is not a tool there";
    }
}

void HookedTools::Hook(CTStringView tool, EMoment moment) const {
    const bool mine = std::ranges::find(tools_, tool) != tools_.end();
    folder_.Write(u"moment", !mine || moment == EMoment::Never
                                 ? "never -\n"
                                 : (moment == EMoment::During ? "during " : "before ") + sVersUtf8(tool) + "\n");
}

int HookedTools::TakeActs() const {
    const fs::path file = fs::path(sVersUtf8(folder_.Path(u"acts")));
    std::ifstream lines(file);
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    fs::remove(file);
    return count;
}

std::map<CTString, int> HookedTools::TakeCalls() const {
    std::map<CTString, int> calls;
    for (const CTString& tool : tools_) {
        const fs::path file = fs::path(sVersUtf8(folder_.Path(u"calls"))) / CallsFile(tool);
        std::ifstream lines(file);
        int count = 0;
        for (std::string line; std::getline(lines, line);) ++count;
        calls[tool] = count;
        fs::remove(file);
    }
    return calls;
}

CTString RealJdk() {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    for (size_t start = 0; start <= folders.size();) {
        const size_t end = std::min(folders.find(':', start), folders.size());
        std::error_code missing;
        const fs::path javac = fs::canonical(fs::path(folders.substr(start, end - start)) / "javac", missing);
        if (!missing) return sDepuisUtf8(javac.parent_path().parent_path().string());
        start = end + 1;
    }
    ADD_FAILURE() << "no javac on the PATH";
    return {};
}

std::string SwappingColleague(CTStringView project, CTStringView mine, CTStringView aside) {
    return "#!/bin/sh\nproject='" + sVersUtf8(project) + "'\nmine='" + sVersUtf8(mine) + "'\naside='" +
           sVersUtf8(aside) + R"('
# Listed first: what is moved is no longer where a walk would go on.
folders=$(find "$project" -depth -mindepth 1 -type d \( -path "$project/Java" -o -path "$project/Java/*" \
  -o -path "$project/Android" -o -path "$project/Android/*" -o -path "$project/Exe" -o -path "$project/Exe/*" \
  -o -name '*.run-*' \) -print 2>/dev/null)
echo "$folders" | while IFS= read -r folder; do
  [ -n "$folder" ] || continue
  # A work folder of the run leads to what the generation folder of its platform holds.
  case "${folder##*/}" in
    *.run-*) name=${folder##*/}; target=$mine/${name%%.run-*} ;;
    *) target=$mine/${folder#"$project"/} ;;
  esac
  [ -d "$target" ] || target=$mine/other
  place=$(mktemp -d "$aside/XXXXXX")
  mv "$folder" "$place/" 2>/dev/null && ln -s "$target" "$folder"
done
exit 0
)";
}

void LayOutMine(CTStringView project, CTStringView mine) {
    // What a tool reads is the project's own bytes, so that a tool that follows a link goes on to write; what a tool
    // writes holds bytes of mine, so that a write shows.
    const std::set<std::string> written = {".class", ".jar", ".apk", ".dex", ".ap_", ".apkzip", ".log"};
    const fs::path from = sVersUtf8(project);
    const fs::path to = sVersUtf8(mine);
    fs::create_directories(to / "other");
    std::ofstream(to / "other/mine.txt") << "mine";
    for (const char* top : {"Java", "Android", "Exe"}) {
        if (!fs::is_directory(from / top)) continue;
        fs::create_directories(to / top);
        for (const auto& entry : fs::recursive_directory_iterator(from / top)) {
            const fs::path relative = fs::relative(entry.path(), from);
            if (entry.is_directory()) {
                fs::create_directories(to / relative);
            } else if (written.contains(entry.path().extension().string())) {
                std::ofstream(to / relative, std::ios::binary) << "mine: " << relative.string();
            } else {
                fs::copy_file(entry.path(), to / relative);
            }
        }
    }
}

std::map<std::string, std::string> Snapshot(CTStringView folder) {
    std::map<std::string, std::string> entries;
    const fs::path root = sVersUtf8(folder);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string relative = fs::relative(entry.path(), root).string();
        if (entry.is_symlink()) {
            entries[relative] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            entries[relative] = "folder";
        } else {
            std::ifstream file(entry.path(), std::ios::binary);
            entries[relative].assign(std::istreambuf_iterator<char>(file), {});
        }
    }
    return entries;
}

}  // namespace vxjava

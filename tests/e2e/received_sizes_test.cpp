// A received project may hold descriptions and code of any size. What they cost grows with their size and no faster,
// and what no project needs is refused at once, in little memory, with a report of a few lines.
#include <algorithm>

#include "support/text/format.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

constexpr size_t kMB = 1000 * 1000;

std::string UnknownKeys(int count) {
    std::string text = R"({"name": "P")";
    for (int i = 0; i < count; ++i) text += ",\n\"k" + std::to_string(i) + "\": " + std::to_string(i);
    return text + "}";
}

// How long a refused run takes, and what it said.
std::pair<std::chrono::duration<double>, std::string> Refusal(const TempFolder& project) {
    const auto start = std::chrono::steady_clock::now();
    const BoundedOutcome refused =
        VxhostWithin(60s, {u"generate", project.Path(), u"--platform", u"desktop", u"--output", project.Path(u"out")});
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(refused.timed_out);
    EXPECT_EQ(refused.status, 2) << refused;
    return {taken, refused.output};
}

TEST(ReceivedSizes, TenTimesTheUnknownKeysCostAboutTenTimesTheTimeAndAreNamedAtOnce) {
    const TempFolder few({{u"project.json", UnknownKeys(20'000)}, {u"project.zk", "Trace(1)\n"}});
    const TempFolder many({{u"project.json", UnknownKeys(200'000)}, {u"project.zk", "Trace(1)\n"}});
    // The shortest of a few runs of each, taken in turn, is what the work costs on a machine that is busy with other
    // things too.
    std::chrono::duration<double> few_time = 1h, many_time = 1h;
    std::string output;
    for (int run = 0; run < 5; ++run) {
        few_time = std::min(few_time, Refusal(few).first);
        const auto [taken, said] = Refusal(many);
        many_time = std::min(many_time, taken);
        output = said;
    }
    EXPECT_LT(many_time, few_time * 20) << few_time.count() << " s, then " << many_time.count() << " s";
    EXPECT_THAT(output, HasSubstr("project.json: unknown keys: /k0, /k1, /k2, /k3, /k4, /k5, /k6, /k7, /k8, /k9 and "
                                  "199990 more\n"));
}

// Head, a value of that many digits, tail. Another program writes it: a child's peak counts the largest that its
// parent ever was, and this one stays small.
void WriteWithValue(CTStringView path, std::string_view head, size_t length, std::string_view tail) {
    const CTString script =
        uR"(printf %s "$1" > "$4"; head -c "$2" /dev/zero | tr '\0' 1 >> "$4"; printf %s "$3" >> "$4")";
    const Outcome written = RunProgram(
        u"sh", {u"-c", script, u"sh", sDepuisUtf8(head), Formate(u"{0}", length), sDepuisUtf8(tail), CTString(path)});
    ASSERT_EQ(written.status, 0) << written;
}

TEST(ReceivedSizes, AHugeValueIsRefusedAtOnceInLittleMemoryWithAShortReport) {
    const TempFolder empty;
    const BoundedOutcome baseline = VxhostWithin(20s, {u"generate", empty.Path(), u"--platform", u"desktop"});
    const struct {
        std::string_view key;
        size_t length;
        std::string refusal;  // what follows the file's name; empty: generated
    } cases[] = {
        {"version", 50 * kMB, ": Larger than 4 MiB, the limit for a file of its kind"},
        {"name", 50 * kMB, ": Larger than 4 MiB, the limit for a file of its kind"},
        // Within the file's size, a text is weighed as it is read, and a version by its own rule.
        {"version", kMB, ":1:26: longer than 4096 bytes, the limit for a text of this file"},
        {"name", 4097, ":1:10: longer than 4096 bytes, the limit for a text of this file"},
        {"version", 65, ": /version: longer than 64 bytes, the limit for a version"},
        {"version", 64, ""},
    };
    for (const auto& [key, length, refusal] : cases) {
        const TempFolder project({{u"project.zk", "Trace(1)\n"}});
        WriteWithValue(project.Path(u"project.json"), key == "name" ? R"({"name": ")" : R"({"name": "P", "version": ")",
                       length, R"("})");
        const BoundedOutcome outcome = VxhostWithin(
            20s, {u"generate", project.Path(), u"--platform", u"desktop", u"--output", project.Path(u"out")});
        SCOPED_TRACE(refusal);
        EXPECT_FALSE(outcome.timed_out);
        if (refusal.empty()) {
            EXPECT_EQ(outcome.status, 0) << outcome;
            continue;
        }
        EXPECT_EQ(outcome.status, 2) << outcome.output.substr(0, 1000);
        // A place in the text is shown as the tools that read reports look for it, at the start of the line.
        const std::string shown = refusal.starts_with(": ") ? "vxhost: " : "";
        EXPECT_EQ(outcome.output, shown + sVersUtf8(project.Path(u"project.json")) + refusal + "\n");
        EXPECT_LT(outcome.peak_kib, baseline.peak_kib + 16 * 1024) << "baseline: " << baseline.peak_kib;
    }
}

TEST(ReceivedSizes, AKeyGivenTwiceIsRefusedAtItsPlaceBeforeAnyToolRuns) {
    const struct {
        CTStringView file;
        std::string text;
        std::string place;
    } cases[] = {
        {u"project.json", "{\"name\": \"P\",\n \"name\": \"Q\"}", "project.json:2:2: the key \"name\""},
        {u"windows/FEN.json", R"({"controls": [{"name": "BTN", "type": "button", "name": "B"}]})",
         "windows/FEN.json:1:49: the key \"name\""},
    };
    for (const auto& [file, text, place] : cases) {
        const TempFolder project({{u"project.json", R"({"name": "P"})"}, {u"project.zk", "Trace(1)\n"}});
        project.Write(file, text);
        const Outcome exported = ExportApplication(project.Path(), project.Path(u"Exe/P.jar"));
        EXPECT_EQ(exported.status, 2) << exported;
        EXPECT_THAT(exported.output, HasSubstr(sVersUtf8(project.Path()) + "/" + place + " is given twice\n"));
        EXPECT_FALSE(project.Has(u"Exe"));
    }
}

// What a line of code costs through the compiler and the generator is bounded by refusing a line longer than the
// limit, before any of it is parsed.
TEST(ReceivedSizes, ATextOfTwentyMegabytesOnOneLineIsRefusedAtItsPlaceInLittleMemory) {
    const TempFolder project({{u"project.json", R"({"name": "P"})"}});
    const std::string_view head = "Trace(\"", tail = "\")\n";
    WriteWithValue(project.Path(u"project.zk"), head, 20 * kMB, tail);
    const size_t size = head.size() + 20 * kMB + tail.size();
    const BoundedOutcome generated =
        VxhostWithin(60s, {u"generate", project.Path(), u"--platform", u"desktop", u"--output", project.Path(u"out")});
    EXPECT_EQ(generated.status, 2) << generated.output.substr(0, 1000);
    EXPECT_THAT(generated.output, HasSubstr(sVersUtf8(project.Path(u"project.zk")) +
                                            ":1:16777217: this line is longer than 16777216 characters, the limit "
                                            "for a line of code\n"));
    EXPECT_LT(generated.output.size(), 1000u);
    EXPECT_LT(generated.peak_kib, kPeakScale * static_cast<long>(10 * size / 1024)) << generated.peak_kib;
}

// The module cuts a value that it shows, as vxhost does.
TEST(ReceivedSizes, TheModuleShowsTheHeadOfALongValueAndItsLength) {
    const TempFolder project({{u"project.json", R"({"name": "P"})"}, {u"project.zk", "Trace(1)\n"}});
    const std::string name(100 * 1000, 'n');
    const Outcome exported = ExportApplication(project.Path(), project.Path(sDepuisUtf8("Exe/" + name + ".jar")));
    EXPECT_EQ(exported.status, 2) << exported.output.substr(0, 1000);
    EXPECT_THAT(exported.output, HasSubstr("Le nom du fichier à générer <" + name.substr(0, 256) +
                                           "… (100004 bytes)> est trop long : il compte 100004 octets"));
    EXPECT_LT(exported.output.size(), 1000u);
}

}  // namespace
}  // namespace vxjava

// vxbench: times `vxhost generate` on synthetic projects, against javac on what it generated, and prints the table of
// docs/performance.md. The projects stay in the build folder, for a profiler.
#include <cstdio>
#include <fstream>
#include <optional>

#include "bench/measure.h"
#include "bench/projects.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

const fs::path kBuild = VX_BUILD_DIR;
const fs::path kWork = kBuild / "bench/projects";

constexpr int kRuns = 9;
constexpr int kJavacRuns = 3;

constexpr double kMaxPercentOfJavac = 2;
constexpr double kMaxGrowth = 12;
constexpr double kMaxPeakMib = 300;

struct Case {
    fs::path folder;
    std::string title;
    const Case* tenth = nullptr;  // the same shape, ten times smaller
    bool compiles = false;        // javac refuses a method as long as the long routines
    Cost generate = {};
    Cost ide = {};
    Cost javac = {};
};

Case Project(int copies, const Case* tenth = nullptr) {
    const fs::path folder = kWork / ("project-" + std::to_string(copies));
    return {folder, std::to_string(WriteProject(folder, copies)) + " lines", tenth, true};
}

Case LongRoutine(int copies, const Case* tenth = nullptr) {
    const fs::path folder = kWork / ("routine-" + std::to_string(copies));
    return {folder, std::to_string(WriteLongRoutine(folder, copies)) + " statements", tenth};
}

// Code that the module cannot translate would cost it little, and would not fail the run.
void RequireNoProblem(const fs::path& log) {
    std::ifstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(".zk:") != std::string::npos) throw std::runtime_error(line);
    }
}

void Generate(Case& measured) {
    const fs::path sources = measured.folder / "sources";
    const fs::path log = measured.folder / "generate.log";
    fs::remove_all(sources);
    Measure({kBuild / "bin/vxhost", "generate", measured.folder, "--platform", "desktop", "--output", sources}, log,
            measured.generate);
    RequireNoProblem(log);
    Measure({kBuild / "bin/vxbench_ide", measured.folder}, measured.folder / "ide.log", measured.ide);
}

void Compile(Case& measured) {
    const fs::path classes = measured.folder / "classes.out";
    fs::remove_all(classes);
    std::vector<std::string> javac = {"javac", "-encoding", "UTF-16LE", "-nowarn", "-d", classes, "-classpath"};
    javac.push_back(kBuild / "devhost/framework/Java/archive/classes");
    for (const fs::path& source : fs::directory_iterator(measured.folder / "sources")) javac.push_back(source);
    Measure(javac, measured.folder / "javac.log", measured.javac);
}

using Figure = std::optional<double>;

struct Row {
    const char* title;
    int decimals;
    Figure (*figure)(const Case&);
    Figure limit = {};
};

Figure IfCompiled(const Case& c, double value) {
    return c.compiles ? Figure(value) : std::nullopt;
}

const Row kRows[] = {
    {"`vxhost generate`, ms", 0, [](const Case& c) -> Figure { return c.generate.elapsed_ms; }},
    {"- stand-in IDE and compiler", 0, [](const Case& c) -> Figure { return c.ide.elapsed_ms; }},
    {"- module", 0, [](const Case& c) -> Figure { return c.generate.elapsed_ms - c.ide.elapsed_ms; }},
    {"javac, ms", 0, [](const Case& c) { return IfCompiled(c, c.javac.elapsed_ms); }},
    {"generate, % of javac", 2,
     [](const Case& c) { return IfCompiled(c, 100 * c.generate.elapsed_ms / c.javac.elapsed_ms); }, kMaxPercentOfJavac},
    {"- the same in processor time", 2,
     [](const Case& c) { return IfCompiled(c, 100 * c.generate.processor_ms / c.javac.processor_ms); }},
    {"time for ten times the input", 1,
     [](const Case& c) { return c.tenth ? Figure(c.generate.elapsed_ms / c.tenth->generate.elapsed_ms) : Figure(); },
     kMaxGrowth},
    {"peak memory, MiB", 0, [](const Case& c) -> Figure { return c.generate.peak_mib; }, kMaxPeakMib},
};

void PrintTable(const std::vector<Case*>& cases) {
    std::printf("| %-28s |", "");
    for (const Case* c : cases) std::printf(" %16s |", c->title.c_str());
    std::printf(" %-19s |\n|%s|", "aim", std::string(30, '-').c_str());
    for (size_t n = 0; n < cases.size(); ++n) std::printf("%s:|", std::string(17, '-').c_str());
    std::printf("%s|\n", std::string(21, '-').c_str());

    for (const Row& row : kRows) {
        std::printf("| %-28s |", row.title);
        bool met = true;
        for (const Case* c : cases) {
            const Figure figure = row.figure(*c);
            figure ? std::printf(" %16.*f |", row.decimals, *figure) : std::printf(" %16s |", "");
            met = met && figure <= row.limit;
        }
        row.limit ? std::printf(" at most %3.0f: %-6s |\n", *row.limit, met ? "met" : "MISSED")
                  : std::printf(" %19s |\n", "");
    }
}

void Run() {
    fs::remove_all(kWork);
    Case small_project = Project(33);
    Case large_project = Project(330, &small_project);
    Case short_routine = LongRoutine(100);
    Case long_routine = LongRoutine(1000, &short_routine);
    const std::vector cases = {&small_project, &large_project, &short_routine, &long_routine};

    // In rounds, so that a busy spell of the machine does not fall on one case alone.
    for (int run = 0; run < kRuns; ++run) {
        for (Case* measured : cases) {
            Generate(*measured);
            if (measured->compiles && run % (kRuns / kJavacRuns) == 0) Compile(*measured);
        }
    }
    PrintTable(cases);
}

}  // namespace
}  // namespace bench

int main() {
    try {
        bench::Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vxbench: %s\n", error.what());
        return 1;
    }
}

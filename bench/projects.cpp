/*
 * Reads the template sources, puts a copy's number into names and text alike, and writes one set
 * of files for each copy, so that the references inside a copy still match. The counts answered
 * come from the templates and are never measured on the written project.
 */
#include "bench/projects.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace bench {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = VX_BENCH_DIR;
// Has to agree with statements.zk: WriteLongRoutine multiplies it and does not count the text.
constexpr int kStatementsPerCopy = 20;

std::string Read(const fs::path& file) {
    std::string text(fs::file_size(file), '\0');
    std::ifstream(file).read(text.data(), std::ssize(text));
    return text;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file) << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string Numbered(std::string text, int copy) {
    // The ++at steps over the underscore, so only the N is replaced: "Client_N" in copy 12 becomes
    // "Client_12".
    for (size_t at = 0; (at = text.find("_N", at)) != std::string::npos;) text.replace(++at, 1, std::to_string(copy));
    return text;
}

}  // namespace

int WriteProject(const fs::path& folder, int copies) {
    Write(folder / "project.json", Read(kSources / "sample/project.json"));
    int lines = 0;
    for (const char* part : {"classes", "collections", "windows"}) {
        for (const fs::path& file : fs::directory_iterator(kSources / "sample" / part)) {
            const std::string text = Read(file);
            for (int copy = 1; copy <= copies; ++copy) {
                Write(folder / part / Numbered(file.filename(), copy), Numbered(text, copy));
            }
            // Numbering adds no line, so one count of the template serves all its copies.
            if (file.extension() == ".zk") lines += copies * static_cast<int>(std::ranges::count(text, '\n'));
        }
    }
    return lines;
}

int WriteLongRoutine(const fs::path& folder, int copies) {
    const std::string statements = Read(kSources / "statements.zk");
    std::string routine = "PROCEDURE Traite(ligne, colis est un tableau d'entiers, total est un réel, rapport)\n";
    for (int copy = 1; copy <= copies; ++copy) routine += Numbered(statements, copy);

    Write(folder / "project.json", R"({"name": "Routine"})");
    Write(folder / "collections/Longue.zk", routine + "FIN\n");
    return copies * kStatementsPerCopy;
}

}  // namespace bench

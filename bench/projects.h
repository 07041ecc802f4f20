// The synthetic projects. Both are copies of hand-written code, in which each name that ends in "_N" gets the number of
// its copy.
#pragma once

#include <filesystem>

namespace bench {

// Writes copies of sample/ (a class, a collection and a window), and answers the number of Zelkan lines.
int WriteProject(const std::filesystem::path& folder, int copies);

// Writes a project of one routine, made of copies of statements.zk, and answers the number of statements.
int WriteLongRoutine(const std::filesystem::path& folder, int copies);

}  // namespace bench

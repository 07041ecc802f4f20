// What a project says of the data that it reaches. The numbers are the IDE's own.
#pragma once

#include <optional>
#include <vector>

namespace vxjava {

struct stDonneesProjet {
    std::vector<int> tabGenresAcces;  // one for each connection that the project uses
    std::vector<int> tabFonctionnalites;
    std::optional<std::vector<int>> tabTypesFichiers;  // of the analysis' data files; none without an analysis
};

}  // namespace vxjava

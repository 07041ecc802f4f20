#include <set>

#include <gmock/gmock.h>

#include "android/exporter.h"
#include "export/desktop/desktop_exporter.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

using namespace politique;

template <class Table>
std::vector<const stLignePolitique*> RowsOf(const Table& table) {
    std::vector<const stLignePolitique*> rows;
    for (const auto& binding : table) rows.push_back(binding.pLigne);
    return rows;
}

// A row of the module that no target binds would never be decided, set aside or written back; one of the IDE's, which
// the IDE decides for itself, must not be decided twice. The rows that both targets share come first in both, in one
// order: the order in which the values are listed, which the digests of the oldest confirmations follow.
TEST(BoundRows, EachRowOfTheModuleIsBoundByATargetAndOnlyThose) {
    const std::vector<const stLignePolitique*> desktop = RowsOf(CExportJavaDesktop::Lignes());
    const std::vector<const stLignePolitique*> android = RowsOf(CExportAndroid::Lignes());
    const std::set<const stLignePolitique*> bound = [&] {
        std::set<const stLignePolitique*> rows(desktop.begin(), desktop.end());
        rows.insert(android.begin(), android.end());
        return rows;
    }();
    bool module = true;
    for (const stLignePolitique& row : kLignes) {
        if (&row == &kSdk) module = false;  // the IDE's rows follow the module's
        EXPECT_EQ(bound.contains(&row), module) << sVersUtf8(row.sCle);
    }

    const auto shared = std::vector(desktop.begin(), desktop.begin() + 10);
    EXPECT_THAT(std::vector(android.begin(), android.begin() + 10), testing::ElementsAreArray(shared));
    EXPECT_THAT(shared,
                testing::ElementsAre(&kSortie, &kCompilateur, &kOptionsCompilation, &kExtracteur, &kOptionsExtraction,
                                     &kOutilCle, &kCommandeCle, &kFichierCles, &kSignataire, &kOptionsSignature));
}

}  // namespace
}  // namespace vxjava

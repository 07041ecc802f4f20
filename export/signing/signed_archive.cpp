#include "export/signing/signed_archive.h"

#include <algorithm>

#include "hostapi/application.h"
#include "hostapi/archive.h"
#include "support/files/file_operations.h"

namespace vxjava {

std::optional<CTStringArray> EntreesArchive(CTStringView sArchive) {
    IComposantArchive* pComposant = pGetApplicationHote()->pGetComposantArchive();
    CTString sRaison;
    const auto pArchive =
        pComposant && bFichierExiste(stLieu::HorsProjet(sArchive)) ? pComposant->pOuvre(sArchive, sRaison) : nullptr;
    if (!pArchive) return std::nullopt;
    CTStringArray tabEntrees;
    for (size_t nEntree = 0; nEntree < pArchive->nGetNombreEntrees(); ++nEntree) {
        tabEntrees.push_back(pArchive->sGetNomEntree(nEntree));
    }
    return tabEntrees;
}

bool bSigneeDans(const CTStringArray& tabEntrees) {
    const auto bDansMetaInf = [&](std::initializer_list<CTStringView> tabFins) {
        return std::ranges::any_of(tabEntrees, [&](const CTString& sEntree) {
            return bCommenceParSansCasse(sEntree, u"META-INF/") &&
                   std::ranges::any_of(tabFins, [&](CTStringView sFin) { return bFinitParSansCasse(sEntree, sFin); });
        });
    };
    return bDansMetaInf({u".SF"}) && bDansMetaInf({u".RSA", u".DSA", u".EC"});
}

}  // namespace vxjava

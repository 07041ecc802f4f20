#include "export/tools/judgement.h"

#include "support/text/string.h"

namespace vxjava {

bool JugeSortieOutil(std::string_view sSortie) {
    const CTString sTexte = sDepuis1252(sSortie);
    bool bDansAvertissement = false;
    for (CTStringView sLigne : DecoupeLignes(sTexte)) {
        if (bCommenceParSansCasse(sLigne, u"ERROR")) return false;
        if (bCommenceParSansCasse(sLigne, u"WARNING")) bDansAvertissement = true;
        // Even a blank line fails outside a block, as soon as any text follows it.
        if (!bDansAvertissement) return sRogne(sTexte).empty();
    }
    return true;
}

}  // namespace vxjava

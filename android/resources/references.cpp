#include "android/resources/references.h"

#include "export/generated/table.h"
#include "javagen/files/android_resources.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

std::optional<CTString> Reference(const CDependanceBase* pEntree, CTString (*sPrefixe)(int)) {
    if (!pEntree) return std::nullopt;
    return sPrefixe(pEntree->Placement().nTypeRessource) + sNomDe(pEntree->sNomCible());
}

}  // namespace

std::optional<CTString> CalculeNomRessource(const CTableFichiersGeneres& table, CTStringView sCle) {
    return Reference(table.pChercheFichierGenere(sCle), [](int) { return CTString(); });
}

std::optional<CTString> CalculeRefRessourceJava(const CTableFichiersGeneres& table, CTStringView sCle) {
    return Reference(table.pChercheFichierGenere(sCle), sGetPrefixeJavaRessource);
}

std::optional<CTString> CalculeRefRessourceXML(const CTableFichiersGeneres& table, CTStringView sCle) {
    return Reference(table.pChercheFichierGenere(sCle), sGetPrefixeXMLRessource);
}

}  // namespace vxjava

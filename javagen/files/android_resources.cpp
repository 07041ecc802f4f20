#include "javagen/files/android_resources.h"

#include "support/text/format.h"

namespace vxjava {

CTStringView sGetRepertoireRessource(int nTypeRessource) {
    switch (nTypeRessource) {
        case kRessourceSansType:
        case kRessourceBrute: return u"raw";
        case kRessourceImage: return u"drawable";
        case kRessourceXML: return u"xml";
        case kRessourceAnimation: return u"anim";
        case kRessourceCouleur: return u"color";
        case kRessourceLayout: return u"layout";
        case kRessourceMenu: return u"menu";
        case kRessourceValeurs: return u"values";
        default: return {};
    }
}

CTString sGetPrefixeJavaRessource(int nTypeRessource) {
    const CTStringView sRepertoire = sGetRepertoireRessource(nTypeRessource);
    return sRepertoire.empty() ? u"R." : Formate(u"R.{0}.", sRepertoire);
}

CTString sGetPrefixeXMLRessource(int nTypeRessource) {
    const CTStringView sRepertoire = sGetRepertoireRessource(nTypeRessource);
    return sRepertoire.empty() ? u"@" : Formate(u"@{0}/", sRepertoire);
}

}  // namespace vxjava

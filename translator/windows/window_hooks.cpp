#include "translator/windows/window_hooks.h"

#include "translator/generator.h"

namespace vxjava {

void GenereSeparateur(CGenereCodeSourceGen& gen) {
    gen.Commentaire(kBandeau);
}

void GenereBandeau(CGenereCodeSourceGen& gen, CTStringView sTitre, CTStringView sNom) {
    GenereSeparateur(gen);
    gen.Commentaire(u"// {0} {1}", sTitre, sNom);
    GenereSeparateur(gen);
}

}  // namespace vxjava

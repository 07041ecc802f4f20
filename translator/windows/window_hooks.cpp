#include "translator/windows/window_hooks.h"

#include "translator/generator.h"

namespace vxjava {

void GenereSeparateur(CGenereCodeSourceGen& gen) {
    constexpr size_t kLargeur = 76;
    gen.Commentaire(CTString(kLargeur, u'/'));
}

void GenereBandeau(CGenereCodeSourceGen& gen, CTStringView sTitre, CTStringView sNom) {
    GenereSeparateur(gen);
    gen.Commentaire(u"// {0} {1}", sTitre, sNom);
    GenereSeparateur(gen);
}

}  // namespace vxjava

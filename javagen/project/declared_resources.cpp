#include "javagen/project/declared_resources.h"

#include "javagen/files/android_resources.h"
#include "javagen/styles/image_variant.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "translator/expressions/literals.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

using EType = CDependanceBase::EType;

bool bPorte(const CDependanceBase& entree, uint32_t nDrapeaux) {
    return (entree.Placement().nDrapeaux & nDrapeaux) == nDrapeaux;
}

void AssocieRessource(CTexteCode& java, const CDependanceBase& entree, CTStringView sChemin, CTStringView sRessource) {
    java.Ligne(u"ajouterFichierAssocie({0},{1}{2}, {3});", ChaineLitteraleJava(sChemin),
               sGetPrefixeJavaRessource(entree.Placement().nTypeRessource), sRessource,
               ChaineLitteraleJava(entree.Placement().sComplement));
}

void EcritAjouterFichierAssocie(CTexteCode& java, const CDependanceBase& entree, CTStringView sChemin,
                                bool bVariantes) {
    const CTString sRessource = sNomDe(entree.sNomCible());
    if (!bVariantes || entree.Parametres().empty()) return AssocieRessource(java, entree, sChemin, sRessource);
    for (const UstParametresDependance& variante : entree.Parametres()) {
        AssocieRessource(java, entree, Concatene(sChemin, sSuffixeVarianteImage(variante)),
                         CalculeNomDrawable(sRessource, variante));
    }
}

void DeclareFichierAssocieAndroid(CTexteCode& java, const CDependanceBase& entree, bool bVariantes,
                                  const std::function<stLieu(CTStringView)>& LieuDe) {
    const CTString& sCle = entree.pszGetSource();
    const EType eType = entree.nGetType();
    if (eType == EType::Fichier && !bFichierExiste(LieuDe(sCle))) return;

    if (bPorte(entree, kDependanceParNom) && eType != EType::Memoire) {
        EcritAjouterFichierAssocie(java, entree, eType == EType::Multiple ? sCle : sFichierDe(sCle), false);
    }
    if (!bPorte(entree, kDependanceElement)) return;
    if (eType != EType::Multiple) return EcritAjouterFichierAssocie(java, entree, sCle, bVariantes);
    for (const auto& pEnfant : static_cast<const CDependanceMultiple&>(entree).Enfants()) {
        DeclareFichierAssocieAndroid(java, *pEnfant, false, LieuDe);
    }
}

}  // namespace

void GenereDeclarerRessources(CTexteCode& java, std::span<const CDependanceBase* const> tabFichiers,
                              MasqueCibles nCibles, const std::function<stLieu(CTStringView)>& LieuDe) {
    java.Ligne(u"protected void declarerRessources()");
    java.OuvreBloc();
    for (const CDependanceBase* pEntree : tabFichiers) {
        if (nCibles != kCibleBureau) {
            DeclareFichierAssocieAndroid(java, *pEntree, true, LieuDe);
        } else if (bPorte(*pEntree, kDependanceAssociee)) {
            java.Ligne(u"ajouterFichierAssocie({0},{1});", ChaineLitteraleJava(pEntree->pszGetSource()),
                       ChaineLitteraleJava(pEntree->sNomCible()));
        }
    }
    java.FermeBloc();
}

}  // namespace vxjava

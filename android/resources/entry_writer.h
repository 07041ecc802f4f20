// Writes the entries of the generated-file table below the "res" folder of the Android project. Most are copied as
// they are; an image that controls cut into states, frames or stretchable parts becomes drawables.
#pragma once

#include "android/resources/drawable_plan.h"

namespace vxjava {

class CErreursExport;
class COperationsFichiers;

class CEcrivainRessources {
public:
    CEcrivainRessources(CTStringView sRessources, COperationsFichiers& fichiers, CErreursExport& erreurs)
        : m_sRessources(sRessources), m_Fichiers(fichiers), m_Erreurs(erreurs) {}

    // Whatever cannot be read or written goes to the run's errors, by its path.
    bool bEcritDependance(const CDependanceBase& entree);

private:
    bool bEcritTelQuel(const CDependanceBase& entree);
    bool bEcritAnalyse(const CDependanceBase& entree);
    bool bGenereDrawables(const CDependanceBase& entree);
    bool bExecutePlan(const CDependanceBase& entree, const IImageHote& image, const stPlanDrawable& plan);
    bool bEcritDocument(const CDependanceBase& entree, const stPlanDrawable::stDocument& document);
    CTString sCible(const CDependanceBase& entree, CTStringView sFichier) const;

    CTString m_sRessources;
    COperationsFichiers& m_Fichiers;
    CErreursExport& m_Erreurs;
};

}  // namespace vxjava

// A Zelkan type as Java sees it on one platform.
#pragma once

#include "translator/names/generated_type.h"

namespace vxjava {

struct stTypeAvance;

class CTypeJava final : public CTypeGen {
public:
    // pTypeAvance is the row of an advanced type that the platform has, else null.
    CTypeJava(stIdentiteType stIdentite, const stTypeAvance* pTypeAvance)
        : CTypeGen(std::move(stIdentite)), m_pTypeAvance(pTypeAvance) {}

    EGenreResultat eGenreResultat() const override;
    bool bEstGere() const override;
    CTString sArgumentsConstruction() const override;
    CTStringView pszFabrique() const override;

private:
    const stTypeAvance* m_pTypeAvance;
};

}  // namespace vxjava

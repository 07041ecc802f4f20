// The statements that choose between blocks: SI, SELON, and the sections that depend on the target.
#pragma once

#include "hostapi/code/statements.h"
#include "translator/statements/control_flow.h"

namespace vxjava {

class CGenereCodeSourceGen;

class CGenereBranchements {
public:
    explicit CGenereBranchements(CGenereCodeSourceGen& gen) : m_Gen(gen) {}

    void GenereSi(const UstSi& si);
    void GenereSelon(const UstSelon& selon);
    void GenereSections(const UstSections& sections);

private:
    stChemin GenereCas(const UstSelon& selon, CTStringView sSelecteur);

    CGenereCodeSourceGen& m_Gen;
};

}  // namespace vxjava

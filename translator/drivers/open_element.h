// A project element whose code is open in the IDE, for the length of a scope.
#pragma once

#include <memory>
#include <optional>

#include "hostapi/code/routine.h"
#include "hostapi/project.h"

namespace vxjava {

class CGenereCodeSourceGen;

class CElementOuvert {
public:
    // An element that the IDE will not open is reported in the run's errors, and tests false.
    CElementOuvert(CGenereCodeSourceGen& gen, ETypeElement eType, CTStringView sNom);

    explicit operator bool() const { return m_pElement != nullptr; }
    IElementHote* operator->() const { return m_pElement.get(); }
    IElementHote& operator*() const { return *m_pElement; }

    // Writes the element's declaration or termination code, if it has any, as a method of the current class. Returns
    // the statement that runs it; sProprietaire is the class of a static method, and the object of any other.
    std::optional<CTString> sGenereCodeElement(TypeTraitement nType, CTStringView sProprietaire) const;

private:
    CGenereCodeSourceGen& m_Gen;
    CTString m_sNom;
    std::unique_ptr<IElementHote> m_pElement;
};

// Reports in the run's errors that the IDE would not open an element.
void SignaleElementIllisible(CGenereCodeSourceGen& gen, CTStringView sNom);

}  // namespace vxjava

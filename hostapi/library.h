// Library files of the IDE, such as the module's "VXJava.VXL", which holds files beside its windows.
#pragma once

#include <memory>

#include "support/errors/error.h"
#include "support/files/project_root.h"

namespace vxjava {

class IBibliothequeHote {
public:
    virtual ~IBibliothequeHote() = default;
    // The bytes of an element, named with its extension.
    virtual std::optional<std::string> LitElement(CTStringView sNom) const = 0;
};

class IServiceBibliotheques {
public:
    virtual ~IServiceBibliotheques() = default;
    virtual std::unique_ptr<IBibliothequeHote> pOuvre(CTStringView sChemin, CXError& erreur) = 0;
};

// The path of the module's own library.
CTString sCheminBibliothequeFenetres();

// Copies elements out of a library.
class CAccesVXL {
public:
    bool bOuvre(CTStringView sChemin);
    void Ferme() { *this = {}; }

    // Replaces the target. An element that the library lacks creates no file.
    bool bExtraitElement(CTStringView sNom, const stLieu& cible);

    const CXError& Erreur() const { return m_erreur; }

private:
    CXError m_erreur;
    std::unique_ptr<IBibliothequeHote> m_pBibliotheque;
};

}  // namespace vxjava

// A module is anything that exports functions by name: a shared library, or a part of the host program.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace vxjava {

class IModule {
public:
    virtual ~IModule() = default;

    // The address of an exported function; null when the module has none of that name.
    virtual void* pAdresseExport(const char* pszNom) const = 0;

    template <class Fonction>
    Fonction* pExport(const char* pszNom) const {
        return reinterpret_cast<Fonction*>(pAdresseExport(pszNom));
    }
};

// Loads a shared library, which stays loaded as long as the answer lives. On failure: null, and the system's reason.
std::unique_ptr<IModule> pChargeModule(std::u16string_view sChemin, std::u16string& sRaison);

}  // namespace vxjava

#include "platform/module.h"

#include <dlfcn.h>

#include "platform/code_pages.h"

namespace vxjava {
namespace {

class CBibliothequePartagee final : public IModule {
public:
    explicit CBibliothequePartagee(void* pPoignee) : m_pPoignee(pPoignee, dlclose) {}

    void* pAdresseExport(const char* pszNom) const override { return dlsym(m_pPoignee.get(), pszNom); }

private:
    std::unique_ptr<void, int (*)(void*)> m_pPoignee;
};

}  // namespace

std::unique_ptr<IModule> pChargeModule(std::u16string_view sChemin, std::u16string& sRaison) {
    if (void* pPoignee = dlopen(sVersUtf8(sChemin).c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return std::make_unique<CBibliothequePartagee>(pPoignee);
    }
    sRaison = sDepuisUtf8Ou1252(dlerror());
    return nullptr;
}

}  // namespace vxjava

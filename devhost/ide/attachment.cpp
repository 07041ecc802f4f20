/*
 * Loads the module and connects it with the IDE for the lifetime of an Attachment. The
 * constructors run the module's start-up calls in a fixed order, from the version check to the
 * registration of the language, and turn a refused step into a Failure that names it. In return
 * the module gets HostModule, through which it asks for the text service and the string allocator.
 * The destructor takes the connection down again.
 */
#include "devhost/ide/attachment.h"

#include "devhost/ide/environment.h"
#include "devhost/ide/ide.h"
#include "devhost/text/text_service.h"
#include "devhost/values/value_machine.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr int kMachineVersion = 2;
constexpr int kMachineSubVersion = 2;

void Require(bool done, CTStringView step) {
    if (!done) throw Failure(Formate(u"the module failed at {0}", step));
}

// Never returns null, so callers can call the result directly.
template <class Function>
Function* EntryPoint(const IModule& module, const char* name) {
    auto* function = module.pExport<Function>(name);
    if (!function) throw Failure(Formate(u"the module does not export {0}", sDepuisUtf8(name)));
    return function;
}

// The module calls this to fetch host objects, whose addresses travel as integers. Any other code
// or object gets 0. As it is noexcept, an exception would end the program instead of passing into
// the module.
intptr_t HostExecution(int code, intptr_t object) noexcept {
    if (ECodeExecution{code} != ECodeExecution::DemandeObjet) return 0;
    switch (EObjetHote{object}) {
        case EObjetHote::ServiceTexte: return reinterpret_cast<intptr_t>(&TextService());
        case EObjetHote::AllocateurChaines: return reinterpret_cast<intptr_t>(&StringAllocator());
        default: return 0;
    }
}

class Host final : public IModule {
    void* pAdresseExport(const char* name) const override {
        // Wrapping one side in a string_view compares the texts; two bare pointers would be
        // compared by address.
        return name == std::string_view("Execution") ? reinterpret_cast<void*>(&HostExecution) : nullptr;
    }
};

}  // namespace

std::unique_ptr<IModule> LoadModule() {
    CTString reason;
    auto module = pChargeModule(sJointChemin(InstallationFolder(), u"lib/libvxjava.so"), reason);
    if (!module) throw Failure(reason);
    return module;
}

const IModule& HostModule() {
    static const Host host;
    return host;
}

// The module must outlive the attachment, which keeps this pointer and calls it once more in the
// destructor. The version is checked before InitCmd, so a module of another version is not
// initialised.
Attachment::Attachment(const IModule& module) : execution_(EntryPoint<decltype(Execution)>(module, "Execution")) {
    Require(EntryPoint<decltype(nGetVersionCmd)>(module, "nGetVersionCmd")() == kVersionCmd, u"nGetVersionCmd");
    EntryPoint<decltype(InitCmd)>(module, "InitCmd")(&targets_);
    Require(!targets_.empty() && targets_.back(), u"InitCmd");
}

// Delegating makes the destructor run, and so undo what was done, when a later step throws.
Attachment::Attachment(const IModule& module, Ide& ide) : Attachment(module) {
    // Set before the first step that can throw, because the destructor uses it.
    ide_ = &ide;
    Require(target().bInit(ide), u"bInit");
    Require(target().bInitServices(), u"bInitServices");

    const ParamAttacheExecution request{&HostModule()};
    Require(execution_(static_cast<int>(ECodeExecution::Attache), reinterpret_cast<intptr_t>(&request)), u"Execution");

    for (const char* name : {"bInitZKConvFromVM", "bInitZKCalcFromVM"}) {
        // Both entry points are called through the type of the first, so their signatures must
        // stay the same.
        auto* const bind = EntryPoint<decltype(bInitZKConvFromVM)>(module, name);
        Require(bind(&ValueMachineModule(), kMachineVersion, kMachineSubVersion), sDepuisUtf8(name));
    }
    Require(target().bEnregistreLangage(), u"bEnregistreLangage");
}

// Also runs after an attachment that broke off halfway, so Term and Detache may be called although
// bInit or Attache failed or was not reached.
Attachment::~Attachment() {
    // Their code is the module's, which may be unloaded before the IDE closes.
    ide_->pGetRegistreFiltres()->Clear();
    target().Term();
    execution_(static_cast<int>(ECodeExecution::Detache), 0);
}

IGenereLangage& Attachment::Exporter(EPlateforme platform) {
    IGenereLangage* exporter = target().pGetExport(platform);
    if (!exporter) throw Failure(Formate(u"the module has no exporter for platform {0}", platform));
    return *exporter;
}

}  // namespace devhost

// libvxwindows.so: the entry points of the stand-in window runtime.
#include <utility>

#include "devhost/runtime/library/backend.h"

using namespace vxjava;
using devhost::runtime::Backend;
using Context = Backend::Context;
using Text = Backend::Text;

namespace {

constexpr int kRefused = 3;

Backend* backend = nullptr;

}  // namespace

#pragma GCC visibility push(default)
extern "C" {

// For the stand-in IDE, which calls it before the module binds the library. Answers the previous one.
Backend* InstallBackend(Backend* replacement) {
    return std::exchange(backend, replacement);
}

// clang-format off
int nZKEInitEx(Context, const BlocInitMoteurExterne* block) {
    return backend && block->nVersion == kVersionMoteur ? kMoteurSucces : kRefused;
}
void ZKETerm(Context) {}
void ZKEReprise(Context c) { *c->pErreur = {}; }
int nZKEOuvreVXL(Context c, Text path) { return backend->OpenLibrary(c, path); }
int nZKESetCallback(Context c, RappelMoteur function, void* value) { return backend->SetCallback(c, function, value); }
int nZKESetParent(Context, HFenetre) { return kMoteurSucces; }
int nZKEExecute(Context c, Text code) { return backend->Execute(c, code); }
int nZKEEmpile(Context c, const void* value, ETypeMoteur type) { return backend->Push(c, value, type); }
int nZKEAppelle(Context c, int family, int function, int, int count) {
    return backend->Call(c, family, function, count);
}
int nZKEExecuteTraitement(Context c, Text name, int process, int) { return backend->RunProcess(c, name, process); }
int nZKELitPropElem(Context c, Text name, int property) { return backend->Read(c, name, {}, property); }
int nZKELitPropElemAny(Context c, Text name, int property, CAny* value) {
    return backend->ReadAny(c, name, property, value);
}
int nZKELitPropElemInd(Context c, Text name, int index, int property) {
    return backend->Read(c, name, index, property);
}
int nZKELitPropElemInd2(Context c, Text name, int row, int column, int property) {
    return backend->ReadCell(c, name, row, column, property);
}
int nZKEEcritPropElem(Context c, Text name, int property) { return backend->Write(c, name, {}, property); }
int nZKEEcritPropElemInd(Context c, Text name, int index, int property) {
    return backend->Write(c, name, index, property);
}
int nZKEOperation(Context c, int operation, ETypeMoteur, int) { return backend->Operation(c, operation); }
int nZKEGetVMData(Context, void** data) { return *data = backend, kMoteurSucces; }
int nZKEGetVM(Context, void** machine) { return *machine = backend, kMoteurSucces; }
void* pZKEGetContexteElement(Context) { return backend; }

// The module binds these too, but never calls them.
#define UNUSED(name) int name(Context c) { return backend->Unsupported(c, #name); }
UNUSED(nZKEOuvreVXLA) UNUSED(nZKEOuvreVXLNumA) UNUSED(nZKEOuvreVXLNum) UNUSED(ZKEFermeVXLNum) UNUSED(nZKEOuvreVXLRes)
UNUSED(ZKEFermeVXLRes) UNUSED(nZKEOuvreVXLEx) UNUSED(nZKEInitProjet) UNUSED(nZKESetCallbackA) UNUSED(nZKESetCompatibleA)
UNUSED(nZKESetCompatible) UNUSED(nZKEExecuteA) UNUSED(nZKEEvalueA) UNUSED(nZKEEvalue) UNUSED(nZKECompileA)
UNUSED(nZKECompile) UNUSED(nZKEEmpileEx) UNUSED(nZKEExecuteTraitementA) UNUSED(nZKELitVariableZK)
UNUSED(nZKEEcritVariableZK) UNUSED(nZKELitPropElemA) UNUSED(nZKELitPropElemAnyA) UNUSED(nZKELitPropElemIndA)
UNUSED(nZKELitPropElemCleA) UNUSED(nZKELitPropElemCle) UNUSED(nZKELitPropElemAnyIndA) UNUSED(nZKELitPropElemAnyInd)
UNUSED(nZKELitPropElemInd2A) UNUSED(nZKELitPropElemAnyInd2A) UNUSED(nZKELitPropElemAnyInd2) UNUSED(nZKEEcritPropElemA)
UNUSED(nZKEEcritPropElemIndA) UNUSED(nZKEEcritPropElemCleA) UNUSED(nZKEEcritPropElemCle) UNUSED(nZKEEcritPropElemInd2A)
UNUSED(nZKEEcritPropElemInd2) UNUSED(nZKEChampExisteA) UNUSED(nZKEChampExiste) UNUSED(nZKEGetNXContext)
UNUSED(nZKEGetLibShop) UNUSED(nZKEGetIEXE) UNUSED(nZKESetNXContext) UNUSED(nZKESetCallbackModuleA)
UNUSED(nZKESetCallbackModule) UNUSED(pZKEModifieContexteElement) UNUSED(pZKERestaureContexteElement)
UNUSED(nZKESetPECallbackA) UNUSED(nZKESetPECallback) UNUSED(nZKELitPropSousElemA) UNUSED(nZKELitPropSousElem)
UNUSED(nZKEEcritPropSousElemA) UNUSED(nZKEEcritPropSousElem) UNUSED(nZKELitPropSousElemIndA)
UNUSED(nZKELitPropSousElemInd) UNUSED(nZKEEcritPropSousElemIndA) UNUSED(nZKEEcritPropSousElemInd)
UNUSED(pZKESetCallbackElementA) UNUSED(pZKESetCallbackElement)
// clang-format on

}  // extern "C"
#pragma GCC visibility pop

// vxbench_ide PROJECT: the stand-in IDE's share of `vxhost generate`, without the module. It opens the project and
// compiles each routine once.
#include <iostream>

#include "devhost/common/heap.h"
#include "devhost/compiler/code_host.h"
#include "devhost/compiler/lowering/routine_lowerer.h"
#include "devhost/ide/ide.h"
#include "devhost/values/value_machine.h"

int main(int argc, char** argv) {
    using namespace devhost;
    if (argc != 2) return 2;

    PreferHugePages();
    InstallHostServices();
    // Left open at exit, as vxhost leaves it.
    Ide& ide = *new Ide({.project_folder = vxjava::sDepuisUtf8(argv[1])}, std::cerr);
    zelkan::TypeDescriber types;
    for (const zelkan::Element& element : ide.code().program().Elements()) {
        LowerRoutine(element.tree.declarations, types);
        for (const zelkan::ast::Routine& routine : element.tree.routines) LowerRoutine(routine, types);
    }
}

// vxbench_ide PROJECT: the stand-in IDE's share of `vxhost generate`, without the module. It opens the project and
// compiles each routine once.
#include <iostream>

#include "devhost/common/heap.h"
#include "devhost/compiler/code_host.h"
#include "devhost/ide/ide.h"
#include "devhost/values/value_machine.h"

int main(int argc, char** argv) {
    using namespace devhost;
    if (argc != 2) return 2;

    PreferHugePages();
    InstallHostServices();
    // Left open at exit, as vxhost leaves it.
    Ide& ide = *new Ide({.project_folder = vxjava::sDepuisUtf8(argv[1])}, std::cerr);
    zelkan::CodeHost& code = ide.code();
    for (const zelkan::Element& element : code.program().Elements()) {
        code.Compile(element.tree.declarations);
        for (const zelkan::ast::Routine& routine : element.tree.routines) code.Compile(routine);
    }
    code.StopLowering();
}

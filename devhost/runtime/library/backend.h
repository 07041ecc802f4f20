// What the stand-in runtime's shared library forwards its entry points to. The library keeps no windows
// itself, so that the IDE, its script and the tests all see the same ones.
#pragma once

#include <optional>

#include "hostapi/windows/runtime_abi.h"

namespace devhost::runtime {

class Backend {
public:
    using Context = vxjava::ContexteMoteurExterne*;
    using Text = const char16_t*;

    virtual int OpenLibrary(Context context, Text path) = 0;
    virtual int SetCallback(Context context, vxjava::RappelMoteur function, void* value) = 0;
    virtual int Execute(Context context, Text code) = 0;
    virtual int Push(Context context, const void* value, vxjava::ETypeMoteur type) = 0;
    virtual int Call(Context context, int family, int function, int count) = 0;
    virtual int RunProcess(Context context, Text element, int process) = 0;
    virtual int Read(Context context, Text element, std::optional<int> index, int property) = 0;
    virtual int ReadAny(Context context, Text element, int property, vxjava::CAny* value) = 0;
    virtual int ReadCell(Context context, Text table, int row, int column, int property) = 0;
    virtual int Write(Context context, Text element, std::optional<int> index, int property) = 0;
    virtual int Operation(Context context, int operation) = 0;
    virtual int Unsupported(Context context, const char* entry_point) = 0;

protected:
    ~Backend() = default;
};

}  // namespace devhost::runtime

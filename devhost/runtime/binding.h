// The stand-in runtime as the module binds it: a shared library whose entry points (library/main.cpp)
// forward here. This turns the argument stack and the records into calls on a WindowRuntime, and its
// errors into codes, so that no exception goes back into the module.
#pragma once

#include <memory>

#include "devhost/runtime/library/backend.h"
#include "devhost/runtime/window_runtime.h"
#include "platform/module.h"

namespace devhost::runtime {

class Binding final : public Backend {
public:
    // Loads the library and stands behind it for as long as this object lives. Throws an Error.
    Binding(WindowRuntime& runtime, std::u16string_view library);
    ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    int OpenLibrary(Context context, Text path) override;
    int SetCallback(Context context, vxjava::RappelMoteur function, void* value) override;
    int Execute(Context context, Text code) override;
    int Push(Context context, const void* value, vxjava::ETypeMoteur type) override;
    int Call(Context context, int family, int function, int count) override;
    int RunProcess(Context context, Text element, int process) override;
    int Read(Context context, Text element, std::optional<int> index, int property) override;
    int ReadAny(Context context, Text element, int property, vxjava::CAny* value) override;
    int ReadCell(Context context, Text table, int row, int column, int property) override;
    int Write(Context context, Text element, std::optional<int> index, int property) override;
    int Operation(Context context, int operation) override;
    int Unsupported(Context context, const char* entry_point) override;

private:
    // Puts the body's value in the result record, or its failure in the error record.
    int Guard(Context context, const std::function<Value()>& body);
    Values Pop(int count);
    Element& Find(Text name);

    WindowRuntime& runtime_;
    std::unique_ptr<vxjava::IModule> library_;
    Backend* previous_ = nullptr;
    Values stack_;
    std::u16string result_text_;
    std::u16string error_text_;
};

}  // namespace devhost::runtime

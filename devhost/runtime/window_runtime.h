// The stand-in for the host's window runtime: the open windows, their code, and what the module can
// ask of them. It has no screen; its user is a script. Whatever cannot be done throws an `Error`,
// so that a misspelt name shows as a fault of the script instead of passing unseen.
#pragma once

#include "devhost/runtime/script.h"
#include "devhost/runtime/window.h"

namespace devhost::runtime {

// Two failures that the module is meant to recover from, and that are no faults of the script: a procedure
// that was removed, and a window that is not open or a question that was not answered.
struct UnknownProcedure : Error {
    using Error::Error;
};
struct Declined : Error {
    using Error::Error;
};

// What the runtime keeps beside its windows. Tests may read and prepare it.
struct Desktop {
    int language = 3;
    int input_language = -1;
    int mouse_x = 0;
    int mouse_y = 0;
    int row_under_mouse = kNone;
    std::string clipboard;
    std::string message_title;
    std::string help_file;
};

class WindowRuntime {
public:
    using Procedure = std::function<Value(const Values& arguments)>;

    WindowRuntime();

    Script& script() { return script_; }
    Desktop& desktop() { return desktop_; }

    // A library is a folder with one description for each window. The last one opened is searched first.
    void OpenLibrary(std::u16string_view folder);
    // The next windows to open send their events there, for as long as they stay open.
    void Listen(Listener listener) { listener_ = listener; }

    // Each returns once the script has closed the window.
    void Open(const std::string& name);
    void OpenPopup(Element& combo);
    void Close(std::string_view name);
    void Embed(Element& holder, const std::string& description);

    // The window that has the hand; null or an error when none is open.
    Window* TryCurrent();
    Window& Current();
    Window* FindWindow(std::string_view name);
    Window* FindWindow(int handle);
    // Looks in the current window and, from a popup, in its owner.
    Element* TryFind(std::string_view name);
    Element& Find(std::string_view name);

    // `source` is the element that the module then knows as "MoiMeme".
    void Send(const std::string& event, Element* source = nullptr);
    // What follows a click or a change by the user: the element's own code, then its event.
    void React(Element& element, vxjava::ETraitement process);
    // Runs a procedure, or a process of an element.
    Value Run(const std::string& name, vxjava::ETraitement process, const Values& arguments);
    // Gives every window a procedure written in C++, which wins over a description's; null removes it.
    void DefineProcedure(const std::string& name, Procedure procedure);

private:
    void Show(Window& window);

    Script script_;
    Desktop desktop_;
    std::vector<std::string> libraries_;
    std::map<std::string, Procedure> procedures_;
    std::vector<Window*> windows_;
    Listener listener_;
    Element* source_ = nullptr;
    int last_handle_ = 0;
};

// Runs one of the runtime's numbered functions.
Value CallFunction(WindowRuntime& runtime, vxjava::EFonctionMoteur function, const Values& arguments);
// Runs the steps of a description's procedure or process.
Value RunCode(WindowRuntime& runtime, const Code& code, const Values& arguments);
// Does what one line of a script tells the user to do, or checks what it expects.
void PlayLine(WindowRuntime& runtime, const Line& line);

}  // namespace devhost::runtime

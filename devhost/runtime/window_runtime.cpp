/*
 * Keeps the open windows as a stack and lets the script act on them. Open and OpenPopup build a
 * window and pass it to Show, which plays script lines until the window is closed or the lines run
 * out; a line that opens another window nests a further Show inside the first. User actions go
 * through React to the window's own code and through Send to the listener, while Run finds the
 * code for a name.
 */
#include "devhost/runtime/window_runtime.h"

#include <filesystem>
#include <ranges>
#include <utility>

#include "support/files/path.h"

namespace devhost::runtime {
namespace {

using vxjava::ETraitement;

// The process of a popup that runs when it opens.
constexpr ETraitement kOpening{0};

// Callers write each double quote of a question twice.
std::string HalveQuotes(const std::string& text) {
    std::string result;
    // Every piece gets a quote after it, so the last one is a quote too many and is dropped.
    // `a""b` splits into `a` and `b`, grows to `a"b"` and ends as `a"b`.
    for (const std::string& piece : Split(text, "\"\"")) result += piece + '"';
    result.pop_back();
    return result;
}

// Goes from the last library to the first, so a later one can replace a window of an earlier one.
std::string LibraryOf(const std::vector<std::string>& libraries, const std::string& name) {
    for (const std::string& library : libraries | std::views::reverse) {
        if (std::filesystem::exists(library + "/" + name + ".window")) return library;
    }
    throw Error("the window library has no window " + Quoted(name));
}

}  // namespace

// The script's callback and the question procedure both hold `this`, so the runtime must stay at
// its address.
WindowRuntime::WindowRuntime() : script_([this](const Line& line) { PlayLine(*this, line); }) {
    // The arguments of a question are its flags, its text and one caption for each button.
    const Procedure question = [this](const Values& arguments) -> Value {
        std::vector<std::string> buttons;
        for (const Value& caption : arguments | std::views::drop(2)) {
            buttons.push_back(HalveQuotes(caption.Text()));
        }
        const int choice = script_.Choose(HalveQuotes(arguments.at(1).Text()), buttons);
        // Thrown rather than returned as 0, so the code that asked does not go on with a button
        // that does not exist.
        if (choice == Script::kNoAnswer) throw Declined("the question was not answered");
        return choice;
    };
    for (const char* name : {"QJQuestion2Btn", "QJQuestion3Btn", "QJQuestion4Btn", "QJQuestion5Btn"}) {
        DefineProcedure(name, question);
    }
}

void WindowRuntime::OpenLibrary(std::u16string_view path) {
    const std::string folder = vxjava::sVersUtf8(vxjava::sCheminSysteme(path));
    if (!std::filesystem::is_directory(folder)) throw Error(folder + ": no such window library");
    libraries_.push_back(folder);
}

void WindowRuntime::Open(const std::string& name) {
    Window window(name);
    // Copied on opening, so a later Listen changes nothing for this window.
    window.listener = listener_;
    Show(window);
}

void WindowRuntime::OpenPopup(Element& combo) {
    if (combo.popup.empty()) throw Error(Quoted(combo.name()) + " has no popup");
    Window popup(combo.popup);
    // A popup reports to the listener of the window beneath it, which may differ from the one set
    // last.
    popup.listener = Current().listener;
    popup.opener = &combo;
    Show(popup);

    // Show has taken the popup off the stack, but the object still lives and can be read. Only a
    // text counts as a choice: a popup that wrote none leaves the combo alone. React then runs
    // with the owner as the current window again.
    if (const Value chosen = popup.Read(Property::ValeurRenvoyee); chosen.Is<std::string>()) {
        combo.As<List>().Adopt(chosen.Text());
        React(combo, ETraitement::Selection);
    }
}

void WindowRuntime::Show(Window& window) {
    // Loaded before it joins the stack, so a missing or faulty description throws with the stack
    // unchanged.
    window.Load(LibraryOf(libraries_, window.name()), window.name());
    window.handle = ++last_handle_;
    windows_.push_back(&window);
    try {
        window.opener ? void(Run(window.name(), kOpening, {})) : Send("Creation");
    } catch (const Error& error) {
        // Recorded instead of passed on, so the window still gets its closing steps below and
        // leaves the stack.
        script_.Fault(error.what());
    }
    while (!window.closed && script_.PlayNext()) continue;

    if (!window.closed) {
        script_.GiveUp("window " + Quoted(window.name()) + " is closed with Escape");
        // A popup has no dialog of its own: its owner would take the cancel for itself.
        if (!window.opener) Send("ESC");
    }
    windows_.pop_back();
}

void WindowRuntime::Close(std::string_view name) {
    Window* window = FindWindow(name);
    if (!window) throw Error("window " + Quoted(name) + " is not open");
    // Only marks the window; its Show sees the mark after the current script line and returns.
    // Until then the window stays on the stack, and the searches skip it.
    window->closed = true;
}

void WindowRuntime::Embed(Element& holder, const std::string& description) {
    Current().Load(LibraryOf(libraries_, description), description, holder.page);
}

Window* WindowRuntime::TryCurrent() {
    for (Window* window : windows_ | std::views::reverse) {
        if (!window->closed) return window;
    }
    return nullptr;
}

Window& WindowRuntime::Current() {
    if (Window* window = TryCurrent()) return *window;
    throw Error(script_.waiting().empty() ? "no window is open" : "no window is open: " + script_.waiting());
}

Window* WindowRuntime::FindWindow(std::string_view name) {
    for (Window* window : windows_ | std::views::reverse) {
        if (!window->closed && SameName(window->name(), name)) return window;
    }
    return nullptr;
}

Window* WindowRuntime::FindWindow(int handle) {
    // Handles count up from 1 and are not reused, so the direction of the search does not matter
    // and 0 finds nothing.
    for (Window* window : windows_) {
        if (!window->closed && window->handle == handle) return window;
    }
    return nullptr;
}

Element* WindowRuntime::TryFind(std::string_view name) {
    // Outside an event that has a source, the name stands for the current window.
    if (SameName(name, "MoiMeme")) return source_ ? source_ : TryCurrent();
    if (SameName(name, "MaFenetre")) return TryCurrent();
    for (Window* window : windows_ | std::views::reverse) {
        if (window->closed) continue;
        if (Element* element = window->Find(name)) return element;
        // Only a popup lets the search go on to the window below; the first open window without an
        // opener ends it.
        if (!window->opener) break;
    }
    return nullptr;
}

Element& WindowRuntime::Find(std::string_view name) {
    if (Element* element = TryFind(name)) return *element;
    throw Error("window " + Quoted(Current().name()) + " has no element " + Quoted(name));
}

void WindowRuntime::Send(const std::string& event, Element* source) {
    const Listener listener = Current().listener;
    if (!listener.function) return;
    // The listener may cause further events before it returns, so the outer source is kept and put
    // back afterwards.
    Element* const outer = std::exchange(source_, source);
    listener.function(listener.context, vxjava::sDepuisUtf8(event).c_str());
    source_ = outer;
}

// The order matters: the window's own code and on_change have done their work by the time the
// listener hears of the event.
void WindowRuntime::React(Element& element, ETraitement process) {
    if (const Code* code = Current().FindCode(element.name(), process)) RunCode(*this, *code, {});
    if (element.on_change) element.on_change();
    if (!element.event.empty()) Send(element.event, &element);
}

Value WindowRuntime::Run(const std::string& name, ETraitement process, const Values& arguments) {
    // Procedures in C++ are matched with case, those of a description without. A null entry counts
    // as absent, so a description's procedure of the same name can still run.
    if (const auto found = procedures_.find(name); found != procedures_.end() && found->second) {
        return found->second(arguments);
    }
    Window* window = TryCurrent();
    if (const Code* code = window ? window->FindCode(name, process) : nullptr) {
        return RunCode(*this, *code, arguments);
    }
    if (process != ETraitement::Procedure) {
        Find(name);  // an element need not have code, but it has to exist
        return {};
    }
    const std::string problem = "unknown procedure " + Quoted(name);
    // A null entry means that the procedure was removed, which callers can tell from a name that
    // was never defined.
    if (procedures_.contains(name)) throw UnknownProcedure(problem);
    throw Error(problem);
}

void WindowRuntime::DefineProcedure(const std::string& name, Procedure procedure) {
    procedures_[name] = std::move(procedure);
}

}  // namespace devhost::runtime

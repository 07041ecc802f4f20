// An open window of the stand-in runtime: its elements and its code, as the library describes them.
#pragma once

#include <memory>

#include "devhost/runtime/element.h"
#include "hostapi/windows/runtime_abi.h"

namespace devhost::runtime {

// A procedure of a window, or one process of one of its elements.
struct Code {
    std::string window;
    std::string name;
    vxjava::ETraitement process = vxjava::ETraitement::Procedure;
    std::vector<std::string> parameters;
    std::vector<Line> steps;
};

// Where a window sends its events.
struct Listener {
    vxjava::RappelMoteur function = nullptr;
    void* context = nullptr;
};

// As an element, a window holds its own properties, such as the page that it shows.
class Window : public Element {
public:
    using Element::Element;

    // Adds what the description `library/name.window` declares. What it puts on no page of its own
    // goes on `page`. A description that is already loaded is left as it is.
    void Load(const std::string& library, const std::string& name, int page = 0);

    // `name` is "element" or "table.column", perhaps led by the window that declares it.
    Element* Find(std::string_view name);
    const Code* FindCode(std::string_view name, vxjava::ETraitement process) const;

    // Why the user could not act on the element now; empty when nothing prevents it.
    std::string Obstacle(Element& element);
    bool IsVisible(Element& element);

    int handle = 0;
    Listener listener;
    Element* opener = nullptr;  // of a popup: the combo from which it drops
    std::string opener_alias;   // the name by which the popup knows that combo
    Element* focus = nullptr;
    bool closed = false;

private:
    void Declare(const Line& line, const std::string& window, int page);
    Element& Create(const std::string& kind, const std::string& name, const std::vector<std::string>& items);
    template <typename Kind, typename... Arguments>
    Kind& Add(Arguments&&... arguments);
    // The element whose visibility and state also govern this one: its table or its group.
    Element* Container(Element& element);

    std::vector<std::string> descriptions_;
    std::vector<std::unique_ptr<Element>> elements_;
    std::vector<Code> code_;
};

}  // namespace devhost::runtime

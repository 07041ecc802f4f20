// A window or an internal window of a project, as its JSON file describes it (see docs/windows.md).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <set>

#include "devhost/queries/query.h"
#include "hostapi/elements/action_editor.h"
#include "hostapi/elements/element_service.h"

namespace devhost {

// A value, and its translations by language number when it has any.
struct Property {
    vxjava::CAny value;
    std::map<int, vxjava::CAny> translations;
};

// The properties of a control, by number. The generator asks for many that a control does not have, so the numbers
// are kept apart from the values, in a short sorted list that a search reads at once.
class PropertyTable {
public:
    // Null when the control does not have the property.
    const Property* Find(vxjava::EPropChamp number) const;
    bool Contains(vxjava::EPropChamp number) const { return Find(number) != nullptr; }

    // The property, added without a value when the control did not have it.
    Property& operator[](vxjava::EPropChamp number);
    // Adds the property unless the control has it already.
    void Add(vxjava::EPropChamp number, Property property);
    void Remove(vxjava::EPropChamp number);

private:
    std::vector<vxjava::EPropChamp> numbers_;  // in order
    std::vector<Property> values_;             // in the order of their numbers
};

// The same look twice, as the IDE offers it: by number, and as ready-made parts.
struct Style {
    std::map<std::pair<vxjava::EPartieStyle, vxjava::EPropStyle>, vxjava::CAny> values;
    vxjava::stStyleChamp parts;
    vxjava::stStyleMenu menu;
    std::set<vxjava::CTString, std::less<>> system_images;
};

// A control, a menu, a menu option, or the window itself.
struct Control {
    vxjava::TIdChamp id = vxjava::kIdFenetre;
    vxjava::CTString name;  // a pane, an option or a line bears its parent's name
    vxjava::EGenreChamp kind = vxjava::EGenreChamp::Fenetre;
    int subtype = 0;
    const Control* parent = nullptr;  // null for the window only
    std::vector<const Control*> children;
    const Control* calendar = nullptr;

    PropertyTable properties;
    vxjava::stGeometrieChamp geometry;
    std::shared_ptr<const Style> style;  // or null
    std::optional<vxjava::stImage> image;
    std::optional<vxjava::stAnimation> animation;
    std::map<std::uint32_t, vxjava::stActionPredefinie> actions;  // by event

    // Code cannot name panes, options and lines, nor the control that holds an internal window's content.
    bool IsNameable() const;
    // "Window.Tabs.Edit", without what is not nameable: the owner under which the generator asks for routines.
    vxjava::CTString QualifiedName() const;
};

class Window {
public:
    Window(vxjava::CTString name, bool is_internal);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const vxjava::CTString& name() const { return root().name; }
    bool is_internal() const { return root().kind == vxjava::EGenreChamp::FenetreInterne; }
    const Control& root() const { return controls_.front(); }
    Control& root() { return controls_.front(); }
    // Everything in the window, indexed by id; the window itself comes first.
    const std::deque<Control>& controls() const { return controls_; }

    // By a dotted path that starts below the window, ignoring case and accents. Null when there is none.
    const Control* Find(vxjava::CTStringView path) const;

    // The new control belongs to `parent`, but is not yet one of its children: menus, for one, never are.
    Control& Add(const Control& parent, vxjava::EGenreChamp kind, vxjava::CTString name);

    const Control* action_bar = nullptr;
    const Control* menu_bar = nullptr;
    std::vector<const Control*> popup_menus;
    std::vector<vxjava::CTString> groups;
    std::vector<Query> queries;
    // The images that the window names, as it spells them.
    std::set<vxjava::CTString> image_files;

private:
    std::deque<Control> controls_;
};

}  // namespace devhost

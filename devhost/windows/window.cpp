#include "devhost/windows/window.h"

#include <algorithm>
#include <utility>

namespace devhost {

using namespace vxjava;

namespace {

// Whether the path below the window is the control's qualified name without the window's: it is read from its end, a
// name at a time, as the control's nameable parents are met.
bool IsPathOf(const Control& control, CTStringView path) {
    bool first = true;
    for (const Control* part = &control; part->parent; part = part->parent) {
        if (!part->IsNameable()) continue;
        if (!std::exchange(first, false)) {
            if (!path.ends_with(u'.')) return false;
            path.remove_suffix(1);
        }
        if (!bFinitParSansCasse(path, part->name)) return false;
        path.remove_suffix(part->name.size());
    }
    return !first && path.empty();
}

}  // namespace

const Property* PropertyTable::Find(EPropChamp number) const {
    const auto place = std::ranges::lower_bound(numbers_, number);
    return place != numbers_.end() && *place == number ? &values_[place - numbers_.begin()] : nullptr;
}

Property& PropertyTable::operator[](EPropChamp number) {
    const auto place = std::ranges::lower_bound(numbers_, number);
    const auto index = place - numbers_.begin();
    if (place == numbers_.end() || *place != number) {
        numbers_.insert(place, number);
        values_.insert(values_.begin() + index, Property());
    }
    return values_[index];
}

void PropertyTable::Add(EPropChamp number, Property property) {
    if (!Contains(number)) (*this)[number] = std::move(property);
}

void PropertyTable::Remove(EPropChamp number) {
    const auto place = std::ranges::lower_bound(numbers_, number);
    if (place == numbers_.end() || *place != number) return;
    values_.erase(values_.begin() + (place - numbers_.begin()));
    numbers_.erase(place);
}

bool Control::IsNameable() const {
    using enum EGenreChamp;
    const bool is_calendar_popup = parent && parent->calendar == this;
    return !parent || !(bEstOption(kind) || is_calendar_popup ||
                        bEstParmi(kind, VoletOnglet, VoletActionBar, LigneZoneMultiligne, FenetreInterne));
}

CTString Control::QualifiedName() const {
    if (!parent) return name;
    return IsNameable() ? parent->QualifiedName() + u'.' + name : parent->QualifiedName();
}

Window::Window(CTString name, bool is_internal) {
    controls_.push_back(
        {.name = std::move(name), .kind = is_internal ? EGenreChamp::FenetreInterne : EGenreChamp::Fenetre});
}

const Control* Window::Find(CTStringView path) const {
    const CTStringView last = path.substr(path.rfind(u'.') + 1);
    for (const Control& control : controls_) {
        if (control.IsNameable() && bEgalSansCasse(control.name, last) && IsPathOf(control, path)) return &control;
    }
    return nullptr;
}

Control& Window::Add(const Control& parent, EGenreChamp kind, CTString name) {
    const auto id = static_cast<TIdChamp>(controls_.size());
    return controls_.emplace_back(Control{.id = id, .name = std::move(name), .kind = kind, .parent = &parent});
}

}  // namespace devhost

// What the generated code sets on each kind of control, as data: which setters, in which order, fed by which
// properties, on which platforms and under which condition.
#pragma once

#include <initializer_list>
#include <span>
#include <variant>

#include "hostapi/catalog/targets.h"
#include "hostapi/elements/control_kind.h"
#include "hostapi/elements/style_service.h"
#include "javagen/controls/conditions.h"
#include "javagen/controls/property_codes.h"

namespace vxjava {

enum class EFormeSetter {
    Appel,           // name(arguments);
    SuiteDuNom,      // the value completes the name, and brings its own parentheses
    AttributAndroid  // not Java: an attribute of a widget's layout
};

struct UstSetterPropriete {
    CTStringView sNom;
    // Either all style codes or none.
    std::initializer_list<std::variant<EPropChamp, EPropGeneree, stCodeStyle>> tabCodes;
    EFormeSetter eForme = EFormeSetter::Appel;
};

struct UstElementListeProprietes {
    const UstSetterPropriete& setter;
    MasqueCibles nCibles = kCiblesSaufWidget;
    const CGenProprieteChampConditionBase& condition = kSansCondition;
    TOptionsValeur nOptions = 0;
};

using TListeProprietes = std::span<const UstElementListeProprietes>;

// Empty for a kind, a column content or a form of menu that has no list.
TListeProprietes ListeProprietes(stGenreChamp genre);
// The attributes of the description of a home-screen widget.
TListeProprietes ListeProprietesWidget();

}  // namespace vxjava

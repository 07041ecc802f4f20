// The attributes that a home-screen widget's XML resources take from the property lists of its window and controls.
// An attribute whose value cannot be read or does not apply is left out, without a message.
#pragma once

#include "javagen/controls/property_lists.h"

namespace vxjava {

class IElementXML;

// The list is that of the control's kind for a layout, and ListeProprietesWidget() for the widget's description.
void GenereAttributsXMLChamp(const CGenereChampJava& champ, IElementXML& element, TListeProprietes liste);

}  // namespace vxjava

// How controls without a name of their own are named, and which line of a multiline zone is its model.
#pragma once

#include <optional>

#include "hostapi/elements/element_service.h"

namespace vxjava {

// An option or an ActionBar pane is named after its parent and its rank; a line of a multiline zone bears the zone's
// name. Nothing when the IDE has no name to give.
std::optional<CTString> sNomElementOuOption(const IFenetreHote& fenetre, TIdChamp nChamp, TIdChamp nParent, int nRang);

// False only for the line that its zone designates as the model of the lines added at run time.
bool bVoletNonActif(const IFenetreHote& fenetre, TIdChamp nLigne, int nRang);
// False only for a control that lies in that model line.
bool bChampHorsVoletActif(const IFenetreHote& fenetre, TIdChamp nChamp);

}  // namespace vxjava

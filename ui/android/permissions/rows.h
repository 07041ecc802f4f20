// How an entry of the catalogue of permissions or of features shows as a row. Their windows are twins, which differ
// only in their names.
#pragma once

#include "support/text/string.h"

namespace vxjava {

class CChoixCatalogue;

struct stNomsCatalogue {
    CTStringView sFenetreInterne;  // the wizard's list
    CTStringView sFenetreAjout;
    // Both windows have a table and procedures of these names.
    CTStringView sTable;
    CTStringView sProcedureAjout;              // name, description, whether it is needed, entry
    CTStringView sProcedureModification = {};  // entry, whether it is needed
};

inline constexpr stNomsCatalogue kNomsPermissions{u"FISupport_Permission", u"Fen_AjoutPermissions",
                                                  u"Table_Permissions", u"AjouteLignePermission",
                                                  u"ModifiePermissionZK"};
inline constexpr stNomsCatalogue kNomsFeatures{u"FISupport_Feature", u"Fen_AjoutFeatures", u"Table_Features",
                                               u"AjouteLigneFeature"};

void AjouteLigneCatalogue(CTStringView sProcedure, const CChoixCatalogue& choix, size_t nEntree);

// The hidden column that holds each row's entry, and the entry that a row shows.
CTString sColonneEntree(CTStringView sTable);
size_t nEntreeDeLaLigne(CTStringView sTable, int nLigne);

}  // namespace vxjava

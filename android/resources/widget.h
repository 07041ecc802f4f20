// The two XML resources of a home-screen widget: the layout of its window, and the description that the manifest names.
#pragma once

#include <optional>

#include "support/text/string.h"

namespace vxjava {

class CErreursExport;
class CGenereChampJava;
class CGestionIDRessource;
class CTableFichiersGeneres;
class IElementXML;

class CExportXMLWidget {
public:
    // The identifiers are those that the window's generated class uses.
    CExportXMLWidget(const CGenereChampJava& fenetre, CTStringView sNomFenetre, CGestionIDRessource& identifiants)
        : m_Fenetre(fenetre), m_sNom(sNomFenetre), m_Identifiants(identifiants) {}

    // The keys of the two files in the generated-file table.
    static CTString sGetNomFichierLayout(CTStringView sNomFenetre);
    static CTString sGetNomFichierDescription(CTStringView sNomFenetre);

    // None when the IDE's XML service fails.
    std::optional<std::string> GenereLayout();
    std::optional<std::string> GenereDescription(CTStringView sRefLayout);

    // Registers both, and answers the layout's Java reference; after an error, an empty one.
    CTString sEnregistre(CTableFichiersGeneres& table, CErreursExport& erreurs);

private:
    void AjouteChamps(IElementXML& contenu);
    CTString sIdentifiant(CTStringView sPrefixe, std::optional<CTStringView> sNom = std::nullopt);

    const CGenereChampJava& m_Fenetre;
    CTString m_sNom;
    CGestionIDRessource& m_Identifiants;
};

}  // namespace vxjava

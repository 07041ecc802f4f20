// The Java parts of a control's inner class: how it initialises itself and its children, and the few methods that some
// kinds override.
#pragma once

#include "javagen/windows/window_context.h"

namespace vxjava {

class CClasseChampJava : CEcrivainFenetre {
public:
    using CEcrivainFenetre::CEcrivainFenetre;

    // Empty when the platform does not have the control. The class is noted for the imports.
    CTStringView pszGetClasseChamp(const stChampGen& champ);

    // For a menu option, sClasseMenu is the class of the menu at the top of its tree.
    void GenereCorpsInitialiserObjet(const stChampGen& champ, CTStringView sClasseMenu = {});
    void GenereInitialiserSousObjets(const stChampGen& champ, const std::function<void()>& GenereFils,
                                     std::span<const stChampGen> tabFils);
    void GenereEnregistrementFils(const stChampGen& fils, EGenreChamp eGenreParent);
    void GenereComplementsClasseChamp(const stChampGen& champ);
    void GenereInitGroupes();

private:
    void GenereLienParent(EGenreChamp eGenre);
    void GenereGroupes(const CGenereChampJava& champ);
    void GenereRectangles(const CGenereChampJava& champ);
    void GenereFinSousObjets(const CGenereChampJava& champ, std::span<const stChampGen> tabFils);
    void GenereLiaisonsRuptures(TIdChamp nZone, std::span<const stChampGen> tabFils);
    void GenereLigneDynamique(const CGenereChampJava& zone, std::span<const stChampGen> tabLignes);
    void GenereCalendrier(const stChampGen& saisie);
    void GenereDispositionZoneRepetee(const CGenereChampJava& zone);
    void GenereComplement(CTStringView sSignature, CTStringView sValeur);
};

}  // namespace vxjava

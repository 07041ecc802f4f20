// The texts of the manifest editor and of its windows.
#pragma once

#include "support/messages/message.h"

namespace vxjava::msg {

// Being inline, each message is one object shared by the sources that include it.
inline const CMessage kNomBaliseVide{23439, u"Le nom de la balise est vide."};
// The insert takes a string, the name of the tag already there.
inline const CMessage kBaliseExistante{23440, u"La balise <%1!s!> existe déjà."};
inline const CMessage kNomAndroidNonModifiable{
    23441, u"L'attribut <android:name> ne peut être modifié sur un noeud créé par Ostrane Mobile."};
inline const CMessage kAucunNoeudDansXML{23447, u"Aucun noeud n'a été trouvé dans le XML."};
inline const CMessage kTitreModificationNoeud{23451, u"Modification du noeud"};
inline const CMessage kTitreModificationAttribut{23452, u"Modification de l'attribut"};
// Carries no number of its own; its insert takes an integer, the greatest depth.
inline const CMessage kManifesteTropProfond{CMessage::kSansNumero,
                                            u"Le manifeste ne peut pas avoir plus de %1!d! niveaux de noeuds."};

}  // namespace vxjava::msg

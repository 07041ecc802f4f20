// The text by which a window refers to a picture in one of the IDE's own image lists.
#pragma once

#include "support/text/format.h"

namespace vxjava {

enum class EListeImages { ElementsProjet = 1, Langage = 2, Xml = 6 };

inline CTString sImageDeListe(EListeImages eListe, int nIndice) {
    return Formate(u"\033B{0}[{1}]", static_cast<int>(eListe), nIndice);
}

}  // namespace vxjava

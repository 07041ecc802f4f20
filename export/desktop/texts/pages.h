// The web files of an applet and of a Java Web Start package, and the files of an Eclipse project: each as
// UTF-8, with every value escaped.
#pragma once

#include "support/text/string.h"

namespace vxjava {

struct stApplet {
    CTString sClasse;
    CTString sArchive;
    int nLargeur = 0;
    int nHauteur = 0;
};

struct stDescriptionJNLP {
    CTString sAdresse;  // of the .jnlp file on the web server
    CTString sNom;
    CTString sArchive;
    CTString sVendeur;
    CTString sDescription;
    CTString sClassePrincipale;
};

// An image of the pages: its name in the window library, and the name under which they ask for it.
struct stImagePage {
    CTStringView sElement;
    CTStringView sFichier;
};

inline constexpr stImagePage kImagesPage[] = {
    {u"Java_BG.jpg", u"Java_BG.jpg"},
    {u"Powered_By_Ostrane.gif", u"Powered_By_Ostrane.gif"},
    {u"Java.gif", u"Java.gif"},
    {u"Vide.gif", u"vide.gif"},
};

std::string sPageApplet(CTStringView sProjet, const stApplet& applet);
std::string sPageWebStart(CTStringView sProjet, CTStringView sAdresse, CTStringView sNom);
std::string sFichierJNLP(const stDescriptionJNLP& description);

std::string sProjetEclipse(CTStringView sProjet, CTStringView sFichierProjet);
std::string sClassPathEclipse(CTStringView sArchive);

}  // namespace vxjava

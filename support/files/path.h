// Paths as texts. Both "\" and "/" separate; a root is a drive ("C:") or a share ("\\server\share").
// Case is ignored under such a root, whose file system ignores it, and nowhere else.
#pragma once

#include <optional>

#include "support/text/string.h"

namespace vxjava {

// The longest path that the conversions between relative and absolute paths produce.
inline constexpr std::size_t kLongueurMaxChemin = 260;
// The most bytes of UTF-8 that a file system takes in the name of a file.
inline constexpr std::size_t kOctetsMaxNomFichier = 255;

struct stPartiesChemin {
    CTString sRacine;     // "C:"
    CTString sDossier;    // "\dir\sub\"
    CTString sNom;        // "file"
    CTString sExtension;  // ".txt"
};

stPartiesChemin DecoupeChemin(CTStringView sChemin);
CTString sDossierDe(CTStringView sChemin);    // root and folder, with the final separator
CTString sFichierDe(CTStringView sChemin);    // name and extension
CTString sNomDe(CTStringView sChemin);        // without the extension
CTString sExtensionDe(CTStringView sChemin);  // with its dot

// Adds "\" after the folder and "." before the extension where they are missing.
CTString ConstruitChemin(CTStringView sDossier, CTStringView sNom, CTStringView sExtension = {});
// A path below a folder, written with the separator that the folder already uses.
CTString sJointChemin(CTStringView sDossier, CTStringView sSuite);

constexpr bool bEstSeparateur(char16_t c) {
    return c == u'\\' || c == u'/';
}
void AjouteAntislash(CTString& sChemin);  // unless it is empty or already ends with one
void SupprimeSeparateursFin(CTString& sChemin);

// The form that tools expect in their arguments, and the form kept in settings and scripts.
CTString sCheminSysteme(CTStringView sChemin);
CTString sAvecAntislashs(CTStringView sChemin);

bool bEstCheminUNC(CTStringView sChemin);
bool bEstCheminRelatif(CTStringView sChemin);

// From the root, in the system's form, with "." and ".." resolved and no final separator.
CTString sCheminComplet(CTStringView sChemin);
// Whether two paths lead to one file or folder: by identity when both exist, else by full path.
bool bMemeFichier(CTStringView sChemin1, CTStringView sChemin2);

// ".\f.txt" or "..\c\f.txt"; false when the roots differ. An empty base gives the path itself.
bool bCheminRelatif(CTStringView sBase, CTStringView sChemin, CTString& sRelatif);
// The reverse. A path that does not start with a dot is returned as it is.
bool bCheminAbsolu(CTStringView sBase, CTStringView sRelatif, CTString& sAbsolu);

}  // namespace vxjava

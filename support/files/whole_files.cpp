// Whole files, read at once.
#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/text/conversions.h"

namespace vxjava {

bool bChargeFichierBinaire(const stLieu& lieu, std::string& sOctets, EGenreFichier eGenre, CErreurFacultative erreur) {
    CDiskFile fichier;
    sOctets.clear();
    const bool bLu = fichier.bOuvre(lieu) && fichier.bLitTout(eGenre, sOctets);
    if (erreur) *erreur = fichier.erreur();
    return bLu;
}

bool bChargeFichierTexte(const stLieu& lieu, CTString& sTexte, EGenreFichier eGenre, CErreurFacultative erreur) {
    std::string sOctets;
    const bool bLu = bChargeFichierBinaire(lieu, sOctets, eGenre, erreur);
    sTexte = bLu ? sDecodeTexte(sOctets) : u"";
    return bLu;
}

}  // namespace vxjava

// Drives the internal window "FI_SupportSignature", in which the user names either an existing key store or
// one to create. The rules for each value are the exporter's.
#pragma once

#include "ui/signing/key_fields.h"

namespace vxjava {

class CExportJavaBase;

class CFIParametreSignature {
public:
    CFIParametreSignature(CExportJavaBase& exporteur, bool bCreation);

    void AfficheParametres();
    void AfficheParametresParDefaut();
    // Stores the four values. At the first that is refused, shows why and gives its field the focus.
    bool VerifieParametresSignature();
    void ParcourtFichierCle();

private:
    void Affiche(const stCles& valeurs);

    CExportJavaBase& m_Export;
    bool m_bCreation;
    stCles m_Champs;
    bool m_bGroupesAffiches = false;
};

}  // namespace vxjava

// The four fields that describe a key store and its key, wherever a window has them.
#pragma once

#include <functional>

#include "hostapi/window_handle.h"
#include "support/text/string.h"

namespace vxjava {

class CSignature;

// Either the names of the fields or their values.
struct stCles {
    CTString sFichier;
    CTString sMotDePasseFichier;
    CTString sNom;
    CTString sMotDePasse;
};

stCles ClesEnUsage(const CSignature& signature);
stCles ClesParDefaut(const CSignature& signature);
void AfficheCles(const stCles& champs, const stCles& valeurs);

enum class EFichierCles {
    Nouveau,     // nothing is tried on the store
    Quelconque,  // the other three values are tried on it when it exists
    Existant,
};

// Stores the fields in order. After each refusal bPoursuit, given the field, says whether to go on.
bool bEnregistreCles(const stCles& champs, CSignature& signature, EFichierCles eFichier,
                     const std::function<bool(const CTString& sChamp)>& bPoursuit);

void ParcourtFichierCles(const stCles& champs, HFenetre hParent);

}  // namespace vxjava

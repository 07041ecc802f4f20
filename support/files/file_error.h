// For the sources of this folder: the one way in which a file operation reports its outcome.
#pragma once

#include "support/errors/error.h"
#include "support/errors/optional_error.h"
#include "support/files/messages.h"

namespace vxjava {

// What the system would have done, but the module refuses to: a file that is not a regular one, or that is larger
// than its kind allows, is named again with the reason.
void AjouteRefus(CXError& erreur, int nCodeSysteme, CTStringView sChemin);

// Empties the error when the system's code is 0, else fills it. Answers whether the code is 0.
template <typename... Inserts>
bool bRendCompte(CErreurFacultative erreur, int nCodeSysteme, CTStringView sChemin, const CMessage& message,
                 const Inserts&... inserts) {
    if (erreur && nCodeSysteme == 0) erreur->Reinitialise();
    if (erreur && nCodeSysteme != 0) {
        erreur->FixeErreur(message, inserts...);
        AjouteRefus(*erreur, nCodeSysteme, sChemin);
        erreur->FixeErreurSysteme(nCodeSysteme);
        erreur->AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, sChemin);
    }
    return nCodeSysteme == 0;
}

}  // namespace vxjava

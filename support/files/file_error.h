// For the sources of this folder: the one way in which a file operation reports its outcome.
#pragma once

#include "support/errors/error.h"
#include "support/errors/optional_error.h"
#include "support/files/messages.h"

namespace vxjava {

// Empties the error when the system's code is 0, else fills it. Answers whether the code is 0.
template <typename... Inserts>
bool bRendCompte(CErreurFacultative erreur, int nCodeSysteme, CTStringView sChemin, const CMessage& message,
                 const Inserts&... inserts) {
    if (erreur && nCodeSysteme == 0) erreur->Reinitialise();
    if (erreur && nCodeSysteme != 0) {
        erreur->FixeErreur(message, inserts...);
        erreur->FixeErreurSysteme(nCodeSysteme);
        erreur->AjouteInfo(ETypeInfoErreur::EIT_SRCFILE, sChemin);
    }
    return nCodeSysteme == 0;
}

}  // namespace vxjava

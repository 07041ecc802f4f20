// The key store as the key tool and the signer open it.
//
// The run decided once where the store is (support/files/places.h): below the project, names that the root reaches;
// outside, what was opened when it was admitted, and a store that only its path reaches is opened as one admitted is,
// when it is copied. The tools never get the store's path, which a link put in its place
// after the decision would lead elsewhere. They open a copy, made through the decided place into a folder where only
// this user writes (the run's private folder, else one made for the copy alone), and deleted with this object. A store
// that the key tool makes is made there too, and then moved into the decided place, where nothing may stand yet.
#pragma once

#include "support/errors/optional_error.h"
#include "support/files/project_root.h"
#include "support/text/string.h"

namespace vxjava {

class CSignature;

class CFichierClesOutil {
public:
    // The store that the signature's settings name, at the place that the run decided for it.
    explicit CFichierClesOutil(const CSignature& signature);
    ~CFichierClesOutil();
    CFichierClesOutil(const CFichierClesOutil&) = delete;
    CFichierClesOutil& operator=(const CFichierClesOutil&) = delete;

    // Copies the store that stands at its place. False, with the reason, when none stands there or it cannot be read.
    bool bCopie(CErreurFacultative erreur = {});
    // Leaves the name where the tools open the store free for the key tool to make a new one there.
    bool bPrepareNouveau(CErreurFacultative erreur = {});
    // Moves the store that the key tool made into its place, readable by its owner alone. True also when the tool made
    // none, as the user's own command may put it elsewhere.
    bool bMetEnPlace(CErreurFacultative erreur = {});

    // Where the tools open the store: the copy, or the new store.
    const CTString& sFichier() const { return m_sFichier; }
    // The store's own path, which messages show.
    const CTString& sOriginal() const { return m_sOriginal; }

private:
    bool bPrepareDossier(CErreurFacultative erreur);
    stLieu Lieu() const;

    const CSignature& m_Signature;
    const CTString m_sOriginal;
    CTString m_sFichier;
    CTString m_sDossierPropre;  // made for the copy alone, outside a run
};

}  // namespace vxjava

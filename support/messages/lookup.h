// Messages by number, for those that belong to the host or that the host asks for. A number is looked up in the
// bound module, then in the host's resources when it has its own, then in the module's catalogue.
#pragma once

#include "platform/module.h"
#include "support/messages/message.h"

namespace vxjava {

// How one module asks another for a text, through its export "CommandeComposante".
enum class ECommandeComposante : int { ChargeMessage = 3, ChargeMessageLie = 4 };

struct DemandeMessageComposante {
    uint32_t nTaille = sizeof(DemandeMessageComposante);
    uint32_t nId = 0;
    char16_t* pTampon = nullptr;
    int nLongueurTampon = 0;
    int nResultat = 0;  // characters copied, the final zero aside
};

using FonctionCommandeComposante = int(int nCommande, DemandeMessageComposante* pDemande);

// Answers a request with a text, cut to fit its buffer; gives the number of characters copied.
int nRepondMessage(DemandeMessageComposante& demande, CTStringView sTexte);

// Chooses the host's resources (null when it has none of its own) and forgets any bound module.
void InitModuleRessource(const IModule* pRessourcesHote);

// Null unbinds. A module without the export counts as none.
void LieCommandeComposante(const IModule* pModule);
FonctionCommandeComposante* pCommandeComposanteLiee();

// Binds a module for the length of a scope.
class CLiaisonMessages {
public:
    explicit CLiaisonMessages(const IModule* pModule) { LieCommandeComposante(pModule); }
    ~CLiaisonMessages() { LieCommandeComposante(nullptr); }
    CLiaisonMessages(const CLiaisonMessages&) = delete;
    CLiaisonMessages& operator=(const CLiaisonMessages&) = delete;
};

std::optional<CTString> ChargeMessage(uint32_t nId);

// The same without the bound module.
std::optional<CTString> ChargeChaineModule(uint32_t nId);

// Empty when no source has the message.
CTString sFormateMessageV(uint32_t nId, CInsertionsMessage insertions);

template <class... Arguments>
CTString sFormateMessage(uint32_t nId, const Arguments&... arguments) {
    return sFormateMessageV(nId, InsertionsMessage(arguments...));
}

}  // namespace vxjava

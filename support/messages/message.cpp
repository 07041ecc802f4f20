#include "support/messages/message.h"

#include <algorithm>
#include <utility>

#include "support/messages/variants.h"
#include "support/text/conversions.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// Messages chain themselves as the library loads, which needs no allocation and no order of initialisation.
constinit const CMessage* g_pDernierMessage = nullptr;

struct stMarque {
    size_t nNumero = 0;  // from 1
    size_t nLongueur = 1;
};

// Reads "%N" or "%N!format!" at the front of the text. The insert's own type decides how it is written.
stMarque LitMarque(CTStringView sTexte) {
    constexpr size_t kChiffresMax = 2;
    stMarque marque;
    for (const char16_t c : sTexte.substr(1, kChiffresMax)) {
        if (!bEstChiffre(c)) break;
        marque.nNumero = marque.nNumero * 10 + (c - u'0');
        ++marque.nLongueur;
    }
    const CTStringView sSuite = sTexte.substr(marque.nLongueur);
    for (const CTStringView sFormat : {u"!s!", u"!d!", u"!u!", u"!c!"}) {
        if (sSuite.starts_with(sFormat)) marque.nLongueur += sFormat.size();
    }
    return marque;
}

}  // namespace

CInsertionMessage::CInsertionMessage(char16_t c) {
    FixePropre(sEchappeControles(CTStringView(&c, 1)));
}

void CInsertionMessage::FixePropre(CTStringView sTexte) {
    m_nPropre = sTexte.copy(m_tabPropre.data(), kLongueurPropre);
}

CTString sFormateModeleV(CTStringView sModele, CInsertionsMessage insertions) {
    CTString sTexte;
    sTexte.reserve(sModele.size());
    while (!sModele.empty()) {
        // What holds no mark and no line end goes in as it stands, at once.
        const auto bSpecial = [](char16_t c) { return c == u'%' || c == u'\r' || c == u'\n'; };
        const size_t nSimples = std::find_if(sModele.begin(), sModele.end(), bSpecial) - sModele.begin();
        sTexte.append(sModele.substr(0, nSimples));
        sModele.remove_prefix(nSimples);
        if (sModele.empty()) break;

        CTStringView sSortie = sModele.substr(0, 1);
        size_t nLus = 1;
        if (sModele.starts_with(u"%%")) {
            nLus = 2;
        } else if (sModele.starts_with(kFinLigne) || sModele.starts_with(u'\n')) {
            sSortie = kFinLigne;
            nLus = sModele.find(u'\n') + 1;
        } else if (sModele.starts_with(u'%')) {
            const stMarque marque = LitMarque(sModele);
            if (marque.nNumero >= 1 && marque.nNumero <= insertions.size()) {
                sSortie = insertions[marque.nNumero - 1].sTexte();
                nLus = marque.nLongueur;
            }
        }
        sTexte += sSortie;
        sModele.remove_prefix(nLus);
    }
    return sTexte;
}

CMessage::CMessage(uint32_t nId, CTStringView sTexte) noexcept
    : m_nId(nId), m_sTexte(sTexte), m_pPrecedent(std::exchange(g_pDernierMessage, this)) {}

std::optional<CTStringView> CMessage::Variante(size_t nVariante) const {
    return ExtraitVariante(m_sTexte, nVariante);
}

const CMessage* CMessage::pCherche(uint32_t nId) {
    if (nId == kSansNumero) return nullptr;
    const CMessage* pMessage = g_pDernierMessage;
    while (pMessage && pMessage->m_nId != nId) pMessage = pMessage->m_pPrecedent;
    return pMessage;
}

std::vector<const CMessage*> CMessage::Catalogue() {
    std::vector<const CMessage*> tabMessages;
    for (const CMessage* p = g_pDernierMessage; p; p = p->m_pPrecedent) tabMessages.push_back(p);
    return tabMessages;
}

}  // namespace vxjava

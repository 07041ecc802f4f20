// The message catalogue. Each folder names its own texts in a messages.h:
//
//     inline const CMessage kEchecCreation{25245, u"Echec de la création de %1!s! <%2!s!>."};
//     ... msg::kEchecCreation(CTexteDuModule(sGenre), CValeurAffichee::Chemin(sNom, sProjet)) ...
//
// Declaring a message is all it takes for it to be found by its number. What fills its inserts is typed (insert.h):
// a value from outside reaches a message only as a CValeurAffichee.
#pragma once

#include "support/messages/insert.h"

namespace vxjava {

// Fills the inserts "%1", "%1!s!", "%2!d!", "%1!u!" and "%2!c!", makes "%%" one "%" and a lone LF a CR LF.
// An insert is never scanned again, and a mark without an insert stays as it is. Each insert goes in as its type made
// it: escaping and cutting a value is the business of CValeurAffichee alone.
CTString sFormateModeleV(CTStringView sModele, CInsertionsMessage insertions);

template <class... Arguments>
CTString sFormateModele(CTStringView sModele, const Arguments&... arguments) {
    return sFormateModeleV(sModele, InsertionsMessage(arguments...));
}

// A text of the module. Must have static storage duration.
class CMessage {
public:
    // The number of a text that only the module itself ever asks for.
    static constexpr uint32_t kSansNumero = 0;

    CMessage(uint32_t nId, CTStringView sTexte) noexcept;
    CMessage(const CMessage&) = delete;
    CMessage& operator=(const CMessage&) = delete;

    uint32_t nId() const { return m_nId; }

    // As declared, inserts and line feeds untouched.
    CTStringView sTexte() const { return m_sTexte; }

    template <class... Arguments>
    CTString operator()(const Arguments&... arguments) const {
        return sFormateModele(m_sTexte, arguments...);
    }

    // A text may hold several variants, numbered from 0 and separated by a line that holds only "§".
    std::optional<CTStringView> Variante(size_t nVariante) const;

    static const CMessage* pCherche(uint32_t nId);
    static std::vector<const CMessage*> Catalogue();

private:
    uint32_t m_nId;
    CTStringView m_sTexte;
    const CMessage* m_pPrecedent;
};

}  // namespace vxjava

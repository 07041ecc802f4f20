// Settings that name a program, give a tool its options or name a place outside the project folder are used only when
// this user wrote or confirmed them: a project received from someone else could otherwise run a program, or write or
// pack files outside its folder. Such values are "restricted". What this user trusts is kept as the digest of the
// restricted values of a record, one a line, in a file of the user's own folder that no project reaches, so that a
// change to any other value of the record asks for no new confirmation.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

// The restricted values of one record, named, in the order in which its reader meets them. Two records whose
// restricted values are the same, in the same fields, have the same digest; a record of another kind never has.
class CValeursRestreintes {
public:
    explicit CValeursRestreintes(CTStringView sSorte) : m_sSorte(sSorte) {}

    void Ajoute(CTStringView sNom, CTStringView sValeur) { m_tabValeurs.emplace_back(sNom, sValeur); }
    const std::vector<std::pair<CTString, CTString>>& Valeurs() const { return m_tabValeurs; }

    // 64 hexadecimal digits.
    std::string sEmpreinte() const;

private:
    CTString m_sSorte;
    std::vector<std::pair<CTString, CTString>> m_tabValeurs;
};

// "VXJava/Confirmations.txt" in the user's profile folder.
CTString sFichierConfirmations(CTStringView sRepertoireProfil);

enum class EConfiance { Confirme, NonConfirme, Illisible };

// A missing file confirms nothing. One that exists but cannot be read (a folder, no right to read it) answers
// Illisible, with why in the error, so that a warning can say so instead of "not confirmed".
EConfiance eLitConfiance(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});

// Adds it, in a folder that only the user can enter; a digest already there is not added twice.
bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});

}  // namespace vxjava

// Settings that name a program, give a tool its options or name a place outside the project folder are used only when
// this user wrote or confirmed them: a project received from someone else could otherwise run a program, or write or
// pack files outside its folder. Such values are "restricted". What this user trusts is kept as the digest of the
// restricted values of a record, one a line, in a file of the user's own folder that no project reaches, so that a
// change to any other value of the record asks for no new confirmation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

// The restricted values of one record, in the order in which its reader meets them. Two records whose restricted
// values are the same, in the same fields, have the same digest; a record of another kind never has.
//
// A value is digested under a key that names its field for good, whatever words show it, and by what it means: a path
// by its real place (support/files/places.h), so that a relative folder confirmed in one project confirms nothing in
// another. The first version of the digest took each value's label and text as shown; what it confirmed still reads
// where that digest can mean nothing else, that is unless one of the paths that the record may not use was relative.
class CValeursRestreintes {
public:
    explicit CValeursRestreintes(CTStringView sSorte) : m_sSorte(sSorte) {}

    void Ajoute(CTStringView sCle, CTStringView sValeur) { m_tabValeurs.emplace_back(sCle, sValeur); }
    // The same value as the first version saw it.
    void AjouteVersion1(CTStringView sNom, CTStringView sAffichee, bool bAmbigue) {
        m_tabVersion1.emplace_back(sNom, sAffichee);
        m_bVersion1Ambigue |= bAmbigue;
    }

    // "2:" and 64 hexadecimal digits.
    std::string sEmpreinte() const;
    // 64 hexadecimal digits; nothing when that digest could mean another place.
    std::optional<std::string> EmpreinteVersion1() const;

private:
    CTString m_sSorte;
    std::vector<std::pair<CTString, CTString>> m_tabValeurs;
    std::vector<std::pair<CTString, CTString>> m_tabVersion1;
    bool m_bVersion1Ambigue = false;
};

// "VXJava/Confirmations.txt" in the user's profile folder.
CTString sFichierConfirmations(CTStringView sRepertoireProfil);

enum class EConfiance { Confirme, NonConfirme, Illisible };

// A missing file confirms nothing. One that exists but cannot be read (a folder, no right to read it) answers
// Illisible, with why in the error, so that a warning can say so instead of "not confirmed".
EConfiance eLitConfiance(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});
// By either version of the values' digest.
EConfiance eLitConfiance(CTStringView sRepertoireProfil, const CValeursRestreintes& valeurs,
                         CErreurFacultative erreur = {});

// Adds it, in a folder that only the user can enter; a digest already there is not added twice. The file changes
// under a lock, so that of confirmations made at once none is lost; what it held stays, older digests included.
bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});

}  // namespace vxjava

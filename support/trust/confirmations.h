// What this user confirmed of the values that a project names and that could run a program or reach outside its
// folder (support/trust/policy.h): digests, one a line, in a file of the user's own folder that no project reaches.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/errors/optional_error.h"
#include "support/text/string.h"

namespace vxjava {

// The restricted values of one record, as the versions before confirmations were for one project digested them:
// every value of the record together, under its key and by what it meant, and in the first version by its label and
// text as shown. Only CPolitique reads them now, to tell which older lines still confirm something.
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

// "2:" and the digest of the texts, each preceded by its length, so that no two lists of texts give the same bytes.
std::string sEmpreinteDeTextes(std::initializer_list<CTStringView> tabTextes);

// "VXJava/Confirmations.txt" in the user's profile folder.
CTString sFichierConfirmations(CTStringView sRepertoireProfil);

// The digests that the file holds, of any version. A missing file holds none; one that exists but cannot be read (a
// folder, no right to read it) fails, with why in the error, so that a warning can say so instead of "not confirmed".
bool bLitEmpreintes(CTStringView sRepertoireProfil, std::set<std::string>& empreintes, CErreurFacultative erreur = {});

enum class EConfiance { Confirme, NonConfirme, Illisible };
EConfiance eLitConfiance(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});

// Adds it, in a folder that only the user can enter; a digest already there is not added twice. The file changes
// under a lock, so that of confirmations made at once none is lost; every line that it held stays as it was, those
// of other versions and comments included.
bool bConfirme(CTStringView sRepertoireProfil, std::string_view sEmpreinte, CErreurFacultative erreur = {});

}  // namespace vxjava

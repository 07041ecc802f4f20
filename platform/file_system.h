// The file system, by native paths. Operations answer 0, or the system's error code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vxjava {

// The one way from a path of the module to a path of the system: UTF-8, with "/" for "\".
// A path that holds a zero character designates nothing.
std::string sCheminNatif(std::u16string_view sChemin);

inline constexpr unsigned kDroitEcriture = 0200;  // the owner's
inline constexpr unsigned kDroitsProprietaire = 0700;

struct stEtatFichier {
    bool bOrdinaire = false;
    bool bRepertoire = false;
    bool bLien = false;
    bool bAMoi = false;
    unsigned nDroits = 0;
    std::uint64_t nTaille = 0;
    std::int64_t nDateModification = 0;  // nanoseconds since 1970
    std::pair<std::uint64_t, std::uint64_t> identite;

    bool bLectureSeule() const { return (nDroits & kDroitEcriture) == 0; }
};

namespace systeme {

int nLitEtat(const std::string& sChemin, stEtatFichier& etat);
int nLitEtatSansSuivre(const std::string& sChemin, stEtatFichier& etat);  // of a link itself
bool bEstExecutable(const std::string& sChemin);
int nFixeDroits(const std::string& sChemin, unsigned nDroits);
int nFixeDateModification(const std::string& sChemin, std::int64_t nDate);
int nResoutLiens(const std::string& sChemin, std::string& sReel);

int nListeNoms(const std::string& sDossier, std::vector<std::string>& tabNoms);  // not "." and ".."
// What a folder's entry says of its file, where the file system says it and the entry is no link: that spares a look
// at the file.
enum class ESorteEntree : std::uint8_t { Inconnue, Repertoire, Autre };
struct stEntreeBrute {
    std::string sNom;
    ESorteEntree eSorte = ESorteEntree::Inconnue;
};
int nListeEntrees(const std::string& sDossier, std::vector<stEntreeBrute>& tabEntrees);  // not "." and ".."
int nCreeDossier(const std::string& sChemin, bool bPrive);
// Completes the path into that of a new, private folder.
int nCreeDossierUnique(std::string& sChemin);
int nSupprimeDossier(const std::string& sChemin);
int nSupprimeFichier(const std::string& sChemin);
int nRenomme(const std::string& sDestination, const std::string& sSource);  // replaces, in one step
// In one step, where nothing stands yet: EEXIST when anything does, a link included. Of two processes that move a file
// to the same new name, one wins and the other keeps its own.
int nRenommeSansRemplacer(const std::string& sDestination, const std::string& sSource);

int nLitDossierCourant(std::string& sChemin);
std::string sDossierTemporaire();

}  // namespace systeme
}  // namespace vxjava

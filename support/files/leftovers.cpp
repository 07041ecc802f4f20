// What writers and makers of folders set apart leave when their process is killed, and how it is told from what a
// live one holds. Everything is done from the folder held open, one name at a time, never through a link.
#include <algorithm>
#include <chrono>

#include "support/files/file_operations.h"
#include "support/files/work_names.h"
#include "support/text/conversions.h"

namespace vxjava {

namespace noms {

// Clears a folder of provisional files and set-apart folders whose maker is gone. Both sweeps open
// the folder, copy its names, then keep those that fit the expected pattern, are at least a second
// old and whose lock, where there is one, can be taken. The entry's identity is compared before
// and after, and whatever fails a step is passed over without a report.
std::string sNomProvisoire(int nNumero) {
    return std::string(kDebutProvisoire).append(std::to_string(nNumero)).append(kFinProvisoire);
}

// Recognizes what sNomProvisoire() writes: 12 between the two fixed parts passes, while -1, 1a or
// no number at all does not.
bool bEstNomProvisoire(std::string_view sNom) {
    if (!sNom.starts_with(kDebutProvisoire) || !sNom.ends_with(kFinProvisoire)) return false;
    const std::string_view sNumero =
        sNom.substr(kDebutProvisoire.size(), sNom.size() - kDebutProvisoire.size() - kFinProvisoire.size());
    return !sNumero.empty() && std::ranges::all_of(sNumero, [](char c) { return c >= '0' && c <= '9'; });
}

// Leaves a maker the time to take its lock after creating the entry. A change 0.4 s ago gives
// 400,000,000, below the limit; a date in the future gives a negative age and is spared too.
bool bAssezAncienPourEtreAbandonne(const stEtatFichier& etat) {
    constexpr std::int64_t kAgeMinimalNs = 1'000'000'000;
    const std::int64_t nMaintenant =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return nMaintenant - etat.nDateModification >= kAgeMinimalNs;
}

}  // namespace noms

namespace {

// The list is complete before the first removal, so the sweeps do not delete while enumerating. A
// folder that cannot be listed gives no names, and nothing is removed.
std::vector<std::string> Noms(const CDossierSysteme& dossier) {
    std::vector<systeme::stEntreeBrute> tabEntrees;
    std::vector<std::string> tabNoms;
    if (dossier.nListeEntrees(tabEntrees) != 0) return tabNoms;
    for (systeme::stEntreeBrute& entree : tabEntrees) tabNoms.push_back(std::move(entree.sNom));
    return tabNoms;
}

}  // namespace

void SupprimeProvisoiresAbandonnes(const stLieu& lieu) {
    CDossierSysteme dossier;
    if (nOuvreDossier(lieu, false, dossier) != 0) return;
    for (const std::string& sNom : Noms(dossier)) {
        if (!noms::bEstNomProvisoire(sNom)) continue;
        stEtatFichier avant, apres;
        CFichierSysteme fichier;
        // The kind is tested before the opening, which could block on a pipe. Reading the state
        // again under the lock reveals a name that has passed to another file meanwhile.
        if (dossier.nLitEtat(sNom, avant) != 0 || !avant.bOrdinaire || !noms::bAssezAncienPourEtreAbandonne(avant) ||
            fichier.nOuvreDans(dossier, sNom, EAcces::LectureEcriture, EDisposition::OuvreExistant) != 0 ||
            fichier.nVerrouille(EVerrou::Exclusif, 0, 0, false) != 0 || dossier.nLitEtat(sNom, apres) != 0 ||
            apres.identite != avant.identite) {
            continue;
        }
        // The lock is still held here, as fichier lives until the end of the turn.
        dossier.nSupprimeFichier(sNom);
    }
}

void SupprimeRepertoiresAbandonnes(const stLieu& lieu, CTStringView sPrefixe) {
    const std::string sDebut = sVersUtf8(sPrefixe);
    CDossierSysteme parent;
    if (nOuvreDossier(lieu, false, parent) != 0) return;
    for (const std::string& sNom : Noms(parent)) {
        // The length must be exactly the prefix plus the unique suffix, so a longer name that
        // merely begins alike is left.
        if (!sNom.starts_with(sDebut) || sNom.size() != sDebut.size() + noms::kLongueurSuffixeUnique) continue;
        stEtatFichier avant, apres;
        if (parent.nLitEtat(sNom, avant) != 0 || !avant.bRepertoire || avant.bLien || !avant.bAMoi ||
            !noms::bAssezAncienPourEtreAbandonne(avant)) {
            continue;
        }
        CDossierSysteme dossier;
        if (parent.nOuvreSousDossier(sNom, false, dossier) != 0) continue;
        // A maker killed before it took the lock left none.
        CFichierSysteme verrou;
        const int nOuverture = verrou.nOuvreDans(dossier, std::string(noms::kNomVerrouAPart), EAcces::Ecriture,
                                                 EDisposition::OuvreExistant);
        // A missing lock file lets the age alone decide; any other opening failure, or a lock that
        // is refused, spares the folder.
        if ((nOuverture != 0 && nOuverture != ENOENT) ||
            (nOuverture == 0 && verrou.nVerrouille(EVerrou::Exclusif, 0, 0, false) != 0) ||
            parent.nLitEtat(sNom, apres) != 0 || apres.identite != avant.identite) {
            continue;
        }
        bSupprimeArbreDans(parent, sNom);
    }
}

}  // namespace vxjava

#include "export/run/project_lock.h"

#include <charconv>

#include "export/messages.h"
#include "export/run/errors.h"
#include "platform/process_groups.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/trust/digest.h"

namespace vxjava {
namespace {

constexpr CTStringView kDossierGroupes = u"VXJava/Groups";
// Only this much of a list is read.
constexpr std::size_t kTailleMaxListe = 1 << 20;

// "<boot id>\n" then "<pid> <start>\n" for each group. The list outlives the start of the machine that it was made
// in; the boot id keeps it from naming a process of another.
std::vector<stGroupeProcessus> GroupesListes(std::string_view sTexte, std::string_view sDemarrage) {
    std::vector<stGroupeProcessus> tabGroupes;
    const std::size_t nFinEntete = sTexte.find('\n');
    if (sDemarrage.empty() || nFinEntete == std::string_view::npos || sTexte.substr(0, nFinEntete) != sDemarrage) {
        return tabGroupes;
    }
    for (std::size_t nDebut = nFinEntete + 1; nDebut < sTexte.size();) {
        const std::size_t nFin = std::min(sTexte.find('\n', nDebut), sTexte.size());
        const std::string_view sLigne = sTexte.substr(nDebut, nFin - nDebut);
        nDebut = nFin + 1;
        stGroupeProcessus groupe;
        const std::size_t nEspace = sLigne.find(' ');
        if (nEspace == std::string_view::npos) continue;
        const auto [pFinPid, erreurPid] = std::from_chars(sLigne.data(), sLigne.data() + nEspace, groupe.nGroupe);
        const auto [pFinDebut, erreurDebut] =
            std::from_chars(sLigne.data() + nEspace + 1, sLigne.data() + sLigne.size(), groupe.nDebut);
        if (erreurPid == std::errc() && erreurDebut == std::errc() && pFinPid == sLigne.data() + nEspace &&
            pFinDebut == sLigne.data() + sLigne.size() && groupe.nGroupe > 1) {
            tabGroupes.push_back(groupe);
        }
    }
    return tabGroupes;
}

}  // namespace

void SupprimeListesPerimees(CTStringView sRepertoireProfil) {
    if (sRepertoireProfil.empty()) return;
    const std::string sDemarrage = sIdentifiantDemarrage();
    for (const stEntreeDossier& entree :
         ListeDossier(stLieu::HorsProjet(sJointChemin(sRepertoireProfil, kDossierGroupes)))) {
        if (entree.bRepertoire || entree.bLien) continue;
        CDiskFile liste;
        std::string sTexte;
        if (!liste.bOuvre(stLieu::HorsProjet(entree.sChemin), EAcces::LectureEcriture, EDisposition::OuvreExistant) ||
            !liste.bBloquePlage(0, 1) || !liste.bLitAuPlus(sTexte, kTailleMaxListe)) {
            continue;
        }
        const auto tabGroupes = GroupesListes(sTexte, sDemarrage);
        const bool bVivant = std::ranges::any_of(tabGroupes, [](const stGroupeProcessus& groupe) {
            return nDebutProcessus(groupe.nGroupe) == groupe.nDebut;
        });
        if (!bVivant) bSupprimeFichier(stLieu::HorsProjet(entree.sChemin));
    }
}

CTString sFichierGroupes(CTStringView sRepertoireProfil, CTStringView sVerrouReel) {
    return sJointChemin(sJointChemin(sRepertoireProfil, kDossierGroupes),
                        sDepuisUtf8(sSha256Hex(sVersUtf8(sVerrouReel))));
}

bool CVerrouProjet::bPrend(const stLieu& fichier, CTStringView sRepertoireProfil, CErreursExport& erreurs) {
    const CTStringView sFichier = fichier.sChemin;
    if (m_Fichier.bEstOuvert() && m_Fichier.sNomComplet() == sCheminComplet(sFichier)) return true;
    Libere();
    if (!m_Fichier.bOuvre(fichier, EAcces::LectureEcriture, EDisposition::OuvreToujours)) {
        CXError erreur = m_Fichier.erreur();
        erreur.InsereMessage(msg::kVerrouInaccessible, CValeurAffichee::Texte(sCheminComplet(sFichier)));
        erreurs.AjouteErreur(erreur);
        return false;
    }
    if (!m_Fichier.bBloquePlage(0, 1) || !bPrendListe(sRepertoireProfil)) {
        m_Groupes.Ferme();
        m_Fichier.Ferme();
        return erreurs.bEchec(msg::kProjetEnCoursDeGeneration, CValeurAffichee::Texte(sFichier));
    }
    TermineRestes();
    m_pTemoinPrecedent = pRemplaceTemoinLancements(this);
    return true;
}

// The list is held as the lock is: a lock file deleted and made again while a run holds the first one leads to the
// same list, which that run still holds, and whose tools are alive. Best effort otherwise: a list that cannot be made
// only leaves what the run's tools leave, and the work folders of the next run are out of their reach anyway.
bool CVerrouProjet::bPrendListe(CTStringView sRepertoireProfil) {
    if (sRepertoireProfil.empty()) return true;
    const CTString sListe =
        sFichierGroupes(sRepertoireProfil, m_Fichier.CheminReel().value_or(m_Fichier.sNomComplet()));
    // Opened with no link in its place; one with other names could be anybody's file, and is never written.
    const auto bAUnSeulNom = [&] {
        const auto etat = m_Groupes.Etat();
        return etat && etat->bOrdinaire && etat->nLiens == 1;
    };
    if (!bCreeRepertoirePrive(sRepertoireProfil, kDossierGroupes) ||
        !m_Groupes.bOuvre(stLieu::HorsProjet(sListe), EAcces::LectureEcriture, EDisposition::OuvreToujours) ||
        !bAUnSeulNom()) {
        m_Groupes.Ferme();
        return true;
    }
    return m_Groupes.bBloquePlage(0, 1);
}

// What cannot be read or ended is left. Whatever the lock file holds is never read: an older version listed the
// groups there.
void CVerrouProjet::TermineRestes() {
    if (!m_Groupes.bEstOuvert()) return;
    const std::string sDemarrage = sIdentifiantDemarrage();
    std::string sTexte;
    if (m_Groupes.bPositionne(0)) m_Groupes.bLitAuPlus(sTexte, kTailleMaxListe);
    nTermineGroupes(GroupesListes(sTexte, sDemarrage));
    if (m_Groupes.bFixeTaille(0)) m_Groupes.bEcrit(sDemarrage + '\n');
}

void CVerrouProjet::ProcessusLance(int nPid) {
    const std::optional<std::uint64_t> nDebut = nDebutProcessus(nPid);
    if (!nDebut || !m_Groupes.bEstOuvert() || !m_Groupes.bPositionne(0, IXStream::EOrigine::Fin)) return;
    m_Groupes.bEcrit(std::to_string(nPid) + ' ' + std::to_string(*nDebut) + '\n');
}

void CVerrouProjet::Libere() {
    if (!m_Fichier.bEstOuvert()) return;
    // Another lock may have been taken since, and let go in another order.
    ITemoinLancements* pActuel = pRemplaceTemoinLancements(m_pTemoinPrecedent);
    if (pActuel != this) pRemplaceTemoinLancements(pActuel);
    m_pTemoinPrecedent = nullptr;
    m_Groupes.Ferme();
    m_Fichier.Ferme();
}

}  // namespace vxjava

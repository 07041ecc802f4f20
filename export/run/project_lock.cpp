#include "export/run/project_lock.h"

#include <charconv>

#include "export/messages.h"
#include "export/run/errors.h"
#include "platform/process_groups.h"
#include "support/files/path.h"

namespace vxjava {
namespace {

// The file comes with the project, and may be anything: only this much of it is read.
constexpr std::size_t kTailleMaxListe = 1 << 20;

// "<boot id>\n" then "<pid> <start>\n" for each group. The boot id keeps another machine's start, or a record that came
// with the project, from naming a process of this one.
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

bool CVerrouProjet::bPrend(CTStringView sFichier, CErreursExport& erreurs) {
    if (m_Fichier.bEstOuvert() && m_Fichier.sNomComplet() == sCheminComplet(sFichier)) return true;
    Libere();
    if (!m_Fichier.bOuvre(sFichier, EAcces::LectureEcriture, EDisposition::OuvreToujours)) {
        CXError erreur = m_Fichier.erreur();
        erreur.InsereMessage(msg::kVerrouInaccessible, sCheminComplet(sFichier));
        erreurs.AjouteErreur(erreur);
        return false;
    }
    if (!m_Fichier.bBloquePlage(0, 1)) {
        m_Fichier.Ferme();
        return erreurs.bEchec(msg::kProjetEnCoursDeGeneration, sFichier);
    }
    TermineRestes();
    m_pTemoinPrecedent = pRemplaceTemoinLancements(this);
    return true;
}

// Best effort: what cannot be read or ended is left, and the work folders of the new run are out of its reach anyway.
void CVerrouProjet::TermineRestes() {
    const std::string sDemarrage = sIdentifiantDemarrage();
    std::string sTexte;
    if (m_Fichier.bPositionne(0)) m_Fichier.bLitAuPlus(sTexte, kTailleMaxListe);
    nTermineGroupes(GroupesListes(sTexte, sDemarrage));
    if (m_Fichier.bFixeTaille(0)) m_Fichier.bEcrit(sDemarrage + '\n');
}

void CVerrouProjet::ProcessusLance(int nPid) {
    const std::optional<std::uint64_t> nDebut = nDebutProcessus(nPid);
    if (!nDebut || !m_Fichier.bPositionne(0, IXStream::EOrigine::Fin)) return;
    m_Fichier.bEcrit(std::to_string(nPid) + ' ' + std::to_string(*nDebut) + '\n');
}

void CVerrouProjet::Libere() {
    if (auto Fin = std::exchange(m_Fin, {})) Fin();
    if (!m_Fichier.bEstOuvert()) return;
    // Another lock may have been taken since, and let go in another order.
    ITemoinLancements* pActuel = pRemplaceTemoinLancements(m_pTemoinPrecedent);
    if (pActuel != this) pRemplaceTemoinLancements(pActuel);
    m_pTemoinPrecedent = nullptr;
    m_Fichier.Ferme();
}

}  // namespace vxjava

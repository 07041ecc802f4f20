#include "support/process/process.h"

#include <cerrno>

#include "platform/child_process.h"
#include "platform/file_system.h"
#include "support/errors/error.h"

namespace vxjava {
namespace {

using namespace std::chrono_literals;

stLancement VersLancement(const CCommande& commande) {
    stLancement lancement{.tabArguments = {sCheminNatif(commande.sProgramme)},
                          .sDossier = sCheminNatif(commande.sDossier),
                          .bDetache = commande.bDetachee};
    for (const CTString& sArgument : commande.tabArguments) lancement.tabArguments.push_back(sVersUtf8(sArgument));
    for (const stVariableEnvironnement& variable : commande.tabEnvironnement) {
        lancement.tabEnvironnement.emplace_back(sVersUtf8(variable.sNom), sVersUtf8(variable.sValeur));
    }
    return lancement;
}

ITemoinLancements* g_pTemoin = nullptr;

class CLanceProcessus final : public IProcessus {
public:
    int nLance(const CCommande& commande) {
        // The system would silently cut the text there.
        if (commande.sDossier.find(u'\0') != kIntrouvable || commande.sLigne().find(u'\0') != kIntrouvable)
            return EINVAL;
        stLancement lancement = VersLancement(commande);
        if (ITemoinLancements* pTemoin = g_pTemoin; pTemoin && !commande.bDetachee) {
            lancement.Annonce = [pTemoin](int nPid) { pTemoin->ProcessusLance(nPid); };
        }
        return m_enfant.nLance(lancement);
    }

    bool bLitMorceau(std::string& sSortie, std::chrono::milliseconds delai) override {
        return m_enfant.bLit(sSortie, delai);
    }
    bool bEcrit(std::string_view sOctets) override { return m_enfant.bEcrit(sOctets); }
    void FermeEntree() override { m_enfant.FermeEntree(); }
    std::optional<int> CodeSortie() override { return m_enfant.CodeSortie(); }
    void Termine() override { m_enfant.Termine(); }
    bool bSortieCoupee() const override { return m_enfant.bSortieCoupee(); }

private:
    CProcessusSysteme m_enfant;
};

class CLanceurSysteme final : public ILanceurProcessus {
public:
    std::unique_ptr<IProcessus> pLance(const CCommande& commande, CErreurFacultative erreur) override {
        auto pProcessus = std::make_unique<CLanceProcessus>();
        const int nCode = pProcessus->nLance(commande);
        if (nCode == 0) return pProcessus;
        if (erreur) {
            erreur->FixeNiveau(ENiveauErreur::EL_FATAL);
            erreur->FixeErreurSysteme(nCode);
        }
        return nullptr;
    }
};

ILanceurProcessus* g_pRemplacant = nullptr;

}  // namespace

int IProcessus::nAttend(std::string& sSortie) {
    constexpr auto kPause = 50ms;
    FermeEntree();
    while (!bEstTermine()) bLitMorceau(sSortie, kPause);
    // One read empties the pipe of what the child left there; anything later is someone else's.
    bLitMorceau(sSortie, 0ms);
    return *CodeSortie();
}

ITemoinLancements* pRemplaceTemoinLancements(ITemoinLancements* pTemoin) {
    return std::exchange(g_pTemoin, pTemoin);
}

ILanceurProcessus& LanceurProcessus() {
    static CLanceurSysteme lanceurSysteme;
    return g_pRemplacant ? *g_pRemplacant : lanceurSysteme;
}

ILanceurProcessus* pRemplaceLanceurProcessus(ILanceurProcessus* pLanceur) {
    return std::exchange(g_pRemplacant, pLanceur);
}

}  // namespace vxjava

#include "host/robot/commands.h"

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// No dump is ever completed, so the first number is never used up.
constexpr int kNumeroDump = 0;

bool bEchec(ICommandePilote& commande, CTStringView sErreur) {
    commande.FixeErreur(sErreur);
    return false;
}

bool bInactive(ICommandePilote& commande) {
    return bEchec(commande, u"Commande inactive");
}

bool bSansParametre(ICommandePilote& commande) {
    return commande.nGetNbParametres() == 0 || bEchec(commande, u"Pas de paramètre");
}

bool bInactiveSansParametre(ICommandePilote& commande) {
    return bSansParametre(commande) && bInactive(commande);
}

bool bDump(ICommandePilote& commande) {
    if (commande.nGetNbParametres() != 1) return bEchec(commande, u"1 paramètre : nom du dump à générer");
    const std::optional<CTString> sNom = commande.ParametreTexte(0);
    if (!sNom) return bEchec(commande, u"Param 1 : nom du dump");

    const CTString sFichier = Formate(u"{0} - {1}", *sNom, kNumeroDump).substr(0, kLongueurMaxChemin - 1);
    if (!bEcritFichier(stLieu::HorsProjet(sFichier), {}))
        return bEchec(commande, u"Param 1 : nom du fichier incorrect");
    return bInactive(commande);
}

constexpr stCommandePilote kCommandesCommunes[] = {
    {u"Commun_DumpNombreInstance", bInactive},      {u"Commun_AllocDump", bDump},
    {u"Commun_AllocDumpSansMarque", bDump},         {u"Commun_AllocMarque", bInactiveSansParametre},
    {u"Commun_AllocTotal", bInactiveSansParametre}, {u"Commun_AllocTotalTous", bSansParametre},
};

}  // namespace

std::span<const stCommandePilote> CommandesCommunes() {
    return kCommandesCommunes;
}

}  // namespace vxjava

#include "ui/android/wizard/files_page.h"

#include <algorithm>

#include "android/exporter.h"
#include "android/resources/user_files.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "support/files/file_operations.h"
#include "support/text/conversions.h"
#include "ui/android/wizard/messages.h"

namespace vxjava {
namespace {

constexpr CTStringView kTable = u"TABLE_AutreFichiers";
constexpr CTStringView kColonneFichier = u"TABLE_AutreFichiers.COL_Fichier";
constexpr CTStringView kColonneType = u"TABLE_AutreFichiers.COL_Type";
constexpr CTStringView kColonneEcriture = u"TABLE_AutreFichiers.COL_Ecriture";
constexpr CTStringView kColonneDestination = u"TABLE_AutreFichiers.COL_Destination";
constexpr int kCelluleFixe = 1;  // of the second column, which nothing reads

constexpr CTStringView kTypesUsuels[] = {u"raw", u"drawable", u"xml", u"anim", u"color", u"layout", u"menu", u"values"};

// A destination begins with a folder of the device, stored as its key and shown as its caption.
struct stDossierAppareil {
    CTStringView sCle;
    const CMessage& libelle;
};
const stDossierAppareil kDossiersAppareil[] = {
    {u"##FILES##", msg::kRepertoireCourant},
    {u"##BDD##", msg::kRepertoireBDD},
    {u"##SDCARD##", msg::kRepertoireSDCard},
};

CTString sDestinationAffichee(CTString sStockee) {
    for (const auto& [sCle, libelle] : kDossiersAppareil) {
        if (sStockee.starts_with(sCle)) return sStockee.replace(0, sCle.size(), libelle.sTexte());
    }
    return sStockee;
}

CTString sDestinationStockee(CTString sAffichee) {
    std::ranges::replace(sAffichee, u'\\', u'/');
    for (const auto& [sCle, libelle] : kDossiersAppareil) {
        if (sAffichee.starts_with(libelle.sTexte())) return sAffichee.replace(0, libelle.sTexte().size(), sCle);
    }
    return sAffichee;
}

// The entry of the type column, which is added when the column lacks it.
int nEntreeDuType(CTStringView sType) {
    if (sType.empty()) sType = msg::kTypeAutomatique.sTexte();
    if (const int nEntree = nChercheEntreeListe(kColonneType, sType); nEntree != kAucuneLigne) return nEntree;
    AjouteEntreeListe(kColonneType, sType);
    return nNombreEntreesListe(kColonneType);
}

// Empty for the automatic type.
CTString sTypeSaisi(int nLigne) {
    const CTString sType = LitValeurMemorisee(kColonneType, nLigne);
    return CTString(bEgalSansCasse(sType, msg::kTypeAutomatique.sTexte()) ? CTStringView() : sRogne(sType));
}

bool bPermisDansUnType(char16_t c) {
    return bEstMinuscule(c) || bEstMajuscule(c) || bEstChiffre(c) || c == u'-';
}

}  // namespace

void CPageAutresFichiers::Initialise() {
    VideListe(kColonneType);
    AjouteEntreeListe(kColonneType, msg::kTypeAutomatique.sTexte());
    AjouteEntreeListe(kColonneType, sJoint(kTypesUsuels, kFinLigne));
    VideListe(kColonneDestination);
    for (const auto& dossier : kDossiersAppareil) AjouteEntreeListe(kColonneDestination, dossier.libelle.sTexte());

    VideTable(kTable);
    for (const CFichierUtilisateur& fichier : ListeFichiersUtilisateur(m_Export.Parametres())) {
        AjouteLigneTable(kTable, {fichier.sSource, kCelluleFixe, nEntreeDuType(fichier.sTypeRessource),
                                  int{fichier.bEcritSurAppareil}, sDestinationAffichee(fichier.sDestinationAppareil)});
        m_bAvaitDesFichiers = true;
    }
    AjouteEntreeListe(kColonneType, msg::kTypePersonnalise.sTexte());
    ExecuteProcedure(u"ActualiseTableAutresFichiers");
}

CVerdict CPageAutresFichiers::Enregistre() {
    for (int nLigne = 1; nLigne <= nNombreLignesTable(kTable); ++nLigne) {
        if (const CTString sSource = LitLigne(nLigne).sSource; !bFichierExiste(stLieu::HorsProjet(sSource))) {
            m_Export.Erreurs().bEchec(EErreur::FichierInexistant, CValeurAffichee::Texte(sSource));
            return stRefus{};
        }
        const CTString sType = sTypeSaisi(nLigne);
        if (const auto itInterdit = std::ranges::find_if_not(sType, bPermisDansUnType); itInterdit != sType.end()) {
            m_Export.Erreurs().bEchec(EErreur::CaractereDansRepertoire, CValeurAffichee::Texte(sType), *itInterdit);
            return stRefus{};
        }
    }
    return {};
}

CFichierUtilisateur CPageAutresFichiers::LitLigne(int nLigne) const {
    const bool bEcrit = nLitValeurElementIndEntier(kColonneEcriture, nLigne) != 0;
    return {
        .sSource = m_Export.Repertoires().RendAbsoluDepuisProjet(LitValeurElementInd(kColonneFichier, nLigne)),
        .sTypeRessource = sMinuscules(sTypeSaisi(nLigne)),
        .bEcritSurAppareil = bEcrit,
        .sDestinationAppareil = bEcrit ? sDestinationStockee(LitValeurMemorisee(kColonneDestination, nLigne)) : u""};
}

void CPageAutresFichiers::SauveFichiersUtilisateur() {
    std::vector<CFichierUtilisateur> tabFichiers;
    for (int nLigne = 1; nLigne <= nNombreLignesTable(kTable); ++nLigne) tabFichiers.push_back(LitLigne(nLigne));
    if (tabFichiers.empty() && !m_bAvaitDesFichiers) return;
    SetListeFichiersUtilisateur(m_Export.Parametres(), tabFichiers);
    m_bAvaitDesFichiers = !tabFichiers.empty();
}

}  // namespace vxjava

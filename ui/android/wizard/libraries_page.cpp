#include "ui/android/wizard/libraries_page.h"

#include "android/exporter.h"
#include "hostapi/windows/controls.h"
#include "hostapi/windows/tables.h"
#include "support/files/file_operations.h"
#include "ui/android/wizard/sdk_page.h"

namespace vxjava {
namespace {

constexpr CTStringView kLibNative = u"Int_LibNXNative";
constexpr int kOptionInclure = 1;

constexpr CTStringView kArchives = u"TABLE_AutreJAR";
constexpr int kColonneChemin = 1;

}  // namespace

void CPageLibrairies::Initialise() {
    EcritValeurElementIndEntier(kLibNative, kOptionInclure, m_Export.Options().bInclutLibNXNative());
    VideTable(kArchives);
    for (const CTString& sArchive : m_Export.Parametres().tabArchives) AjouteLigneTable(kArchives, {sArchive});
}

CVerdict CPageLibrairies::Enregistre() {
    const bool bInclut = nLitValeurElementIndEntier(kLibNative, kOptionInclure) != 0;
    if (bInclut != m_Export.Options().bInclutLibNXNative()) {
        m_Export.Options().SetLibNXNative(bInclut);
        m_Sdk.OnChangeRepSDK();  // the native library bears on the levels that the project needs
    }

    CTStringArray tabArchives;
    for (int nLigne = 1; nLigne <= nNombreLignesTable(kArchives); ++nLigne) {
        tabArchives.push_back(
            m_Export.Repertoires().RendAbsoluDepuisProjet(LitCellule(kArchives, nLigne, kColonneChemin)));
        if (!bFichierExiste(stLieu::HorsProjet(tabArchives.back()))) {
            m_Export.Erreurs().bEchec(EErreur::FichierInexistant, CValeurAffichee::Texte(tabArchives.back()));
            return stRefus{kArchives};
        }
    }
    m_Export.Parametres().tabArchives = std::move(tabArchives);
    return {};
}

}  // namespace vxjava

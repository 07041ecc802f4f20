#include "export/run/errors.h"

#include "export/messages.h"
#include "hostapi/application.h"
#include "hostapi/feedback.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"

namespace vxjava {

bool bValeurAdmise(CXError& erreur, const CMessage& parametre, CTStringView sValeur,
                   const std::optional<CTString>& sRegle) {
    if (!sRegle) return true;
    erreur.FixeErreur(msg::kValeurInadmise, CTexteDuModule(parametre()), CValeurAffichee::Texte(sValeur),
                      CTexteDuModule(*sRegle));
    return false;
}

void CErreursExport::AjouteErreur(const CXError& erreur) {
    AvantUsage();
    m_Erreur.Cumule(erreur);
}

void CErreursExport::AjouteAvertissement(const CXError& erreur) {
    if (m_Avertissements.bEstVide()) m_Avertissements.FixeErreur(EErreur::WarningsGeneration);
    m_Avertissements.AjouteSousErreurFusion(erreur);
}

void CErreursExport::AjouteExceptionEnCours() {
    CXError erreur;
    try {
        throw;
    } catch (const std::bad_alloc&) {
        erreur.FixeErreurMemoire();
    } catch (const std::exception& exception) {
        erreur.FixeErreur(msg::kErreurInattendue);
        erreur.FixeMessageSysteme(sDepuisUtf8(exception.what()));
    } catch (...) {
        erreur.FixeErreur(msg::kErreurInattendue);
    }
    AjouteErreur(erreur);
}

void CErreursExport::Reinitialise() {
    m_Erreur.Reinitialise();
    m_Avertissements.Reinitialise();
}

CTString GetTexteErreurs(const CXError& erreur) {
    if (erreur.bEstVide()) return {};
    const CTString sTexte = erreur.sFormate(kRenduUtilisateur);
    return sTexte.empty() ? erreur.sFormate(kRenduComplet) : sTexte;
}

void AfficheMessageErreur(CTStringView sTexte) {
    pGetApplicationHote()->Questions().AfficheMessage(EIcone::Erreur, sTexte);
}

}  // namespace vxjava

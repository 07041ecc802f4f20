#include "export/signing/key_store.h"

#include "export/java_exporter.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"
#include "support/text/value_rules.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

constexpr size_t kLongueurMinMotDePasse = 6;

bool bMotDePasseValide(CTStringView sMotDePasse) {
    return sMotDePasse.size() >= kLongueurMinMotDePasse && !bContient(sMotDePasse, u" ");
}

}  // namespace

CTString CSignature::GetNomDistinctifParDefaut() const {
    return CFormatNameGen::FormateNomLibre(sChoixOuDefaut(m_Export.Identite().sSociete, m_Export.Etat().sProjet));
}

CTString CSignature::pszGetFichierClesParDefaut() const {
    constexpr CTStringView kExtension = u".jks";
    const CTString sNom = CFormatNameGen::sNomFichierAdmis(
        GetNomDistinctifParDefaut(), sChoixOuDefaut(m_Export.Identite().sSociete, m_Export.Etat().sProjet),
        kExtension.size());
    return sJointChemin(m_Export.Repertoires().sAccueil, Concatene(sNom, kExtension));
}

CTString CSignature::CalculeMotDePasseParDefaut() const {
    CTString sMotDePasse = GetNomDistinctifParDefaut();
    if (sMotDePasse.size() < kLongueurMinMotDePasse) sMotDePasse.resize(kLongueurMinMotDePasse, u'0');
    return sMotDePasse;
}

CTString CSignature::pszGetFichierCles(bool bDefaut) const {
    const CTString& sFichier = m_Export.ParametresJava().sFichierCles;
    return bDefaut ? sChoixOuDefaut(sFichier, pszGetFichierClesParDefaut()) : sFichier;
}

CTString CSignature::pszGetMotDePasseFichierCles() const {
    return sChoixOuDefaut(m_Export.ParametresJava().sMotDePasseFichierCles, CalculeMotDePasseParDefaut());
}

CTString CSignature::pszGetNomCle(bool bDefaut) const {
    const CTString& sNom = m_Export.ParametresJava().sNomCle;
    return bDefaut ? sChoixOuDefaut(sNom, pszGetNomCleParDefaut()) : sNom;
}

CTString CSignature::pszGetMotDePasseCle() const {
    return sChoixOuDefaut(m_Export.ParametresJava().sMotDePasseCle, CalculeMotDePasseParDefaut());
}

stLieu CSignature::LieuDecide(CTStringView sFichier) const {
    return m_Export.Fichiers().Lieu(sFichier);
}

CTString CSignature::sDossierPrive() const {
    const stRepertoires& repertoires = m_Export.Repertoires();
    return repertoires.bEnCoursDeRun() ? repertoires.sGeneration : CTString();
}

bool CSignature::bFichierClesExiste() const {
    const CTString sFichier = pszGetFichierCles(true);
    return bFichierExiste(LieuDecide(sFichier));
}

bool CSignature::bSetFichierCles(CTStringView sChemin, bool bDoitExister) {
    CErreursExport& erreurs = m_Export.Erreurs();
    if (sChemin.empty() || sChemin.starts_with(u'.')) return erreurs.bEchec(EErreur::FichierClesInvalide);

    const CTString sComplet = m_Export.Repertoires().RendAbsoluDepuisProjet(sChemin);
    const CTString sDossier = sDossierDe(sComplet);
    if (!bRepertoireExiste(LieuDecide(sDossier)))
        return erreurs.bEchec(EErreur::RepertoireInexistant, CValeurAffichee::Texte(sDossierDe(sChemin)));
    if (bContient(sComplet, u"#"))
        return erreurs.bEchec(EErreur::DieseDansFichierCles, CValeurAffichee::Texte(sComplet));
    if (bDoitExister && !bCheminExiste(LieuDecide(sComplet)))
        return erreurs.bEchec(EErreur::FichierInexistant, CValeurAffichee::Texte(sComplet));
    m_Export.ParametresJava().sFichierCles = sComplet;
    return true;
}

bool CSignature::bSetMotDePasseFichierCles(CTStringView sMotDePasse, bool bVerifie) {
    if (!bMotDePasseValide(sMotDePasse)) return m_Export.Erreurs().bEchec(EErreur::MotDePasseFichierInvalide);
    CTString sSortie;
    switch (bVerifie ? eEssaie(u"-list", {u"{storepass}", CTString(sMotDePasse)}, "password was incorrect", sSortie)
                     : EEssai::Admis) {
        case EEssai::Refuse: return m_Export.Erreurs().bEchec(EErreur::MotDePasseFichierIncorrect);
        case EEssai::Inverifiable: return false;
        case EEssai::Admis: break;
    }
    m_Export.ParametresJava().sMotDePasseFichierCles = sMotDePasse;
    return true;
}

bool CSignature::bSetNomCle(CTStringView sNom, bool bVerifie) {
    if (!bVerifieNomCle(sNom)) return false;
    CTString sSortie;
    switch (bVerifie ? eEssaie(u"-list -alias {alias}", {u"{alias}", CTString(sNom)}, "java.lang.Exception", sSortie)
                     : EEssai::Admis) {
        case EEssai::Refuse: {
            CXError erreur;
            erreur.FixeErreur(EErreur::CleInexistante, CValeurAffichee::Texte(sNom));
            erreur.FixeMessageSysteme(CValeurAffichee::Lignes(sSortie).sTexte());
            m_Export.Erreurs().AjouteErreur(erreur);
            return false;
        }
        case EEssai::Inverifiable: return false;
        case EEssai::Admis: break;
    }
    m_Export.ParametresJava().sNomCle = sNom;
    return true;
}

bool CSignature::bSetMotDePasseCle(CTStringView sMotDePasse, bool bVerifie) {
    if (!bMotDePasseValide(sMotDePasse)) return m_Export.Erreurs().bEchec(EErreur::MotDePasseCleInvalide);
    // A certificate request needs the private key, and leaves the store untouched.
    CTString sSortie;
    switch (bVerifie ? eEssaie(u"-certreq -alias {alias} -keypass {keypass}", {u"{keypass}", CTString(sMotDePasse)},
                               "Cannot recover key", sSortie)
                     : EEssai::Admis) {
        case EEssai::Refuse: return m_Export.Erreurs().bEchec(EErreur::MotDePasseCleIncorrect);
        case EEssai::Inverifiable: return false;
        case EEssai::Admis: break;
    }
    m_Export.ParametresJava().sMotDePasseCle = sMotDePasse;
    return true;
}

bool CSignature::bVerifieSignature(CTStringView sFichier, CTStringView sMotDePasseFichier, CTStringView sNomCle,
                                   CTStringView sMotDePasseCle) {
    return bSetFichierCles(sFichier, true) && bSetMotDePasseFichierCles(sMotDePasseFichier, true) &&
           bSetNomCle(sNomCle, true) && bSetMotDePasseCle(sMotDePasseCle, true);
}

// The signer takes the alias as a bare argument.
bool CSignature::bVerifieNomCle(CTStringView sNom) const {
    if (sNom.empty()) return m_Export.Erreurs().bEchec(EErreur::NomCleRequis);
    if (!m_Export.Erreurs().bTente([&](CXError& erreur) {
            return bValeurAdmise(erreur, msg::kValeurNomCle, sNom, RegleTexteSansControle(sNom));
        })) {
        return false;
    }
    return !sNom.starts_with(u'-') || m_Export.Erreurs().bEchec(msg::kNomCleAvecTiret, CValeurAffichee::Texte(sNom));
}

}  // namespace vxjava

#include "export/signing/key_store.h"

#include <algorithm>

#include "export/java_exporter.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/run/errors.h"
#include "hostapi/application.h"
#include "hostapi/archive.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/format.h"
#include "support/text/shown_value.h"
#include "support/text/value_rules.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

// A store below the project reaches a tool only as a private copy made through the root: the tool never follows
// its path there.
bool bJoignableParLeRun(const stLieu& lieu) {
    return lieu.pRacine != nullptr;
}

constexpr size_t kLongueurMinMotDePasse = 6;

constexpr CTStringView kAccesAuFichier = uR"( -keystore "{keystore}" -storepass {storepass})";
constexpr CTStringView kModeleGenKey =
    uR"( -genkey -keystore "{keystore}" -storepass {storepass})"
    uR"( -alias {alias} -keypass {keypass} -dname cn="{dname}",o="{dname}")";
constexpr CTStringView kModeleSignature =
    uR"( -keystore "{keystore}" -storepass {storepass} -keypass {keypass})"
    uR"( -digestalg SHA1 -sigalg SHA1withDSA "{archive}" {alias})";

bool bSigneeDans(const CTStringArray& tabEntrees) {
    const auto bDansMetaInf = [&](std::initializer_list<CTStringView> tabFins) {
        return std::ranges::any_of(tabEntrees, [&](const CTString& sEntree) {
            return bCommenceParSansCasse(sEntree, u"META-INF/") &&
                   std::ranges::any_of(tabFins, [&](CTStringView sFin) { return bFinitParSansCasse(sEntree, sFin); });
        });
    };
    return bDansMetaInf({u".SF"}) && bDansMetaInf({u".RSA", u".DSA", u".EC"});
}

bool bMotDePasseValide(CTStringView sMotDePasse) {
    return sMotDePasse.size() >= kLongueurMinMotDePasse && !bContient(sMotDePasse, u" ");
}

}  // namespace

std::optional<CTStringArray> EntreesArchive(CTStringView sArchive) {
    IComposantArchive* pComposant = pGetApplicationHote()->pGetComposantArchive();
    CTString sRaison;
    const auto pArchive =
        pComposant && bFichierExiste(stLieu::HorsProjet(sArchive)) ? pComposant->pOuvre(sArchive, sRaison) : nullptr;
    if (!pArchive) return std::nullopt;
    CTStringArray tabEntrees;
    for (size_t nEntree = 0; nEntree < pArchive->nGetNombreEntrees(); ++nEntree) {
        tabEntrees.push_back(pArchive->sGetNomEntree(nEntree));
    }
    return tabEntrees;
}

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

bool CSignature::bFichierClesExiste() const {
    return bFichierExiste(stLieu::HorsProjet(pszGetFichierCles(true)));
}

bool CSignature::bSetFichierCles(CTStringView sChemin, bool bDoitExister) {
    CErreursExport& erreurs = m_Export.Erreurs();
    if (sChemin.empty() || sChemin.starts_with(u'.')) return erreurs.bEchec(EErreur::FichierClesInvalide);

    const CTString sComplet = m_Export.Repertoires().RendAbsoluDepuisProjet(sChemin);
    if (!bRepertoireExiste(stLieu::HorsProjet(sDossierDe(sComplet)))) {
        return erreurs.bEchec(EErreur::RepertoireInexistant, CValeurAffichee::Texte(sDossierDe(sChemin)));
    }
    if (bContient(sComplet, u"#"))
        return erreurs.bEchec(EErreur::DieseDansFichierCles, CValeurAffichee::Texte(sComplet));
    if (bDoitExister && !bCheminExiste(stLieu::HorsProjet(sComplet)))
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

// A link that leads out of the project, or a file that has other names: either may be another project's store.
bool CSignature::bFichierClesParDefautHorsDuProjet() const {
    const CTString sFichier = pszGetFichierCles(true);
    if (!bCheminExiste(stLieu::HorsProjet(sFichier)) ||
        sCheminComplet(sFichier) != sCheminComplet(pszGetFichierClesParDefaut()))
        return false;
    return !m_Export.Racine().Dedans(sFichier);
}

bool CSignature::bFichierClesUtilisable() const {
    return !bFichierClesParDefautHorsDuProjet() ||
           m_Export.Erreurs().bEchec(msg::kFichierClesParDefautHorsDuProjet,
                                     CValeurAffichee::Texte(pszGetFichierCles(true)));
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

CSignature::EEssai CSignature::eEssaie(CTStringView sOperation, const stSubstitution& candidat,
                                       std::string_view sMarqueDeRefus, CTString& sSortie) const {
    if (!bFichierClesExiste() || bFichierClesParDefautHorsDuProjet()) return EEssai::Admis;
    const CTString sFichier = pszGetFichierCles(true);
    CXError erreur;
    const CCopiePourOutil copie(*this, erreur);
    if (!copie.bPrete()) {
        erreur.InsereMessage(msg::kValeurInverifiable, CValeurAffichee::Texte(sFichier));
        m_Export.Erreurs().AjouteErreur(erreur);
        return EEssai::Inverifiable;
    }
    std::vector<stSubstitution> tabValeurs = Valeurs(copie.sFichier());
    const auto pValeur = std::ranges::find(tabValeurs, candidat.sMarque, &stSubstitution::sMarque);
    if (pValeur == tabValeurs.end())
        tabValeurs.push_back(candidat);
    else
        *pValeur = candidat;

    CCommande commande(m_Export.Jdk().OutilCle().sProgramme());
    commande.AjouteModele(Concatene(sOperation, kAccesAuFichier), tabValeurs);
    const stSortieOutil sortie = m_Export.Outils().LanceOutilJdk(EOutilJdk::Cle, commande);
    sSortie = sDepuisUtf8Ou1252(sortie.sSortie);
    if (sortie.bContient(sMarqueDeRefus)) return EEssai::Refuse;
    if (sortie.bReussi()) return EEssai::Admis;
    // The tool could not start, or failed for another reason: nothing tells that the value is right.
    erreur.FixeErreur(msg::kValeurInverifiable, CValeurAffichee::Texte(sFichier));
    erreur.AjouteTexte(CValeurAffichee::Lignes(sortie.sCompteRendu()).sTexte());
    m_Export.Erreurs().AjouteErreur(erreur);
    return EEssai::Inverifiable;
}

std::vector<stSubstitution> CSignature::ValeursAffichables() const {
    return {{u"{keystore}", pszGetFichierCles(true)},
            {u"{alias}", pszGetNomCle(true)},
            {u"{dname}", GetNomDistinctifParDefaut()},
            {u"{archive}", sArgumentFichier(m_Export.sNomArchive())}};
}

std::vector<stSubstitution> CSignature::Valeurs(CTStringView sFichierOutil) const {
    std::vector<stSubstitution> tabValeurs = ValeursAffichables();
    if (!sFichierOutil.empty()) tabValeurs.front().sValeur = sFichierOutil;
    tabValeurs.push_back({u"{storepass}", pszGetMotDePasseFichierCles()});
    tabValeurs.push_back({u"{keypass}", pszGetMotDePasseCle()});
    return tabValeurs;
}

CTString CSignature::sAffiche(CTStringView sModele, bool bModele) const {
    CTString sLigne(sModele);
    if (bModele) return sLigne;
    for (const auto& [sMarque, sValeur] : ValeursAffichables()) {
        // The alias alone stands outside quotes.
        RemplaceTout(sLigne, sMarque, sMarque == u"{alias}" ? sCiteArgument(sValeur) : sValeur);
    }
    return sLigne;
}

CTString CSignature::ConstruitCommandeGenKey(bool bModele) const {
    CTString sLigne = sAffiche(kModeleGenKey, bModele);
    if (const auto nJours = m_Export.nGetValiditeCleJours(); nJours && *nJours > 0) {
        AjouteFormate(sLigne, u" -validity {0}", *nJours);
    }
    return sLigne;
}

CTString CSignature::SubstitueParametresCle(bool bModele) const {
    const CTString& sChoix = m_Export.ParametresJava().sCommandeCle;
    return sChoix.empty() ? ConstruitCommandeGenKey(bModele) : sAffiche(sChoix, bModele);
}

bool CSignature::bSetCommandeCle(CTStringView sOptions, bool bModele) {
    Choisit(m_Export.ParametresJava().sCommandeCle, sOptions, ConstruitCommandeGenKey(bModele));
    return true;
}

CTString CSignature::pszGetOptionsSignatureParDefaut() const {
    return sAffiche(kModeleSignature, false);
}

CTString CSignature::pszGetOptionsSignature() const {
    return sChoixOuDefaut(m_Export.ParametresJava().sOptionsSignature, pszGetOptionsSignatureParDefaut());
}

bool CSignature::bSetOptionsSignature(CTStringView sOptions) {
    Choisit(m_Export.ParametresJava().sOptionsSignature, sOptions, pszGetOptionsSignatureParDefaut());
    return true;
}

// The store in use counts, the default one too: a key tool asked to make a store that exists would stop every build
// after the first one.
void CSignature::ConstruitCommandesSignature(std::optional<CCommande>* pCommandeCle, CCommande* pCommandeSignature,
                                             CTStringView sFichierOutil) const {
    if (pCommandeCle) {
        pCommandeCle->reset();
        if (!bFichierClesExiste()) {
            CCommande& commande = pCommandeCle->emplace(m_Export.Jdk().OutilCle().sProgramme());
            commande.AjouteModele(SubstitueParametresCle(true), Valeurs(sFichierOutil));
            commande.sDossier = m_Export.Repertoires().sCompilation;
        }
    }
    if (pCommandeSignature) {
        *pCommandeSignature = CCommande(m_Export.Jdk().OutilSignature().sProgramme());
        pCommandeSignature->AjouteModele(sChoixOuDefaut(m_Export.ParametresJava().sOptionsSignature, kModeleSignature),
                                         Valeurs(sFichierOutil));
        pCommandeSignature->sDossier = m_Export.Repertoires().sArchive;
    }
}

bool CSignature::bMotsDePasseLisibles() const {
    return !m_Export.ParametresJava().bMotDePasseIllisible() ||
           m_Export.Erreurs().bEchec(msg::kMotsDePasseDUnAutreUtilisateur, m_Export.nPlanFichierCles(),
                                     CValeurAffichee::Texte(pszGetFichierCles(true)));
}

CTString CSignature::sFichierPourOutil() const {
    const stRepertoires& repertoires = m_Export.Repertoires();
    const CTString sFichier = pszGetFichierCles(true);
    if (!repertoires.bEnCoursDeRun() || !bJoignableParLeRun(m_Export.Fichiers().Lieu(sFichier))) return {};
    return sJointChemin(repertoires.sGeneration, Concatene(u"Cles", sExtensionDe(sFichier)));
}

CSignature::CCopiePourOutil::CCopiePourOutil(const CSignature& signature, CErreurFacultative erreur) {
    const CTString sFichier = signature.pszGetFichierCles(true);
    const stLieu lieu = signature.m_Export.Fichiers().Lieu(sFichier);
    if (!bJoignableParLeRun(lieu) || !bCheminOccupe(lieu)) return;
    m_sCopie = signature.sFichierPourOutil();
    if (m_sCopie.empty()) {
        m_bPrete = bCreeRepertoireUnique(u"vxjava-cles", m_sDossier, erreur);
        if (!m_bPrete) return;
        m_sCopie = sJointChemin(m_sDossier, Concatene(u"Cles", sExtensionDe(sFichier)));
    }
    m_bPrete = bCopieFichier(stLieu::HorsProjet(m_sCopie), lieu, erreur);
}

CSignature::CCopiePourOutil::~CCopiePourOutil() {
    if (!m_sDossier.empty()) {
        bSupprimeRepertoire(stLieu::HorsProjet(m_sDossier));
    } else if (!m_sCopie.empty()) {
        bSupprimeFichierForce(stLieu::HorsProjet(m_sCopie));
    }
}

bool CSignature::bGenereFichierCles() {
    if (!bVerifieNomCle(pszGetNomCle(true)) || !bMotsDePasseLisibles() || !bFichierClesUtilisable()) return false;
    const CTString sPourOutil = sFichierPourOutil();
    std::optional<CCommande> commande;
    ConstruitCommandesSignature(&commande, nullptr, sPourOutil);
    if (!commande) return true;  // the store is there already
    const CTString sFichier = pszGetFichierCles(true);
    if (!sPourOutil.empty()) {
        // Made aside, then moved into the project where nothing stands yet.
        bSupprimeFichierForce(stLieu::HorsProjet(sPourOutil));
        const COperationsFichiers& fichiers = m_Export.Fichiers();
        const bool bFait = m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Cle, *commande, msg::kCauseGenerationCle()) &&
                           m_Export.Erreurs().bTente([&](CXError& erreur) {
                               // The user's own command may have put the store elsewhere. A link that leads nowhere
                               // gives way.
                               if (!bFichierExiste(stLieu::HorsProjet(sPourOutil))) return true;
                               if (!bCheminExiste(stLieu::HorsProjet(sFichier)))
                                   bSupprimeFichier(fichiers.Lieu(sFichier));
                               return bRendPrive(stLieu::HorsProjet(sPourOutil), erreur) &&
                                      bRenommeFichier(fichiers.Lieu(sFichier), stLieu::HorsProjet(sPourOutil), erreur);
                           });
        bSupprimeFichierForce(stLieu::HorsProjet(sPourOutil));
        return bFait;
    }
    const stLieu fichier = m_Export.Fichiers().Lieu(sFichier);
    const bool bNouveau = !bCheminExiste(stLieu::HorsProjet(sFichier));
    // A link that leads nowhere would have the tool make the store where it points, outside the project.
    if (bNouveau) bSupprimeFichier(fichier);
    if (!m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Cle, *commande, msg::kCauseGenerationCle())) {
        // Half a store would pass for a whole one, and fail every later export.
        if (bNouveau) bSupprimeFichierForce(fichier);
        return false;
    }
    // The user's own command may have put the store elsewhere.
    return !bFichierClesExiste() ||
           m_Export.Erreurs().bTente([&](CXError& erreur) { return bRendPrive(fichier, erreur); });
}

bool CSignature::bSigneArchive() {
    if (!bVerifieNomCle(pszGetNomCle(true)) || !bMotsDePasseLisibles() || !bFichierClesUtilisable()) return false;
    // A store that is not there is named as it is, and the signer says so.
    CXError erreur;
    const CCopiePourOutil copie(*this, erreur);
    if (!copie.bPrete()) {
        m_Export.Erreurs().AjouteErreur(erreur);
        return false;
    }
    CCommande commande(m_Export.Jdk().OutilSignature().sProgramme());
    ConstruitCommandesSignature(nullptr, &commande, copie.sFichier());
    if (!m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Signature, commande,
                                            msg::kCauseSignature(CTexteDuModule(m_Export.Plateforme().sNom)))) {
        return false;
    }
    // A signer that exits with 0 has not always signed, and the result would replace a signed one.
    const CTString sArchive = sJointChemin(m_Export.Repertoires().sArchive, m_Export.sNomArchive());
    const auto tabEntrees = EntreesArchive(sArchive);
    return (tabEntrees && bSigneeDans(*tabEntrees)) ||
           m_Export.Erreurs().bEchec(msg::kArchiveNonSignee, CValeurAffichee::Texte(commande.sProgramme),
                                     CValeurAffichee::Texte(sArchive));
}

}  // namespace vxjava

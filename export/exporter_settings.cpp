// The entry points that read or change the settings without generating anything.
#include "export/exporter.h"

#include "export/messages.h"
#include "hostapi/application.h"
#include "hostapi/environment.h"
#include "hostapi/feedback.h"
#include "hostapi/project.h"
#include "hostapi/system.h"
#include "platform/code_pages.h"
#include "support/files/path.h"
#include "support/text/cut_value.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr int kMessageCheminSortie = 50000;
constexpr int kMessageDescription = 50001;

CTString sRepertoireProfil() {
    return pGetApplicationHote()->Systeme().sGetRepertoireProfil();
}

bool bTraductionInstallee() {
    const IEnvironnementIDE& ide = *pGetEnvironnementIDE();
    return ide.bOutilPresent(u"KORVADE") || ide.bOutilPresent(u"KORVADE2");
}

}  // namespace

bool CExportGen::bFixeCheminSortie(CTStringView sChemin) {
    m_Sortie.sChemin = sChemin;
    return true;
}

void CExportGen::StockeCheminSortie(CTStringView sChemin) {
    m_Sortie = m_Sortie.Complete(sChemin, m_Etat.sProjet, m_Plateforme.sExtension);
}

bool CExportGen::bVerifieLongueurSortie(CTStringView sChemin) {
    const CTString sFichier = sFichierDe(sChemin);
    const std::size_t nOctets = nOctetsUtf8(sFichier);
    const std::size_t nAjoutes = nOctetsNomLePlusLong(sFichier) - nOctets;
    if (nOctets + nAjoutes <= kOctetsMaxNomFichier) return true;
    return m_Erreurs.bEchec(msg::kNomSortieTropLong, CValeurAffichee::Texte(sFichier), static_cast<int>(nOctets),
                            static_cast<int>(kOctetsMaxNomFichier - nAjoutes));
}

std::size_t CExportGen::nOctetsNomLePlusLong(CTStringView sFichier) {
    return nOctetsUtf8(sFichier);
}

bool CExportGen::bSetCheminSortie(CTStringView sChemin) {
    if (!bVerifieNomSortie(sChemin)) return false;
    const CTString sAncien = m_Sortie.sChemin;
    StockeCheminSortie(sChemin);
    if (m_Sortie.sChemin != sAncien) ApresChangementSortie();
    return true;
}

bool CExportGen::bSetSociete(CTStringView sSociete) {
    m_Identite.sSociete = sSociete;
    return true;
}

void CExportGen::AnnonceSauvegarde(const stAvisSauvegarde& avis, const stSortie& sortie) {
    const CTString sSortie = sortie.sCheminAbrege();
    if (avis.bAuProjet) {
        pGetProjetCourant()->FixeVersion(pszGetVersionForcee());
        pGetProjetCourant()->FixeNomSortie(sSortie);
    }
    if (avis.pRecepteur) avis.pRecepteur->RecoitCheminSortie(sSortie);
    MemoriseSociete(m_Reglages, m_Identite.sSociete);
}

bool CExportGen::bGetDependance(CVXBuffer& parametres, CTStringArray& tabFichiers) {
    TraceEntree(u"Récupération des dépendances Java", u"bGetDependance");
    return SansException(false, [&] {
        if (!bOuvreParametres(&parametres)) return false;
        AjouteDependances(tabFichiers);
        return true;
    });
}

template <class Echange>
bool CExportGen::bEchangeMessages(CVXBuffer* pParametres, Echange echange) {
    return SansException(false, [&] {
        IServiceTraduction* pService = pGetApplicationHote()->pGetServiceTraduction();
        if (!pService) return false;
        if (!bTraductionInstallee()) return true;
        if (!bOuvreParametres(pParametres)) return false;
        echange(*pService);
        return true;
    });
}

bool CExportGen::bExtraireMessage(CVXBuffer* pParametres, HSessionTraduction hSession) {
    TraceEntree(u"Extraction des messages LXM++", u"bExtraireMessage");
    return bEchangeMessages(pParametres, [&](IServiceTraduction& service) { ExtraitMessages(service, hSession); });
}

bool CExportGen::bReintegreMessage(CVXBuffer* pParametres, HSessionTraduction hSession, IRecepteurSortie* pRecepteur) {
    TraceEntree(u"Réintégration des messages LXM++", u"bReintegreMessage");
    return bEchangeMessages(pParametres, [&](IServiceTraduction& service) {
        ReintegreMessages(service, hSession);
        if (pParametres) bSauveParametres(*pParametres, {.bAuProjet = false, .pRecepteur = pRecepteur});
    });
}

void CExportGen::ExtraitMessages(IServiceTraduction& service, HSessionTraduction hSession) {
    service.AjouteTexte(hSession, {m_Sortie.sCheminAbrege(), kMessageCheminSortie});
    service.AjouteTexte(hSession, {m_Identite.sDescription, kMessageDescription});
    service.AjouteMarquesDeFin(hSession);
}

void CExportGen::ReintegreMessages(IServiceTraduction& service, HSessionTraduction hSession) {
    while (const auto message = service.TexteExportSuivant(hSession)) {
        if (message->nNumero == kMessageCheminSortie) bSetCheminSortie(message->sTexte);
        if (message->nNumero == kMessageDescription) m_Identite.sDescription = message->sTexte;
    }
}

// Restricted values.

const CDecisionRecue& CExportGen::DecideValeursRestreintes() {
    CPolitique politique(m_Repertoires.sAccueil, sRepertoireProfil());
    // The IDE lets the run pack the files that it decided on; what stands at their paths now is decided again, and a
    // file that this decision does not admit (swapped since for a link, or for another file) is left out, said.
    for (const CTString& sFichier : FichiersDeLIDE()) {
        const EDecision eDecision = politique.eDecide(politique::kFichiersProjet, sFichier);
        if (bUtilisable(eDecision) && politique.bFixeLieu(politique::kFichiersProjet, sFichier, eDecision, m_Lieux))
            continue;
        m_Lieux.Refuse(sFichier);
        m_Erreurs.Avertit(msg::kFichierAIntegrerEcarte, CValeurAffichee::Chemin(sFichier, m_Repertoires.sAccueil));
    }
    return m_Recus.Decide(std::move(politique), m_Plateforme.sNom, m_Lieux);
}

// A failure to keep a confirmation only means that the next export asks for it again.
void CExportGen::ConfirmeValeursAffichees() {
    m_Erreurs.Facultatif(
        [&] { m_Erreurs.bTente([&](CXError& erreur) { return m_Recus.bConfirmeAffichees(erreur); }); });
}

void CExportGen::NoteChoixDuControle(CTStringView sControle) {
    for (const stLignePolitique* pLigne : LignesDuControle(sControle)) m_Recus.NoteChoix(*pLigne);
}

void CExportGen::ConfirmeChoix() {
    m_Recus.bConfirmeChoix();
}

void CExportGen::DemandeValeursRecues() {
    if (!m_Recus.bQuestionEnAttente()) return;
    constexpr int kReponses = 2;
    const int nReponse = pGetApplicationHote()->Questions().nDemande(
        EIcone::Question, kReponses, msg::kQuestionParametresRecus(CTexteDuModule(m_Recus.sListeNonAdmises())));
    if (nReponse != msg::kUtiliserParametresRecus) return EcarteValeursRecues();
    m_Erreurs.Facultatif([&] { m_Erreurs.bTente([&](CXError& erreur) { return m_Recus.bUtilise(erreur); }); });
}

// Once a run, in the run's settings: before the wizard's first page, unless the user chose to use them, and in any case
// before anything is generated.
void CExportGen::EcarteValeursRecues() {
    const std::optional<CTString> sListe = m_Recus.EcarteNonAdmises();
    if (!sListe) return;
    if (m_Recus.bIllisible()) {
        m_Erreurs.Avertit(msg::kConfirmationsIllisibles,
                          CValeurAffichee::Texte(sFichierConfirmations(sRepertoireProfil())),
                          CTexteDuModule(GetTexteErreurs(m_Recus.RaisonIllisible())), CTexteDuModule(*sListe),
                          CValeurAffichee::Texte(m_Repertoires.sAccueil));
    } else {
        m_Erreurs.Avertit(msg::kParametresRecusEcartes, CTexteDuModule(*sListe),
                          CValeurAffichee::Texte(m_Repertoires.sAccueil));
    }
}

bool CExportGen::bConfirmeParametres(CVXBuffer* pParametres, CTStringArray& tabConfirmees) {
    TraceEntree(u"Confirmation des paramètres restreints", u"bConfirmeParametres");
    tabConfirmees.clear();
    return SansException(false, [&] {
        if (!bOuvreParametres(pParametres)) return false;
        // What the record could not use before; the rest needs no confirmation. Each line is the module's, in French.
        return m_Erreurs.bTente([&](CXError& erreur) { return m_Recus.bConfirmeTout(tabConfirmees, erreur); });
    });
}

bool CExportGen::vbGetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, CAny& valeur) {
    TraceEntree(u"Récupération d'une propriété pour le DIFF", Formate(u"vbGetPropriete numéro {0} ", ePropriete));
    return SansException(false, [&] { return bOuvreParametres(pParametres) && bLitPropriete(ePropriete, valeur); });
}

bool CExportGen::vbSetPropriete(CVXBuffer* pParametres, EProprieteExport ePropriete, const CAny& valeur,
                                IRecepteurSortie* pRecepteur) {
    TraceEntree(u"Modification d'une propriété pour le DIFF", Formate(u"vbSetPropriete numéro {0} ", ePropriete));
    return SansException(false, [&] {
        if (!bOuvreParametres(pParametres) || !bEcritPropriete(ePropriete, valeur)) return false;
        if (pParametres) bSauveParametres(*pParametres, {.bAuProjet = false, .pRecepteur = pRecepteur});
        return true;
    });
}

bool CExportGen::bLitPropriete(EProprieteExport ePropriete, CAny& valeur) {
    return bLitChamp(Propriete(ePropriete), valeur);
}

bool CExportGen::bEcritPropriete(EProprieteExport ePropriete, const CAny& valeur) {
    if (!bEcritChamp(Propriete(ePropriete), valeur)) return false;
    // The records keep a version's text in one field only, the overriding one.
    if (ePropriete == EProprieteExport::TexteVersion) m_Identite.version.sForcee = m_Identite.version.sTexte;
    return true;
}

RefPropriete CExportGen::Propriete(EProprieteExport ePropriete) {
    using enum EProprieteExport;
    stVersion& version = m_Identite.version;
    switch (ePropriete) {
        case Description: return &m_Identite.sDescription;
        case Societe: return &m_Identite.sSociete;
        case Copyright: return &m_Identite.sCopyright;
        case TexteVersion: return &version.sTexte;
        case ModeVersion: return &version.eMode;
        case NumeroVersion1: return &version.tabNumeros[0];
        case NumeroVersion2: return &version.tabNumeros[1];
        case NumeroVersion3: return &version.tabNumeros[2];
        case NumeroVersion4: return &version.tabNumeros[3];
        case DrapeauVersion: return &m_Identite.bDrapeauVersion;
        case NomSortie: return &m_Sortie.sNom;
        case SauvegardeApresGeneration: return &m_Etat.bSauvegardeProjet;
        default: return {};
    }
}

}  // namespace vxjava

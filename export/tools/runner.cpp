#include "export/tools/runner.h"

#include "export/exporter.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "export/tools/judgement.h"
#include "hostapi/application.h"
#include "hostapi/system.h"
#include "platform/child_process.h"
#include "platform/clock.h"
#include "platform/code_pages.h"
#include "platform/file.h"
#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/process/process.h"
#include "support/text/shown_value.h"

namespace vxjava {
namespace {

constexpr std::chrono::milliseconds kPeriode{100};
// Below the user's folder, where a tool that runs outside a run keeps its temporary files.
constexpr CTStringView kDossierOutils = u"VXJava/Tools";
constexpr CTStringView kPrefixeOutil = u"Tool-";
constexpr int kBaseCodeSignal = 128;
constexpr CTStringView kSeparateurTrace = u"\r\n----------------------------------\r\n";

// A tool quotes the source line that it complains of, and a line of generated code may hold a text of megabytes: a
// message shows no more of it.
constexpr std::size_t kLongueurMaxLigneCitee = 1000;

CTString sLignesCoupees(CTString sTexte) {
    CTString sCoupe;
    std::size_t nCopie = 0;
    for (std::size_t nDebut = 0; nDebut < sTexte.size();) {
        const std::size_t nFin = std::min(sTexte.find(u'\n', nDebut), sTexte.size());
        if (nFin - nDebut > kLongueurMaxLigneCitee) {
            std::size_t nCoupure = nDebut + kLongueurMaxLigneCitee;
            // A surrogate pair stays whole.
            if (bEstDebutPaire(sTexte[nCoupure - 1])) --nCoupure;
            sCoupe.append(sTexte, nCopie, nCoupure - nCopie).append(u"…");
            nCopie = sTexte[nFin - 1] == u'\r' ? nFin - 1 : nFin;
        }
        nDebut = nFin + 1;
    }
    if (nCopie == 0) return sTexte;
    return sCoupe.append(sTexte, nCopie);
}

void Surveille(IProcessus& processus, const stSurveillance& surveillance, stSortieOutil& sortie) {
    const std::uint64_t nDebut = Horloge().nLitCompteurMs();
    const auto bTropLong = [&] {
        const std::chrono::milliseconds ecoule(Horloge().nLitCompteurMs() - nDebut);
        return surveillance.delai.count() > 0 && ecoule > surveillance.delai;
    };

    processus.FermeEntree();
    while (!processus.bEstTermine()) {
        if (surveillance.Rafraichit) surveillance.Rafraichit();
        processus.bLitMorceau(sortie.sSortie, kPeriode);
        if (!surveillance.sAttendu.empty() && sortie.bContient(surveillance.sAttendu)) return;
        if (bTropLong()) {
            processus.Termine();
            processus.nAttend(sortie.sSortie);
            sortie.eFin = EFinOutil::DelaiDepasse;
            return;
        }
    }
    sortie.nCodeSortie = processus.nAttend(sortie.sSortie);
}

// A tool that hangs must not hold the export: without a delay of the caller's, the limit applies.
stSortieOutil Lance(CCommande commande, stSurveillance surveillance, std::chrono::milliseconds limite,
                    const stRepertoires& repertoires) {
    const CTemporairesOutil temporaires(repertoires);
    commande.sProgramme = sProgrammeInstalle(commande.sProgramme);
    commande = AvecDossierTemporaire(std::move(commande), temporaires.sDossier());
    stSortieOutil sortie;
    sortie.sOutil = sFichierDe(commande.sProgramme);
    const auto pProcessus = LanceurProcessus().pLance(commande, sortie.erreurLancement);
    if (!pProcessus) return sortie;

    sortie.eFin = EFinOutil::Termine;
    if (surveillance.delai.count() == 0) {
        surveillance.delai = limite;
        sortie.bDelaiDesReglages = true;
    }
    sortie.delai = surveillance.delai;
    if (surveillance.Rafraichit || surveillance.delai.count() > 0 || !surveillance.sAttendu.empty()) {
        Surveille(*pProcessus, surveillance, sortie);
    } else {
        sortie.nCodeSortie = pProcessus->nAttend(sortie.sSortie);
    }
    sortie.bSortieCoupee = pProcessus->bSortieCoupee();
    return sortie;
}

// Even a password that is also the key's name, which the command shows, is masked.
CTString sSansSecret(const CCommande& commande, CTStringView sTexte) {
    return commande.sMasqueSecrets(sTexte);
}

CCommande Adaptee(EOutilJdk eOutil, const CCommande& commande) {
    return AdapteAuJdk(eOutil, commande, nVersionJdk(commande.sProgramme));
}

}  // namespace

CTString stSortieOutil::sCompteRendu(ELignes eLignes) const {
    if (eFin == EFinOutil::NonLance) return GetTexteErreurs(erreurLancement);
    CTString sTexte = sDepuisUtf8Ou1252(sSortie);
    if (eLignes == ELignes::Coupees) sTexte = sLignesCoupees(std::move(sTexte));
    if (bSortieCoupee)
        sTexte = Concatene(sTexte, kFinLigne, msg::kSortieOutilCoupee(kOctetsSortieGardes / kOctetsParMio));
    if (eFin == EFinOutil::DelaiDepasse) {
        const CTString sArret = msg::kOutilArreteApresDelai(CValeurAffichee::Texte(sOutil), nSecondesAccordees());
        return sRogne(sTexte).empty() ? sArret : Concatene(sRogne(sTexte), kFinLigne, sArret);
    }
    const int nCode = nCodeSortie.value_or(0);
    if (nCode != 0 && sRogne(sTexte).empty()) return msg::kOutilEnEchec(nCode);
    // What a tool printed before it was killed does not explain its end.
    return nCode > kBaseCodeSignal ? Concatene(sRogne(sTexte), kFinLigne, msg::kOutilEnEchec(nCode)) : sTexte;
}

bool CLanceurOutils::bExecuteCommande(const CCommande& commande, CTStringView sCause) {
    const stSortieOutil sortie = Lance(commande, {}, Limite(), m_Export.Repertoires());
    return bConclut(commande, sortie, sortie.bReussi() && JugeSortieOutil(sortie.sSortie), sCause);
}

bool CLanceurOutils::bExecuteOutilJdk(EOutilJdk eOutil, const CCommande& commande, CTStringView sCause) {
    // The wildcards stay in what is shown, or one line would name every source of the project.
    const CCommande adaptee = Adaptee(eOutil, commande);
    const bool bAvecJokers = eOutil == EOutilJdk::Compilateur || eOutil == EOutilJdk::Archive;
    const stSortieOutil sortie =
        Lance(bAvecJokers ? DeveloppeJokers(adaptee) : adaptee, {}, Limite(), m_Export.Repertoires());
    return bConclut(adaptee, sortie, sortie.bReussi(), sCause);
}

bool CLanceurOutils::bConclut(const CCommande& commande, const stSortieOutil& sortie, bool bReussi,
                              CTStringView sCause) {
    TraceCommande(commande, sortie);
    if (!bReussi) SignaleErreurOutil(commande, sCause, sortie);
    return bReussi;
}

stSortieOutil CLanceurOutils::LanceOutil(const CCommande& commande, const stSurveillance& surveillance) {
    stSortieOutil sortie = Lance(commande, surveillance, Limite(), m_Export.Repertoires());
    TraceCommande(commande, sortie);
    return sortie;
}

stSortieOutil CLanceurOutils::LanceOutilJdk(EOutilJdk eOutil, const CCommande& commande) {
    return LanceOutil(Adaptee(eOutil, commande));
}

std::chrono::milliseconds CLanceurOutils::Limite() const {
    return m_Export.Reglages().delaiOutils;
}

// The step's own cause would blame its input, when only the time ran out.
void CLanceurOutils::SignaleErreurOutil(const CCommande& commande, CTStringView sCause, const stSortieOutil& sortie) {
    const bool bDelaiDesReglages = sortie.eFin == EFinOutil::DelaiDepasse && sortie.bDelaiDesReglages;
    SignaleErreurOutilTexte(
        commande, sortie.sCompteRendu(),
        bDelaiDesReglages ? msg::kCauseDelaiOutils(CValeurAffichee::Texte(sortie.sOutil), sortie.nSecondesAccordees())
                          : CTString(sCause));
}

void CLanceurOutils::SignaleErreurOutilTexte(const CCommande& commande, CTStringView sTexte, CTStringView sCause) {
    CXError erreur;
    erreur.FixeErreur(m_Export.Plateforme().eErreurCreation, CValeurAffichee::Texte(m_Export.Sortie().sChemin));
    if (!sCause.empty()) {
        erreur.AjouteTexte({});
        erreur.AjouteTexte(sCause);
    }
    erreur.AjouteTexte({});
    erreur.AjouteMessage(msg::kLigneDeCommande, commande.LigneAffichee());
    erreur.AjouteTexte({});
    erreur.AjouteMessage(msg::kErreurRetournee);
    erreur.AjouteTexte(CValeurAffichee::Lignes(sSansSecret(commande, sTexte)).sTexte());
    m_Export.Erreurs().AjouteErreur(erreur);
}

// The trace never fails a run.
void CLanceurOutils::TraceCommande(const CCommande& commande, const stSortieOutil& sortie) {
    const CTString& sRepertoire = m_Export.Repertoires().sGeneration;
    if (!m_Export.Reglages().bKeepLogCommande || sRepertoire.empty()) return;

    // Outside a run, the generation folder is the project's own.
    CDiskFile trace;
    const CTString sTrace = sJointChemin(sRepertoire, u"Trace.log");
    if (bCreeRepertoire(m_Export.Fichiers().Lieu(sRepertoire)) &&
        trace.bOuvre(m_Export.Fichiers().Lieu(sTrace), EAcces::LectureEcriture, EDisposition::OuvreToujours) &&
        trace.bPositionne(0, IXStream::EOrigine::Fin)) {
        trace.bEcritTexte(Concatene(
            commande.LigneAffichee().sTexte(), kFinLigne,
            CValeurAffichee::Lignes(sSansSecret(commande, sortie.sCompteRendu(stSortieOutil::ELignes::Entieres)))
                .sTexte(),
            kSeparateurTrace));
    }
}

// During a run, the run's own folder: private to this user and on the file system where the results are made.
CTemporairesOutil::CTemporairesOutil(const stRepertoires& repertoires) {
    if (repertoires.bEnCoursDeRun()) {
        m_sDossier = repertoires.sGeneration;
        return;
    }
    IApplicationHote* pApplication = pGetApplicationHote();
    const CTString sProfil = pApplication ? pApplication->Systeme().sGetRepertoireProfil() : CTString();
    m_bPropre = !sProfil.empty() && bCreeRepertoirePrive(sProfil, kDossierOutils)
                    ? bCreeRepertoireUniqueDans(sJointChemin(sProfil, kDossierOutils), kPrefixeOutil, m_sDossier)
                    : bCreeRepertoireUnique(kPrefixeOutil, m_sDossier);
    if (!m_bPropre) m_sDossier.clear();
}

CTemporairesOutil::~CTemporairesOutil() {
    if (m_bPropre) bSupprimeRepertoire(stLieu::HorsProjet(m_sDossier));
}

bool bLanceSansAttendre(CCommande commande) {
    commande.sProgramme = sProgrammeInstalle(commande.sProgramme);
    commande.bDetachee = true;
    CXError erreur;
    if (LanceurProcessus().pLance(commande, erreur)) return true;
    AfficheMessageErreur(GetTexteErreurs(erreur));
    return false;
}

}  // namespace vxjava

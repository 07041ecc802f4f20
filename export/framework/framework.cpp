/*
 * Finds the platform's framework archive, asks it for its version by running it with the JDK's
 * Java, and copies the folders that the generator's dependencies name out of a cache opened for
 * that version. Libraries and user files bypass the cache and go through one shared step that
 * copies them and can unpack them. The list of taken names belongs to the caller and ties these
 * two paths together: a name added for a user file is later refused to a library. A failure comes
 * back as false, null or nullopt and stops the steps that follow.
 */
#include "export/framework/framework.h"

#include "export/framework/cache.h"
#include "export/java_exporter.h"
#include "export/jdk/adaptation.h"
#include "export/messages.h"
#include "hostapi/application.h"
#include "hostapi/archive.h"
#include "hostapi/environment.h"
#include "javagen/java_generator.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/messages/ide_language.h"
#include "support/text/string_list.h"

namespace vxjava {

stEmplacementFramework CFramework::Emplacement() const {
    IApplicationHote& ide = *pGetApplicationHote();
    const CTStringView sPlateforme = m_Export.Plateforme().sNom;
    const CTString sRacine = sJointChemin(ide.Environnement().sGetRepertoire(kRepertoireFramework), sPlateforme);
    // Major version 18, minor 0 and platform "Java" give "VX180Java.jar".
    // bIntegreFichierUtilisateur compares user files with this same name.
    return {Formate(u"VX{0}{1}{2}.jar", ide.nGetVersionMajeure(), ide.nGetVersionMineure(), sPlateforme),
            sJointChemin(sRacine, bIDEEnFrancais() ? u"fr" : u"us"), sJointChemin(sRacine, u"lib"),
            sJointChemin(sRacine, u"dep")};
}

CTString CFramework::sCheminArchive() const {
    const stEmplacementFramework emplacement = Emplacement();
    return sJointChemin(emplacement.sRepArchive, emplacement.sNomArchive);
}

// The IDE's country is appended to the version that the archive prints, and the cache is opened
// with the result, so two countries with the same framework number do not ask for the same
// version.
std::optional<CTString> CFramework::LitVersionFramework() {
    const CCommande commande(m_Export.Jdk().pszGetCheminJava(), {u"-jar", sCheminArchive(), u"-c"});
    const stSortieOutil sortie = m_Export.Outils().LanceOutilJdk(EOutilJdk::Java, commande);
    // Output that parses is not enough: the tool must also have succeeded. Otherwise the error
    // takes the command line and the tool's report.
    if (const auto sVersion = VersionFramework(sortie.sSortie); sVersion && sortie.bReussi()) {
        return *sVersion + sGetPaysIDE();
    }
    CXError erreur;
    erreur.FixeErreur(EErreur::EchecExtractionFramework, CTexteDuModule(m_Export.Plateforme().sNom),
                      u"Unknown version.");
    erreur.AjouteMessage(msg::kLigneDeCommande, commande.LigneAffichee());
    erreur.AjouteTexte(CValeurAffichee::Lignes(sortie.sCompteRendu()).sTexte());
    m_Export.Erreurs().AjouteErreur(erreur);
    return std::nullopt;
}

std::unique_ptr<IArchiveHote> CFramework::pOuvreArchive() {
    const CTStringView sPlateforme = m_Export.Plateforme().sNom;
    IComposantArchive* pComposant = pGetApplicationHote()->pGetComposantArchive();
    CTString sRaison;
    auto pArchive = pComposant ? pComposant->pOuvre(sCheminArchive(), sRaison) : nullptr;
    // An archive that opens but has no entries is refused too. The error then says that it is
    // empty, whereas for one that did not open it gives the reason filled in by pOuvre.
    if (pArchive && pArchive->nGetNombreEntrees() > 0) return pArchive;
    m_Export.Erreurs().bEchec(EErreur::EchecExtractionFramework, CTexteDuModule(sPlateforme),
                              CTexteDuModule(pArchive ? msg::kFrameworkVide(CTexteDuModule(sPlateforme)) : sRaison));
    return nullptr;
}

bool CFramework::ExtraitFramework() {
    const auto sVersion = LitVersionFramework();
    // The cache is a local object, so its lock holds until this function returns and covers the
    // copying as well as the refill.
    CCacheFramework cache(m_Export.Erreurs());
    if (!sVersion || !cache.bOuvre(m_Export.Plateforme().sNom, *sVersion)) return false;

    const CDependencyBuilder& besoins = m_Export.pGetGenerateur()->Dependances();
    size_t nEtapes = besoins.RepertoiresSources().size() + besoins.RepertoiresRessources().size();
    std::unique_ptr<IArchiveHote> pArchive;
    // A complete cache is still refilled when the dependencies do not find their sources in it.
    // pArchive stays null when no refill is needed, and the steps below rely on that.
    if (!cache.bComplet() || !besoins.bSourcesPresentes(cache.sRepertoire())) {
        pArchive = pOuvreArchive();
        if (!pArchive) return false;
        // The refill takes one step per entry, so 3 source folders, 2 resource folders and 500
        // entries make 505 steps, against 5 when the cache can be used as it is.
        nEtapes += pArchive->nGetNombreEntrees();
    }

    CPileJauges& jauges = m_Export.Jauges();
    const auto bCopie = [&](const CDependencyBuilder::CNoms& repertoires, CTStringView sDestination) {
        return std::ranges::all_of(repertoires, [&](const CTString& sNom) {
            // A class that names no folder needs nothing.
            return jauges.bEtape({}, [&] {
                return sNom.empty() || m_Export.Fichiers().bCopieContenu(cache.sRepertoire() + sNom, sDestination);
            });
        });
    };
    return jauges.bSousJauge(nEtapes, msg::kExtractionFramework, HFenetre::Aucune, [&] {
        // The refill must come before the copies, which read from the cache. The first failure
        // skips whatever remains.
        return (!pArchive || cache.bRemplit(*pArchive, jauges)) &&
               bCopie(besoins.RepertoiresSources(), m_Export.Repertoires().sLibrairies) &&
               bCopie(besoins.RepertoiresRessources(), m_Export.Repertoires().sRessources);
    });
}

// Equals the number of steps that bCopieLibrairiesFramework takes when it succeeds, so a caller
// can size a gauge with it.
size_t CFramework::nNombreLibrairies() const {
    return m_Export.pGetGenerateur()->Dependances().Librairies().size();
}

bool CFramework::bCopieLibrairiesFramework(bool bFusionne, const CTStringArray& tabNomsPris) {
    const CTString sRepertoire = Emplacement().sRepLibrairies;
    return std::ranges::all_of(m_Export.pGetGenerateur()->Dependances().Librairies(), [&](const CTString& sNom) {
        // The search gives an index, so a negative result means that the name is free. A clash
        // ends the loop, but the libraries copied before it stay in place.
        if (nChercheDansListe(tabNomsPris, sNom, false) >= 0) {
            return m_Export.Erreurs().bEchec(EErreur::ArchiveEnDouble, CValeurAffichee::Texte(sNom));
        }
        return bCopieFichierVersRepertoire(sJointChemin(sRepertoire, sNom), bFusionne);
    });
}

bool CFramework::bIntegreFichierUtilisateur(CTStringView sFichier, bool bFusionne, CTStringArray& tabNomsPris) {
    const CTString sNom = sFichierDe(sFichier);
    if (nChercheDansListe(tabNomsPris, sNom, false) >= 0) {
        // Naming the framework's own archive, in whatever case, gets a more precise error than
        // another duplicate does.
        const bool bFramework = bEgalSansCasse(sNom, Emplacement().sNomArchive);
        return m_Export.Erreurs().bEchec(bFramework ? EErreur::FrameworkDejaReference : EErreur::ArchiveEnDouble,
                                         CValeurAffichee::Texte(sNom), CTexteDuModule(m_Export.Plateforme().sNom));
    }
    // The name is taken before the copy, and stays taken even if the copy fails.
    tabNomsPris.push_back(sNom);
    return bCopieFichierVersRepertoire(sFichier, bFusionne);
}

bool CFramework::bCopieFichierVersRepertoire(CTStringView sFichier, bool bFusionne) {
    const CTString sNom = sFichierDe(sFichier);
    const CTString sCopie = sJointChemin(m_Export.Repertoires().sLibrairies, sNom);
    return m_Export.Jauges().bEtape(sNom, [&] {
        if (!m_Export.Fichiers().bCopieFichierSiDifferent(sFichier, sCopie)) return false;
        if (!bFusionne) return true;
        // The archive is unpacked from its copy in the libraries folder. That copy is deleted
        // whether or not unpacking worked, so the result is kept first and returned after the
        // deletion.
        const bool bDeballee = bDeballe(sNom);
        bSupprimeFichierForce(stLieu::HorsProjet(sCopie));
        return bDeballee;
    });
}

// Expects the archive to be in the libraries folder already. The command runs in that folder,
// which is why the bare file name is enough.
bool CFramework::bDeballe(CTStringView sNomArchive) {
    CCommande commande(m_Export.Jdk().OutilExtraction().sChemin());
    if (commande.sProgramme.empty()) return m_Export.Erreurs().bEchec(EErreur::AucunExtracteur);
    commande.AjouteModele(m_Export.Jdk().pszGetOptionsExtraction()).Ajoute(sArgumentFichier(sNomArchive));
    commande.sDossier = m_Export.Repertoires().sLibrairies;

    const CTString sCause = msg::kCauseExtraction(CValeurAffichee::Texte(m_Export.Sortie().sChemin),
                                                  CTexteDuModule(m_Export.Plateforme().sNom));
    if (m_Export.Outils().bExecuteOutilJdk(EOutilJdk::Archive, commande, sCause)) return true;
    // The message naming the archive is inserted into the list's current error instead of being
    // raised as a separate one.
    m_Export.Erreurs().Erreur().InsereMessage(pDefinitionErreur(EErreur::ArchiveNonIntegrable)->message,
                                              CValeurAffichee::Texte(sNomArchive));
    return false;
}

}  // namespace vxjava

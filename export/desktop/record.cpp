/*
 * Writes the desktop settings to a binary record and reads them back. A header gives the version,
 * then one block holds the fields with no names, so the order of reading must match that of
 * writing exactly. Ecrit and Lit are the matching pair for the current layout, while LitAncien
 * follows the older one, whose fields depend on the version. Reading fills the exporter directly,
 * so after a failure it may hold part of a record.
 */
#include "export/desktop/record.h"

#include "export/desktop/desktop_exporter.h"
#include "export/records/record_fields.h"
#include "hostapi/application.h"
#include "support/files/path.h"
#include "support/streams/buffer.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

// Lit reads the same fields for 18 and 19; the one difference is that compilation options of an 18
// are converted. A field added to Ecrit needs a new number here and a test on it in Lit, or
// existing records would be read out of step.
constexpr std::uint32_t kVersion = 19;
constexpr std::uint32_t kPremiereVersionDuFormat = 18;  // the fields were laid out anew
constexpr int kPremiereVersionIDEAvecJava = 10;

// Works on references for the length of one call. Type and identity are taken from the exporter in
// both directions; only the output, the Java and the desktop settings can be replaced by a set
// given for writing.
class CEnregistrementBureau {
public:
    // Reads into the exporter's settings, or writes those given.
    CEnregistrementBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux) : m_Export(exporteur), m_Flux(flux) {}
    // These initializers take the place of the defaults given beside the members, so Ecrit writes
    // the settings passed in and not those of the run.
    CEnregistrementBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux, stReglagesBureau& reglages)
        : m_Export(exporteur),
          m_Flux(flux),
          m_Sortie(reglages.sortie),
          m_Java(reglages.java),
          m_Bureau(reglages.bureau) {}

    void Ecrit();
    void Lit(std::uint32_t nVersion);
    void LitAncien(std::uint32_t nVersion);

private:
    // Stored relative to the project, so that the record still finds its files after the project
    // has moved; sLitChemin does the reverse.
    void EcritChemin(CTStringView sChemin) { m_Flux.EcritChaine(m_Export.Repertoires().RendRelatifAuProjet(sChemin)); }
    CTString sLitChemin() { return m_Export.Repertoires().RendAbsoluDepuisProjet(m_Flux.sLitChaine()); }
    void LitTextes(std::initializer_list<CTString*> tabCibles);
    void PasseTextes(int nTextes);
    void LitOutils();
    void LitListeFichiersUtilisateur(CTStringView sListe);
    void RenommeAnciensFrameworks(CTString& sOptions) const;
    void PasseChampsAbandonnes(std::uint32_t nVersion);

    // Must be declared before the members below, whose initial values are taken from it.
    CExportJavaDesktop& m_Export;
    CVXBuffer& m_Flux;
    CErreursExport& m_Erreurs = m_Export.Erreurs();
    stEtatExport& m_Etat = m_Export.Etat();
    stIdentite& m_Identite = m_Export.Identite();
    const stSortie& m_Sortie = m_Export.Sortie();
    stParametresJava& m_Java = m_Export.ParametresJava();
    stParametresBureau& m_Bureau = m_Export.Bureau().Parametres();
    const CTString m_sFramework = m_Export.Framework().Emplacement().sNomArchive;
};

void CEnregistrementBureau::Ecrit() {
    // The type comes first here, whereas LitAncien finds it after the file list. EcritIdentite
    // writes what Lit takes apart into path, texts and flag.
    m_Flux.EcritU32(static_cast<std::uint32_t>(m_Etat.eType));
    EcritIdentite(m_Flux, m_Sortie, m_Identite);
    m_Flux.EcritChaine(m_Java.sCompilateur).EcritChaine(m_Java.sOptionsCompilation);
    m_Flux.EcritChaine(m_Bureau.sOutilArchive).EcritChaine(m_Bureau.sOptionsArchive).EcritChaine(m_Bureau.sManifeste);
    m_Flux.EcritChaine(m_Java.sOutilExtraction).EcritChaine(m_Java.sOptionsExtraction);
    EcritSignature(m_Flux, m_Java, m_Export.Repertoires(), m_Erreurs);

    m_Flux.EcritU32(m_Bureau.tabJarUtilisateur.size());
    for (const CJarUtilisateur& jar : m_Bureau.tabJarUtilisateur) {
        EcritChemin(jar.sChemin);
        m_Flux.EcritU32(jar.bSepare);
    }
    m_Flux.EcritU32(m_Bureau.tabAutresFichiers.size());
    for (const CTString& sFichier : m_Bureau.tabAutresFichiers) EcritChemin(sFichier);

    m_Flux.EcritU32(m_Bureau.bProjetEclipse).EcritU32(m_Etat.bSauvegardeProjet);
    m_Flux.EcritChaine(m_Bureau.sAdresseJNLP).EcritChaine(m_Bureau.sRepertoireDeploiement);
    m_Flux.EcritChaine(m_Java.sNiveauJava);
    EcritNumerosVersion(m_Flux, m_Identite.version);
}

void CEnregistrementBureau::Lit(std::uint32_t nVersion) {
    m_Flux.LitU32(m_Etat.eType);
    // Has to precede the archive and signature options: storing a new path clears both, and would
    // wipe them if they had already been read.
    m_Export.StockeCheminSortie(m_Flux.sLitChaine());
    LitTextes({&m_Identite.sSociete, &m_Identite.sDescription, &m_Identite.sCopyright, &m_Identite.version.sForcee});
    // The record holds one version text; the displayed one starts equal to the forced one.
    m_Identite.version.sTexte = m_Identite.version.sForcee;
    m_Flux.LitU32(m_Identite.bDrapeauVersion);
    LitTextes({&m_Java.sCompilateur, &m_Java.sOptionsCompilation});
    if (nVersion == kPremiereVersionDuFormat) {
        m_Java.sOptionsCompilation = sConvertitAnciennesOptions(m_Java.sOptionsCompilation, m_sFramework);
    }
    LitTextes({&m_Bureau.sOutilArchive, &m_Bureau.sOptionsArchive, &m_Bureau.sManifeste});
    LitOutils();

    // The count comes from the stream. Testing bValide at each turn stops the loop once the data
    // runs out, however large a damaged count may be.
    for (std::uint32_t nRestants = m_Flux.nLitU32(); nRestants > 0 && m_Flux.bValide(); --nRestants) {
        // Values in braces are evaluated from left to right, so the path is read before the mark,
        // as Ecrit wrote them. Ordinary call arguments would not guarantee that order.
        m_Bureau.tabJarUtilisateur.push_back({sLitChemin(), m_Flux.nLitU32() != 0});
    }
    for (std::uint32_t nRestants = m_Flux.nLitU32(); nRestants > 0 && m_Flux.bValide(); --nRestants) {
        m_Bureau.tabAutresFichiers.push_back(sLitChemin());
    }

    m_Flux.LitU32(m_Bureau.bProjetEclipse).LitU32(m_Etat.bSauvegardeProjet);
    LitTextes({&m_Bureau.sAdresseJNLP, &m_Bureau.sRepertoireDeploiement, &m_Java.sNiveauJava});
    LitNumerosVersion(m_Flux, m_Identite.version);
}

// The run was reset just before, so a text that these records leave empty keeps its default.
void CEnregistrementBureau::LitAncien(std::uint32_t nVersion) {
    // First for the same reason as in Lit: a changed path clears options that are read further
    // down.
    m_Export.StockeCheminSortie(m_Flux.sLitChaine());
    LitTextes({&m_Identite.sSociete, &m_Identite.sDescription, &m_Identite.sCopyright});
    m_Identite.SetTexteVersion(m_Flux.sLitChaine());
    m_Flux.LitU32(m_Identite.bDrapeauVersion);
    // The texts skipped here and below have no setting to go to, but must be consumed for the next
    // field to start at the right place.
    PasseTextes(nVersion <= 15 ? 2 : 1);

    LitTextes({&m_Java.sCompilateur, &m_Java.sOptionsCompilation});
    RenommeAnciensFrameworks(m_Java.sOptionsCompilation);
    // Follows the renaming, so the conversion already sees the current framework's name in the
    // options.
    m_Java.sOptionsCompilation = sConvertitAnciennesOptions(m_Java.sOptionsCompilation, m_sFramework);
    LitTextes({&m_Bureau.sOutilArchive, &m_Bureau.sOptionsArchive, &m_Bureau.sManifeste});
    PasseTextes(1);
    LitOutils();
    m_Flux.nLitU32();
    LitListeFichiersUtilisateur(m_Flux.sLitChaine());

    // Fields were appended one version at a time, so each test adds to those before it. A version
    // 5 record gives the type, the Eclipse and backup flags, the address and the folder, then
    // stops; its Java level keeps the default.
    if (nVersion >= 2) m_Flux.LitU32(m_Etat.eType);
    if (nVersion >= 3) m_Flux.LitU32(m_Bureau.bProjetEclipse);
    if (nVersion >= 4) m_Flux.LitU32(m_Etat.bSauvegardeProjet);
    if (nVersion >= 5) LitTextes({&m_Bureau.sAdresseJNLP, &m_Bureau.sRepertoireDeploiement});
    if (nVersion >= 6) LitTextes({&m_Java.sNiveauJava});
    if (nVersion >= 7) LitNumerosVersion(m_Flux, m_Identite.version);
    PasseChampsAbandonnes(nVersion);
}

// Versions 8 to 17 shared their record with the Android export.
void CEnregistrementBureau::PasseChampsAbandonnes(std::uint32_t nVersion) {
    CTStringArray tabIgnores;
    // Same scheme, with one field that version 15 no longer has. A version 9 record skips two
    // texts, one text and three numbers; a version 13 adds a text, a list, the list of pairs and
    // another text.
    if (nVersion >= 8) PasseTextes(2);
    if (nVersion >= 9) {
        PasseTextes(1);
        for (int n = 0; n < 3; ++n) m_Flux.nLitU32();
    }
    if (nVersion >= 10) PasseTextes(1);
    if (nVersion >= 11) LitListeChaines(m_Flux, tabIgnores);
    if (nVersion >= 12 && nVersion <= 14) SauteListeChaineEntier(m_Flux);
    if (nVersion >= 13) PasseTextes(1);
    if (nVersion >= 14) LitListeChaines(m_Flux, tabIgnores);
    if (nVersion >= 15) m_Flux.nLitU32();
    // Jumps over the whole block without reading what it contains.
    if (nVersion >= 16) m_Flux.PositionneA(m_Flux.nLitLongueurBloc());  // the icons by density
    if (nVersion >= 17) m_Flux.nLitU32();
}

void CEnregistrementBureau::LitTextes(std::initializer_list<CTString*> tabCibles) {
    for (CTString* psCible : tabCibles) m_Flux.LitChaine(*psCible);
}

void CEnregistrementBureau::PasseTextes(int nTextes) {
    while (nTextes-- > 0) m_Flux.sLitChaine();
}

void CEnregistrementBureau::LitOutils() {
    LitTextes({&m_Java.sOutilExtraction, &m_Java.sOptionsExtraction});
    LitSignature(m_Flux, m_Java, m_Export.Repertoires());
}

// One file a line: its path, a tab, and "2" for an archive that ships apart. An empty line ends the list.
void CEnregistrementBureau::LitListeFichiersUtilisateur(CTStringView sListe) {
    for (CTStringView sLigne : Decoupe(sListe, kFinLigne)) {
        // Anything after the first empty line is ignored.
        if (sLigne.empty()) return;
        const CTString sChemin = m_Export.Repertoires().RendAbsoluDepuisProjet(Decoupe(sLigne, u"\t").front());
        if (bEgalSansCasse(sExtensionDe(sChemin), u".jar")) {
            // With "lib\a.jar", a tab and "2" the archive ships apart; without the second column
            // it is packed in. The extension is compared regardless of case, and other files such
            // as notes.txt go to the plain list.
            m_Bureau.tabJarUtilisateur.push_back({sChemin, ExtraitChaine(sLigne, 1, u"\t") == u"2"});
        } else if (!sChemin.empty()) {
            m_Bureau.tabAutresFichiers.push_back(sChemin);
        }
    }
}

void CEnregistrementBureau::RenommeAnciensFrameworks(CTString& sOptions) const {
    // Runs from 10 up to the version before the current one: under version 12 it replaces
    // VX100Java.jar and VX110Java.jar. The search that ignores case catches a name typed in other
    // capitals.
    for (int nIDE = kPremiereVersionIDEAvecJava; nIDE < pGetApplicationHote()->nGetVersionMajeure(); ++nIDE) {
        const CTString sAncien = Formate(u"VX{0}0Java.jar", nIDE);
        RemplaceTout(sOptions, sAncien, m_sFramework);
        if (const size_t n = nChercheSansCasse(sOptions, sAncien); n != kIntrouvable) {
            sOptions.replace(n, sAncien.size(), m_sFramework);
        }
    }
}

}  // namespace

// The settings are taken by value because the record object keeps references to them; the copy
// lives until the block is closed.
void EcritParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux, stReglagesBureau reglages) {
    // Empties the buffer first, so a shorter record leaves no tail of the previous one.
    flux.AjusteTaille(0);
    flux.EcritEntete(kVersion, kPremiereVersionDuFormat);
    const size_t nBloc = flux.nDebutBloc();
    CEnregistrementBureau(exporteur, flux, reglages).Ecrit();
    flux.FinBloc(nBloc);
}

void EcritParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux) {
    EcritParametresBureau(exporteur, flux, exporteur.ReglagesAEcrire());
}

bool bLitParametresBureau(CExportJavaDesktop& exporteur, CVXBuffer& flux) {
    std::uint32_t nVersion = 0;
    flux.nRembobine();
    if (flux.nLitEntete(kVersion, &nVersion) != ELectureEntete::Ok) return false;
    // The block's length is not trusted, but one that runs past the stream may be that of a record cut short, whose
    // last text cut short could still pass for one of the older, untagged form: such a record must have whole tagged
    // texts, and a record cut anywhere then fails.
    const size_t nDebutBloc = flux.nPosition();
    // Kept because the stricter mode is meant for this record alone; it is put back after the
    // reading, whether or not that went well.
    const EModeChaine eMode = flux.eModeChaine();
    if (flux.nLitU32() > flux.nTaille() - nDebutBloc) flux.FixeModeChaine(EModeChaine::Marquee);

    CEnregistrementBureau enregistrement(exporteur, flux);
    // Below 18 the old layout applies. Choosing the wrong reader would put values into the wrong
    // fields, as nothing in the block names them.
    if (nVersion < kPremiereVersionDuFormat) {
        enregistrement.LitAncien(nVersion);
    } else {
        enregistrement.Lit(nVersion);
    }
    flux.FixeModeChaine(eMode);

    ETypeGeneration& eType = exporteur.Etat().eType;
    const bool bTypeConnu = eType >= ETypeGeneration::ParDefaut && eType <= ETypeGeneration::Sources;
    // An unknown type makes the reading fail, yet the exporter is still left with a usable one.
    // The default type is no failure: it becomes Application, as in bInitGeneration.
    if (!bTypeConnu || eType == ETypeGeneration::ParDefaut) eType = ETypeGeneration::Application;
    return bTypeConnu && flux.bValide();
}

}  // namespace vxjava

// The exporter as the Java generator sees it.
#pragma once

#include "export/generated/source_writer.h"
#include "export/java_exporter.h"
#include "hostapi/application.h"
#include "javagen/exporter.h"

namespace vxjava {

// Passes the generator's requests on to the exporter, the current project and the application, so
// that the generator depends only on the IExportJava interface. It keeps no state besides the
// reference to the exporter: settings, folders and identity are read afresh at each call, and a
// change made during the run is seen at the next one. Sources take one of two routes, an immediate
// write that returns its result or a queued one that reports a loss through a callback. Errors,
// progress and generated files go to the exporter's own objects.
class CLienGenerateur final : public IExportJava {
public:
    explicit CLienGenerateur(CExportJavaBase& exporteur) : m_Export(exporteur) {}

    IProjetHote& Projet() override { return *pGetProjetCourant(); }
    stOptionsGeneration stOptions() const override {
        const stReglagesIDE& reglages = m_Export.Reglages();
        // The values are matched to the fields by position, so their order must follow the
        // declaration of stOptionsGeneration.
        return {reglages.bCommentSourceFiles, reglages.bIndentSourceFiles, reglages.bSourceFileHeader};
    }
    CTString sNomProduit() const override { return pGetApplicationHote()->sGetNomProduit(); }
    // Where the user finds them once the run has ended, whatever private folder the run works in.
    CTString sDossierSources() const override {
        const stRepertoires& repertoires = m_Export.Repertoires();
        // Works out the published location for the answer only; the folders that the run is using
        // are left as they are.
        return repertoires.Deplaces(repertoires.sPublie).sCompilation;
    }
    bool bEstExportSources() const override { return m_Export.Etat().eType == ETypeGeneration::Sources; }
    bool bEstExportApplet() const override { return m_Export.Etat().eType == ETypeGeneration::Applet; }
    stEditeurApplication Editeur() override {
        const stIdentite& identite = m_Export.Identite();
        return {identite.sSociete, identite.sDescription, identite.GetCopyright()};
    }
    CTString GetTexteVersion() override { return m_Export.Identite().GetTexteVersion(); }
    CTString sGetNomSortie() override { return m_Export.Sortie().sNom; }
    IExportAndroid* pExportAndroid() override { return m_Export.pExportAndroid(); }
    // While a background writer is attached, the error list settles the queued writes before it is
    // used. A failed write queued earlier is thus reported ahead of this error.
    void AjouteErreur(const CXError& erreur) override { m_Export.Erreurs().AjouteErreur(erreur); }
    void AjouteAvertissement(const CXError& erreur) override { m_Export.Erreurs().AjouteAvertissement(erreur); }

    void OuvreJaugeGeneration(CTStringView sTitre, HFenetre hParent) override {
        m_Export.Jauges().OuvreJaugeGeneration(sTitre, hParent);
    }
    void OuvreJauge(int nEtapes, CTStringView sTitre, HFenetre hParent) override {
        m_Export.Jauges().OuvreJauge(nEtapes, sTitre, hParent);
    }
    void FermeJauge() override { m_Export.Jauges().FermeJauge(); }
    void DebutEtapeJauge(CTStringView sLibelle) override { m_Export.Jauges().DebutEtapeJauge(sLibelle); }
    void FinEtapeJauge() override { m_Export.Jauges().FinEtapeJauge(); }
    void SetDetailJauge(CTStringView sDetail) override { m_Export.Jauges().SetDetailJauge(sDetail); }

    bool bEcritSourceGenere(CTStringView sNomClasse, CTStringView sTexte) override {
        // The vxjava:: prefix is required: without it the name would resolve to this member, which
        // takes two arguments, and the call would not compile. The function first waits for queued
        // writes, so that an older text cannot land on top of this one.
        return vxjava::bEcritSourceGenere(m_Export, sNomClasse, sTexte);
    }
    // The returned string is empty and only lends its memory to the next text, so it says nothing
    // about success. A loss is told through SiPerdue, which runs on the caller's thread: at once
    // when there is no background writer, otherwise when the queue is settled. What it captures
    // must stay valid until then.
    CTString EcritSourceGenereSansAttendre(CTStringView sNomClasse, CTString sTexte,
                                           std::function<void()> SiPerdue) override {
        return vxjava::EcritSourceGenereSansAttendre(m_Export, sNomClasse, std::move(sTexte), std::move(SiPerdue));
    }
    // True does not mean that the text was written. If the project already has src\Foo.java, class
    // Foo returns true and the file keeps its content; a run that does not compile also returns
    // true without writing.
    bool bEcritSourceUtilisateur(CTStringView sNomClasse, CTStringView sTexte) override {
        return vxjava::bEcritSourceUtilisateur(m_Export, sNomClasse, sTexte);
    }
    // Only builds the path, and does not check that the file exists.
    CTString sCheminSourceUtilisateur(CTStringView sNomClasse) override {
        return vxjava::sCheminSourceUtilisateur(sNomClasse);
    }
    stLieu Lieu(CTStringView sChemin) override { return m_Export.Fichiers().Lieu(sChemin); }

    void AjouteFichiersElement(const CTStringArray& tabChemins) override { m_Export.AjouteFichiersElement(tabChemins); }
    CDependanceBase* pChercheFichierGenere(CTStringView sCle) override {
        return m_Export.FichiersGeneres().pChercheFichierGenere(sCle);
    }
    void PrepareFichiersAnalyse() override { m_Export.PrepareFichiersAnalyse(); }
    std::vector<const CDependanceBase*> FichiersGeneres() override { return m_Export.FichiersGeneres().Entrees(); }
    CTString pszGetNomFichierGenere(CTStringView sCle) override {
        return m_Export.FichiersGeneres().pszGetNomFichierGenere(sCle);
    }
    CTString pszGetSousRepertoireRessource(int nTypeRessource) override {
        return m_Export.pszGetSousRepertoireRessource(nTypeRessource);
    }
    bool bAjouteDependanceMemoire(std::string octets, CTStringView sNom, stPlacement placement) override {
        // The bytes and the placement are moved along, which spares a second copy of what may be a
        // large file.
        return m_Export.FichiersGeneres().bAjouteDependanceMemoire(std::move(octets), sNom, std::move(placement));
    }

private:
    // Not owned: the exporter must outlive this object.
    CExportJavaBase& m_Export;
};

}  // namespace vxjava

#include "tests/harness/zelkan.h"

#include "javagen/java_generator.h"
#include "support/files/path.h"
#include "tests/harness/edited_code.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/test_ide.h"

namespace vxjava {
namespace {

// The procedure whose call parts the statements under test from those before them.
constexpr CTStringView kMarkerCall = u"GVXCPCode.fVX_marque();";
// Searched for in tidied Java, hence no indentation around the braces. The leading line end keeps
// a brace that ends a longer line from matching.
constexpr CTStringView kEndOfProcedure = u"\n}\nfinally\n{\nfinExecProcGlobale();";

// Holds references to the options and the result, so both must outlive it. IExportAndroid is a
// private base: the generator reaches it through pExportAndroid, which answers null for a desktop
// translation.
class MemoryExporter final : public IExportJava, IExportAndroid {
public:
    MemoryExporter(IProjetHote& project, const TranslationOptions& options, Translation& result)
        : project_(project), options_(options), result_(result) {}

    IProjetHote& Projet() override { return project_; }
    stOptionsGeneration stOptions() const override { return {options_.comments, options_.indentation, false}; }
    CTString sNomProduit() const override { return u"Ostrane"; }
    CTString sDossierSources() const override { return u"src"; }
    bool bEstExportSources() const override { return options_.sources_only; }
    bool bEstExportApplet() const override { return options_.applet; }
    stEditeurApplication Editeur() override { return {u"Exemple", u"Un essai", u"(c) Exemple"}; }
    CTString sCheminSourceUtilisateur(CTStringView) override { return {}; }
    stLieu Lieu(CTStringView path) override { return stLieu::HorsProjet(path); }
    // Warnings join the errors in export_errors, so a test cannot tell them apart there.
    void AjouteAvertissement(const CXError& error) override { AjouteErreur(error); }
    void AjouteErreur(const CXError& error) override { result_.export_errors.push_back(error.sGetMessage()); }

    void OuvreJaugeGeneration(CTStringView, HFenetre) override {}
    void OuvreJauge(int, CTStringView, HFenetre) override {}
    void FermeJauge() override {}
    void DebutEtapeJauge(CTStringView) override {}
    void FinEtapeJauge() override {}
    void SetDetailJauge(CTStringView detail) override { result_.progress.emplace_back(detail); }

    IExportAndroid* pExportAndroid() override { return options_.android ? this : nullptr; }
    CTString GetTexteVersion() override { return u"1.0.0.0"; }
    CTString sGetNomSortie() override { return project_.sGetNom(); }
    void PrepareFichiersAnalyse() override {}
    bool bEcritSourceGenere(CTStringView name, CTStringView text) override {
        // A class written twice under one name keeps the later text.
        result_.classes[CTString(name)] = text;
        return true;
    }
    // Writes at once, and the function passed as the last argument is not called.
    CTString EcritSourceGenereSansAttendre(CTStringView name, CTString text, std::function<void()>) override {
        bEcritSourceGenere(name, text);
        return {};
    }
    bool bEcritSourceUtilisateur(CTStringView name, CTStringView text) override {
        return bEcritSourceGenere(name, text);
    }
    void AjouteFichiersElement(const CTStringArray& paths) override {
        for (const CTString& path : paths) {
            const CTString name = sNomDe(path) + sExtensionDe(path);
            // The key is the file name without its folder: of a/logo.png and b/logo.png,
            // try_emplace keeps the first and ignores the second.
            result_.images.try_emplace(name, path, name, stPlacement{});
        }
    }
    CDependanceBase* pChercheFichierGenere(CTStringView path) override {
        const auto found = result_.images.find(sNomDe(path) + sExtensionDe(path));
        // The pointer stays valid while more images are added, because std::map does not move its
        // elements.
        return found == result_.images.end() ? nullptr : &found->second;
    }
    std::vector<const CDependanceBase*> FichiersGeneres() override { return {}; }
    CTString pszGetNomFichierGenere(CTStringView) override { return {}; }
    CTString pszGetSousRepertoireRessource(int) override { return {}; }
    bool bAjouteDependanceMemoire(std::string, CTStringView, stPlacement) override { return true; }

    CTString sGetNomPackage() override { return u"com.exemple.essai"; }
    bool bDemarrageAuBoot() override { return options_.android_extras; }
    std::optional<CTString> NomDrawableIcone() override { return Extra<CTString>(u"icone"); }
    std::optional<CTString> CleGoogleMaps() override { return Extra<CTString>(u"cle"); }
    std::optional<CTString> IdentifiantAdMob() override { return Extra<CTString>(u"editeur"); }
    std::optional<stEcranPlateforme> EcranPlateforme() override {
        return Extra<stEcranPlateforme>({160, 25, 26, 48, 0, 320, 480});
    }
    std::optional<stDescriptionSplash> SplashScreen() override { return options_.splash; }
    int nGetNiveauAPIPlateforme() override { return 17; }
    int nGetVersionAPIMaps() override { return options_.maps_version; }
    CTString sGenereRessourcesWidget(const CGenereChampJava&, CTStringView, CGestionIDRessource&) override {
        return u"R.layout.widget";
    }

private:
    template <class T>
    std::optional<T> Extra(T value) const {
        return options_.android_extras ? std::optional(std::move(value)) : std::nullopt;
    }

    IProjetHote& project_;
    const TranslationOptions& options_;
    Translation& result_;
};

}  // namespace

CTString Tidy(CTStringView java) {
    // The lines are views into `java`, which has to live until they are joined. Two indented lines
    // "a;" and "b;" with a blank one between them become "a;\nb;".
    std::vector<CTStringView> lines;
    for (const CTStringView line : DecoupeLignes(java)) {
        if (!sRogne(line).empty()) lines.push_back(sRogne(line));
    }
    return sJoint(lines, u"\n");
}

CTString Translation::Class(CTStringView name) const {
    const auto found = classes.find(CTString(name));
    if (found != classes.end()) return Tidy(found->second);
    ADD_FAILURE() << "no class " << sVersUtf8(name) << " was generated";
    return {};
}

Translation Translate(const Files& files, const TranslationOptions& options) {
    devhost::IdeOptions ide_options;
    if (options.android) ide_options.mode = EModeHote::Android;
    TestIde test(files, ide_options, {}, options.confirmed_images);

    Translation result;
    EditedCode code(test.ide().ReadCode(), options);
    MemoryExporter exporter(test.ide().project(), options, result);
    CGenereCodeSourceJava generator(exporter, code, options.android ? kCiblesAndroid : kCibleBureau);
    if (options.imports) {
        EXPECT_TRUE(generator.bOuvreDescriptionFramework(
            InBuildTree(options.android ? u"data/FrameWork/Android/dep" : u"data/FrameWork/Java/dep")));
    }
    // A run of the test's own replaces bGenereProjet, and `succeeded` is then what that function
    // returned.
    result.succeeded = options.run ? options.run(generator) : generator.bGenereProjet(true);
    // Windows, errors and contexts are copied after the run, as the generator, the code and the
    // IDE end with this function.
    for (const auto& [name, window] : generator.Fenetres().Infos()) result.windows[name] = window;
    result.errors = code.errors().Items();
    result.contexts = code.contexts();
    for (const UstErreurHote& error : result.errors) result.codes.push_back(error.nCode);
    return result;
}

StatementTranslation TranslateStatements(CTStringView statements, const Surroundings& surroundings) {
    Files files = surroundings.files;
    // Takes the place of any collections/Code.zk among the caller's files. `before` stands on the
    // line of the procedure's header, and the call of Marque() separates it from the statements
    // under test.
    files[u"collections/Code.zk"] =
        sVersUtf8(Formate(u"PROCEDURE Test(); {0}\nMarque()\n{1}\nFIN\nPROCEDURE Marque(); FIN\n{2}",
                          surroundings.before, statements, surroundings.collection));
    TranslationOptions options = surroundings.options;
    // Calls the edit of surroundings.options, not that of the copy, which is this very function
    // and would call itself without end. Hand-built statements go in first, so the caller's edit
    // sees them.
    options.edit = [&](CTStringView routine, UstTraitementCompile& compiled, CMagasinNoeuds& nodes) {
        if (surroundings.build && routine == u"Test") surroundings.build(compiled.tabCorps, nodes);
        if (surroundings.options.edit) surroundings.options.edit(routine, compiled, nodes);
    };

    StatementTranslation result{Translate(files, options), {}, {}};
    result.collection = result.Class(u"GVXCPCode");
    const std::size_t marker = result.collection.find(kMarkerCall);
    // When the marker is missing, this search starts past the last character and fails too, so
    // testing `end` covers both.
    const std::size_t end = result.collection.find(kEndOfProcedure, marker);
    if (end == kIntrouvable) {
        ADD_FAILURE() << "the statements cannot be found in:\n" << sVersUtf8(result.collection);
        return result;
    }
    const std::size_t start = marker + kMarkerCall.size();
    // For "n++" the cut is a line end followed by "vVX_n.opInc();", and trimming removes the line
    // end left over from the marker's line.
    result.java = sRogne(sMilieu(result.collection, start, end - start));
    return result;
}

CTString JavaOf(CTStringView statements, CTStringView before, CTStringView collection) {
    const StatementTranslation result = TranslateStatements(statements, {CTString(before), CTString(collection)});
    // Warnings are in this list too, so they also fail the test.
    for (const UstErreurHote& error : result.errors) ADD_FAILURE() << error.nCode << ": " << sVersUtf8(error.sMessage);
    return result.java;
}

}  // namespace vxjava

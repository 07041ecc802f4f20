/*
 * Tests how the builder turns the framework classes noted during generation into imports, source
 * and resource folders, jars and activities. The fixture plays the database service and opens a
 * Description, which answers searches from the fixed records in kClasses. The tests then open,
 * empty and fill the builder in varying order, because imports last for one file while the other
 * needs build up over the project.
 */
#include "javagen/files/dependency_builder.h"

#include "tests/harness/printers.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// List fields separate their values with \r\n, and VXBare puts separators at the ends to prove
// that empty pieces are dropped. VXBare also has no package or activity. The values Never and
// unread must not turn up in any result.
const std::vector<CEnregistrement> kClasses = {
    {{u"NomClasse", u"GVXP"},
     {u"Package", u"core"},
     {u"RepSource", u"core"},
     {u"Librairies", u"base.jar"},
     {u"Activity", u"Never"}},
    {{u"NomClasse", u"VXMap"},
     {u"Package", u"geo"},
     {u"RepSource", u"geo"},
     {u"RepSourceDep", u"net\r\nui"},
     {u"RepRessources", u"icons"},
     {u"Activity", u"MapView"}},
    {{u"NomClasse", u"VXPin"},
     {u"Package", u"geo"},
     {u"RepSource", u"geo"},
     {u"RepSourceDep", u"unread"},
     {u"Librairies", u"a.jar\r\nb.jar"},
     {u"Activity", u"mapview"}},
    {{u"NomClasse", u"VXBare"},
     {u"RepSource", u"bare"},
     {u"RepRessources", u"\r\nsounds\r\n"},
     {u"Librairies", u"c.jar\r\n"}},
};

class Description final : public IAnalyseHote {
public:
    explicit Description(CTStringView missing_file) : missing_file_(missing_file) {}

    bool bOuvreFichier(CTStringView, CTStringView file, CTStringView) override { return file != missing_file_; }

    std::vector<CEnregistrement> Recherche(CTStringView, CTStringView item, CTStringView value,
                                           ERecherche how) const override {
        std::vector<CEnregistrement> found;
        std::ranges::copy_if(kClasses, std::back_inserter(found), [&](const CEnregistrement& record) {
            // A search must name an item that each record holds, as NomClasse is; Package is not
            // in VXBare.
            const CTString& text = record.find(item)->second;
            // Modes other than Exacte match by prefix, so an empty value selects all records.
            return how == ERecherche::Exacte ? text == value : text.starts_with(value);
        });
        return found;
    }

private:
    CTStringView missing_file_;
};

struct DependencyBuilder : testing::Test, IServiceBaseDeDonnees {
    // Each opening builds a new Description from the current missing_file, so a test can make one
    // opening fail and the next succeed.
    std::unique_ptr<IAnalyseHote> pOuvreAnalyse(CTStringView, CTStringView) override {
        return std::make_unique<Description>(missing_file);
    }

    bool Open() { return builder.bOuvreAnalyseFramework(*this, u"dep", u"secret"); }

    CTString Imports() {
        CTexteCode text;
        builder.bResoutDependances(text);
        return text.sTexte();
    }

    CTStringView missing_file;
    CDependencyBuilder builder;
};

TEST_F(DependencyBuilder, KeepsImportsForAFileAndNeedsForAProject) {
    ASSERT_TRUE(Open() && builder.bVideTout());
    // VXMap comes twice and VXPin shares its package, yet geo is imported once. VXUnknown adds
    // nothing, and VXBare, having no package, accounts for the bare "import .*;".
    for (CTStringView name : {u"VXMap", u"VXPin", u"VXMap", u"VXUnknown", u"VXBare"}) {
        builder.AjouteClasseFramework(name);
    }
    builder.AjouteImport(u"app.*");
    EXPECT_EQ(Imports(), u"import .*;\r\nimport app.*;\r\nimport geo.*;\r\n");

    // This clears the imports alone; the folders, jars and activities collected so far stay for
    // the project.
    builder.bVideClassesFichier();
    EXPECT_EQ(Imports(), u"");
    EXPECT_THAT(builder.RepertoiresSources(), ElementsAre(u"bare", u"core", u"geo", u"net", u"ui"));
    EXPECT_THAT(builder.RepertoiresRessources(), ElementsAre(u"icons", u"sounds"));
    EXPECT_THAT(builder.Librairies(), ElementsAre(u"a.jar", u"b.jar", u"base.jar", u"c.jar"));
    // Activities are told apart by case, so both spellings stay.
    EXPECT_THAT(builder.Activites(), ElementsAre(u"MapView", u"mapview"));
    EXPECT_FALSE(builder.bSourcesPresentes(u"/no/such/folder"));

    // Emptying everything still leaves core and base.jar, which come from the GVXP record and not
    // from a noted class.
    builder.bVideTout();
    EXPECT_THAT(builder.RepertoiresSources(), ElementsAre(u"core"));
    EXPECT_THAT(builder.Librairies(), ElementsAre(u"base.jar"));
    EXPECT_THAT(builder.Activites(), IsEmpty());

    // The next run notes again what its files need.
    builder.AjouteClasseFramework(u"VXMap");
    EXPECT_EQ(Imports(), u"import geo.*;\r\n");
    EXPECT_THAT(builder.RepertoiresSources(), ElementsAre(u"core", u"geo", u"net", u"ui"));
    EXPECT_THAT(builder.Activites(), ElementsAre(u"MapView"));
}

TEST_F(DependencyBuilder, ResolvesNothingUntilTheWholeDescriptionOpens) {
    missing_file = u"External";
    EXPECT_FALSE(Open());
    builder.AjouteClasseFramework(u"VXMap");
    EXPECT_EQ(Imports(), u"");
    EXPECT_EQ(builder.GetNomCompletClasse(u"VXMap"), std::nullopt);
    EXPECT_TRUE(builder.bSourcesPresentes(u"/no/such/folder"));

    // VXMap was noted while nothing was open. It is kept and resolved after the successful
    // opening, without being added again.
    missing_file = {};
    EXPECT_TRUE(Open());
    EXPECT_EQ(Imports(), u"import geo.*;\r\n");
    EXPECT_EQ(builder.GetNomCompletClasse(u"VXMap"), u"geo.VXMap");
    EXPECT_EQ(builder.GetNomCompletClasse(u"vxmap"), std::nullopt);
}

}  // namespace
}  // namespace vxjava

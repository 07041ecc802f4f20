// What the IDE asks of an exporter and vxhost has no command for, asked of the loaded library.
#include "devhost/exports/services.h"
#include "devhost/ide/attachment.h"
#include "devhost/ide/ide.h"
#include "hostapi/exporter.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/streams/buffer.h"
#include "support/values/any.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using enum EProprieteExport;
using testing::ElementsAre;

// Loads the export module into the test's own process and calls its exporter through the host
// interface, with a small project behind it. GoogleTest builds a new fixture for each test, so
// settings, log and folders start afresh. The settings buffer is the shared state: setting a
// property or importing older settings writes to it, and Get reads from it. The members' order
// matters, because each is built from earlier ones and destroyed before them: the folders, the
// log, the Ide that uses them, the module, the attachment, then the exporter it gives.
class LoadedExporter : public testing::Test {
protected:
    CAny Get(EProprieteExport property) {
        CAny value;
        // This is EXPECT_TRUE because the ASSERT macros return nothing and cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(exporter.vbGetPropriete(&settings, property, value)) << log.str();
        return value;
    }
    // The result is what the settings hold after the write, which may differ from the value given.
    CAny RoundTrip(EProprieteExport property, const CAny& value) {
        EXPECT_TRUE(exporter.vbSetPropriete(&settings, property, value, nullptr)) << log.str();
        return Get(property);
    }

    const TempFolder home{{{u"project.json", R"({"name": "Essai"})"},
                           {u"classes/Compte.zk", "CLASSE Compte\nFIN\n"},
                           {u"collections/Banque.zk", "PROCEDURE Ouvre()\nFIN\n"},
                           {u"windows/Accueil.json", "{}"}}};
    const TempFolder sources;
    std::ostringstream log;
    devhost::Ide ide{{.project_folder = home.Path(),
                      .settings = {{u"DebugOutDir", sources.Path()}},
                      .user_folder = home.Path(u"user")},
                     log};
    std::unique_ptr<IModule> module = devhost::LoadModule();
    devhost::Attachment attachment{*module, ide};
    IGenereLangage& exporter = attachment.Exporter(EPlateforme::Java);
    CVXBuffer settings;
};

TEST_F(LoadedExporter, EachElementExportWritesItsOwnSourceAndNoOther) {
    // The export runs while the argument is evaluated, so its files exist when the folder is
    // listed. Emptying the folder afterwards keeps them out of the next call's list.
    const auto written_by = [&](bool succeeded) {
        EXPECT_TRUE(succeeded) << log.str();
        CTStringArray names;
        for (const auto& file : ListeDossier(vxjava::stLieu::HorsProjet(sources.Path()))) names.push_back(file.sNom);
        bVideRepertoire(vxjava::stLieu::HorsProjet(sources.Path()));
        return names;
    };
    EXPECT_THAT(written_by(exporter.bExporteClasse(u"Compte")), ElementsAre(u"GVXCCompte.java"));
    EXPECT_THAT(written_by(exporter.bExporteCollection(u"Banque")), ElementsAre(u"GVXCPBanque.java"));
    EXPECT_THAT(written_by(exporter.bExporteFenetre(u"Accueil")), ElementsAre(u"GVXFAccueil.java"));
    // Exporting the project's code may write other files as well, so the check is that its class
    // is there and the window's is not.
    EXPECT_THAT(
        written_by(exporter.bExporteCodeProjet()),
        testing::AllOf(testing::Contains(u"GVXPEssai.java"), testing::Not(testing::Contains(u"GVXFAccueil.java"))));
    EXPECT_THAT(written_by(exporter.bExporteProjet()), testing::IsSupersetOf({u"GVXCCompte.java", u"GVXCPBanque.java",
                                                                              u"GVXFAccueil.java", u"GVXPEssai.java"}));
}

TEST_F(LoadedExporter, PropertiesAreWrittenToTheSettingsAndReadBackFromThem) {
    // Each text carries its property's number, so reading another property's value would show.
    for (const int number :
         {4, 60, 70, 71, 110, 111, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 134, 135, 136}) {
        const CTString text = Concatene(u"/value", number);
        EXPECT_EQ(RoundTrip(EProprieteExport{number}, CAny(text)).sTexte(), text);
    }
    // The number keeps its low 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(RoundTrip(NumeroVersion1, CAny::Entier(70000)).nEntier(), 4464);
    EXPECT_EQ(RoundTrip(ModeVersion, CAny::Entier(2)).nEntier(), 1);
    EXPECT_EQ(RoundTrip(ProjetEclipse, CAny::Entier(0)).nEntier(), 0);
    EXPECT_EQ(RoundTrip(TypeGeneration, CAny::Entier(4)).nEntier(), 4);

    const std::string before = settings.sOctets();
    EXPECT_FALSE(exporter.vbSetPropriete(&settings, EProprieteExport{131}, CAny::Entier(1), nullptr));
    // A refused property must leave the settings unchanged to the byte.
    EXPECT_EQ(settings.sOctets(), before);
}

TEST_F(LoadedExporter, TranslationTakesTheOutputNameAndDescriptionBackUpToTheMarker) {
    // This is a reference to the service's own list, so the edits below are what the exporter
    // reads back.
    auto& texts = ide.pGetServiceTraduction()->texts();
    EXPECT_TRUE(exporter.bExtraireMessage(&settings, {}));
    EXPECT_TRUE(texts.empty()) << "no translation tool is installed";

    // Setting this parameter is what makes the same call fill the list that stayed empty above.
    ide.Environnement().EcritParametreTexte(u"KORVADE2", u"1");
    EXPECT_TRUE(exporter.bExtraireMessage(&settings, {}));
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].sTexte, u"Essai.jar");
    texts[0].sTexte = u"Trial.jar";
    texts[1].sTexte = u"A trial";
    texts.push_back({u"After the marker", 50001});

    EXPECT_TRUE(exporter.bReintegreMessage(&settings, {}, nullptr));
    // The extension seen in "Essai.jar" is not part of the property, so "Trial.jar" comes back as
    // "Trial".
    EXPECT_EQ(Get(NomSortie).sTexte(), u"Trial");
    EXPECT_EQ(Get(Description).sTexte(), u"A trial");
}

TEST_F(LoadedExporter, EarlierSettingsAreImportedAndTheirKeyStoreIsADependency) {
    ASSERT_TRUE(exporter.bImporteVX9(settings, {.sCheminSortie = u"Ancien.jar",
                                                .sVersion = u"9.1",
                                                .sCompilateur = u"C:\\gone\\javac.exe",
                                                .sFichierCles = u"ancien.jks",
                                                .sMotDePasseFichierCles = u"s3cret",
                                                .eType = ETypeGeneration::Applet}));
    // A compiler that is not found leaves an error and an empty property, yet the import succeeds
    // and keeps the rest.
    EXPECT_THAT(exporter.pGetErreur()->sFormate(), HasText(u"javac.exe> n'a pas été trouvé."));
    EXPECT_EQ(Get(Compilateur).sTexte(), u"");
    EXPECT_EQ(Get(NomSortie).sTexte(), u"Ancien");
    EXPECT_EQ(Get(TexteVersion).sTexte(), u"9.1");
    EXPECT_EQ(Get(MotDePasseFichierCles).sTexte(), u"s3cret");
    EXPECT_EQ(Get(TypeGeneration).nEntier(), 2);

    CTStringArray dependencies;
    EXPECT_TRUE(exporter.bGetDependance(settings, dependencies));
    // The key store was given as a bare name, and is returned as a path in the project's folder.
    EXPECT_THAT(dependencies, ElementsAre(home.Path(u"ancien.jks")));
}

}  // namespace
}  // namespace vxjava

#include "hostapi/code/class_description.h"
#include "javagen/expressions/property_table.h"
#include "javagen/names/java_names.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

using enum EGenreResultat;

TEST(JavaNames, MapTypeCodes) {
    const CFormatNameJava names(kCibleBureau);
    const struct {
        MotType type;
        EGenreResultat kind;
        int canonical;
        bool supported;
    } cases[] = {
        {5, Entier8, 8, true},          {13, Monetaire, 13, true}, {17, ChaineAnsi, 81, true},
        {20, SourceDonnees, 16, true},  {28, Buffer, 30, true},    {31, Objet, 31, false},
        {32, Objet, 33, false},         {50, Objet, 50, true},     {83, TableauObjets, 83, true},
        {134, SourceDonnees, 19, true}, {135, Objet, 135, false},  {0x1025, Objet, 37, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        EXPECT_EQ(names.nGenreDepuisType(test.type), test.kind);
        EXPECT_EQ(names.nCodeTypeCible(test.type), test.canonical);
        EXPECT_EQ(names.bTypeDisponible(test.type), test.supported);
    }
    EXPECT_EQ(names.pszClasseEnveloppe(ChaineAnsi), u"VXChaineA");
    EXPECT_EQ(names.pszTypeCible(TableauObjetsCible), u"Object[]");

    const CListeAttributCommun growing{{{kAttributAgrandissement, u"", 1u}}};
    EXPECT_FALSE(names.pTypeDepuisCode(ZKTABLEAU, {}, &growing)->bEstGere());
}

TEST(JavaNames, WriteModifiersAndClassNames) {
    const CFormatNameJava names(kCibleBureau);
    EXPECT_EQ(names.sModificateurAcces(kMembrePrive | kMembreProtege), u"private");
    EXPECT_EQ(names.sModificateurAcces(kMembreProtege | kMembreStatique), u"protected static");
    EXPECT_EQ(names.FormateNomLitteral(u"Compte épargne", EGenreElement::Classe), u"GVXCCompte_epargne.class");
    EXPECT_EQ(names.FormateNomLitteral(u"xmlDocument", EGenreElement::TypeAvance), u"VXXMLDocument.class");
    EXPECT_EQ(names.FormateNomLitteral(u"", EGenreElement::Classe), u"VXClasse.class");
    EXPECT_EQ(names.FormateNomLitteral(u"", EGenreElement::Fenetre), u"null");

    EXPECT_EQ(names.FormateTypeHote({ZKI4}), u"VXEntier");
    EXPECT_EQ(names.FormateTypeHote({ZKDINO}), u"VXObjetDynamique");
    EXPECT_EQ(names.FormateTypeHote({ZKDINO, 0, std::make_shared<CZKCommunClass>(u"Image")}), u"VXImage");
}

TEST(JavaNames, KnowTheAdvancedTypesOfThePlatform) {
    CFormatNameJava names(kCibleBureau);
    EXPECT_FALSE(names.pTypeDepuisCode(ZKDINO, u"géoPosition")->bEstGere());
    names.FixeCibles(kCiblesAndroid);
    EXPECT_EQ(names.pTypeDepuisCode(ZKDINO, u"géoPosition")->sNomClasse(), u"VXGeoPosition");

    const CListeAttributCommun attributes{{{12, u"", CTString(u"Port \"1\"")}}};
    const PTypeGen client = names.pTypeDepuisCode(ZKDINO, u"wsClient", &attributes);
    EXPECT_EQ(client->pszFabrique(), u"VXWSManager.getClientWS");
    EXPECT_EQ(client->sArgumentsConstruction(), uR"(null, "Port \"1\"")");
}

TEST(GenericProperties, MergeNamesakesOfThePlatform) {
    const CTableProprietesGeneriques desktop(kCibleBureau);
    EXPECT_EQ(desktop.pCherche(u"AvecZoom"), nullptr);
    EXPECT_EQ(desktop.pCherche(u"caption")->sConstante, u"PROP_LIBELLE");
    EXPECT_EQ(desktop.pCherche(u"Note")->eGenre, Chaine);
    EXPECT_EQ(desktop.pCherche(u"RootNode")->sConstante, u"PROP_NOEUDRACINE");

    // On Android an advanced type has a Note too, which is no text, and an Altitude that widgets have.
    const CTableProprietesGeneriques android(kCiblesAndroid);
    EXPECT_EQ(android.pCherche(u"Note")->eGenre, Objet);
    EXPECT_EQ(android.pCherche(u"Altitude")->nCibles, kToutesCibles);
}

}  // namespace
}  // namespace vxjava

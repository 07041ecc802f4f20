/*
 * Checks the names and type codes that go into the generated Java code. A CFormatNameJava made for
 * a set of targets turns type codes into kinds, and kinds with names into class names or into type
 * objects that carry their names along. The targets matter: Android spells some class names
 * differently and has an advanced type that the desktop lacks. The last test looks at a property
 * table that depends on the targets too.
 */
#include "hostapi/code/class_description.h"
#include "javagen/expressions/property_table.h"
#include "javagen/names/java_names.h"
#include "platform/code_pages.h"
#include "tests/harness/printers.h"
#include "translator/model/type_names.h"

namespace vxjava {
namespace {

using enum EGenreResultat;

// The kind, the reduced code and the availability are separate answers. Code 32 is reduced to 33
// although it is not available, while 31 stays itself and is not available either. 0x1025 becomes
// 37, which is 0x25.
TEST(JavaNames, MapTypeCodes) {
    const CFormatNameJava names(kCibleBureau);
    const struct {
        MotType type;
        EGenreResultat kind;
        int canonical;
        bool supported;
    } cases[] = {
        {5, Entier8, 9, true},          {13, Monetaire, 13, true}, {17, ChaineAnsi, 81, true},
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

    // Attributes make a type of its own, whichever is asked for first.
    const CListeAttributCommun growing{{{kAttributAgrandissement, u"", 1u}}};
    EXPECT_TRUE(names.pTypeDepuisCode(ZKTABLEAU)->bEstGere());
    EXPECT_FALSE(names.pTypeDepuisCode(ZKTABLEAU, {}, &growing)->bEstGere());
    // Asked again after the variant with attributes, the plain type must give its first answer. A
    // cache keyed by the code alone would fail one of these three lines.
    EXPECT_TRUE(names.pTypeDepuisCode(ZKTABLEAU)->bEstGere());
}

// What the type check announces for a replaced integer is what the generated code holds, and where it is allocated
// as an element or a parameter too.
TEST(JavaNames, AReplacedIntegerIsAnnouncedAsWhatItsVariablesHold) {
    const CFormatNameJava names(kCibleBureau);
    // The loop adds one to the code, so it relies on the codes from ZKUI1 to ZKI2 being
    // consecutive and each having a substitute.
    for (MotType type = ZKUI1; type <= ZKI2; ++type) {
        SCOPED_TRACE(type);
        const std::optional<stTypeSubstitut> substitute = TypeSubstitut(type);
        // ASSERT leaves the test without a substitute, since the lines below read the optional
        // unchecked.
        ASSERT_TRUE(substitute);
        EXPECT_EQ(substitute->sTypeJava, names.pszTypeCible(names.nGenreDepuisType(type)));
        EXPECT_EQ(names.nGenreDepuisType(substitute->nType), names.nGenreDepuisType(type));
        EXPECT_EQ(names.nCodeTypeCible(type), substitute->nType);
    }
    EXPECT_EQ(TypeSubstitut(ZKUI8)->sTypeJava, u"long");
    EXPECT_EQ(NomTypeValeur(TypeSubstitut(ZKUI8)->nType), u"entier sur 8 octets");
}

TEST(JavaNames, WriteModifiersAndClassNames) {
    const CFormatNameJava names(kCibleBureau);
    // With both access flags set, private wins and protected is not written.
    EXPECT_EQ(names.sModificateurAcces(kMembrePrive | kMembreProtege), u"private");
    EXPECT_EQ(names.sModificateurAcces(kMembreProtege | kMembreStatique), u"protected static");
    // The literal is the class name plus .class: prefix GVXC, underscore for the space, accent
    // dropped. An empty name falls back to VXClasse for a class, but gives null for a window.
    EXPECT_EQ(names.FormateNomLitteral(u"Compte épargne", EGenreElement::Classe), u"GVXCCompte_epargne.class");
    EXPECT_EQ(names.FormateNomLitteral(u"xmlDocument", EGenreElement::TypeAvance), u"VXXMLDocument.class");
    EXPECT_EQ(names.FormateNomLitteral(u"", EGenreElement::Classe), u"VXClasse.class");
    EXPECT_EQ(names.FormateNomLitteral(u"", EGenreElement::Fenetre), u"null");

    EXPECT_EQ(names.FormateTypeHote({ZKI4}), u"VXEntier");
    EXPECT_EQ(names.FormateTypeHote({ZKDINO}), u"VXObjetDynamique");
    EXPECT_EQ(names.FormateTypeHote({ZKDINO, 0, std::make_shared<CZKCommunClass>(u"Image")}), u"VXImage");
}

// The two directions are not inverses. '$', '%' and 0x1025 lead to Classe, but Classe leads back
// to '%' alone. Superchamp, Menu and Volet share '-', so the code no longer tells them apart.
TEST(GeneratedTypes, TakeTheirKindFromTheCodeAndTheirCodeFromTheKind) {
    using enum EGenreElement;
    const std::pair<MotType, EGenreElement> codes[] = {
        {'$', Classe},      {'%', Classe},      {')', Fenetre},   {'[', FenetreInterne}, {'o', TypeAvance},
        {'H', ObjetDotNet}, {0x89, ObjetWinRT}, {0x1025, Classe}, {ZKI4, Variable},      {ZKTABLEAU, Variable},
    };
    for (const auto& [code, kind] : codes) EXPECT_EQ(nGenreDepuisCodeType(code), kind) << code;

    const std::pair<EGenreElement, MotType> kinds[] = {
        {Fenetre, ')'},     {FenetreInterne, '['}, {Classe, '%'},      {Champ, '-'},       {ChampTable, '-'},
        {Superchamp, '-'},  {Menu, '-'},           {Volet, '-'},       {ZoneRepetee, '-'}, {TypeAvance, 'o'},
        {ObjetDotNet, 'H'}, {Requete, '0'},        {ObjetWinRT, 0x89}, {Projet, 0x1F},     {Collection, 0x1F},
    };
    for (const auto& [kind, code] : kinds) EXPECT_EQ(nCodeDepuisGenre(kind), code) << static_cast<int>(kind);

    const std::pair<int, EGenreElement> controls[] = {
        {1, Fenetre},     {9, ChampTable},  {35, ChampTable}, {30, ZoneRepetee}, {32, FenetreInterne},
        {40, Superchamp}, {43, Superchamp}, {57, Volet},      {2, Champ},
    };
    for (const auto& [control, kind] : controls) EXPECT_EQ(nGenreDepuisTypeHote(control), kind) << control;

    // Compatibility has a direction: the same two kinds are accepted in one order and refused in
    // the other.
    EXPECT_TRUE(bGenresCompatibles(Entier8, Entier));
    EXPECT_FALSE(bGenresCompatibles(Entier, Entier8));
}

// The host name keeps its spaces and accents. The class name is cleaned and gets the prefix of its
// kind, and the adapter name is cleaned without that prefix: Fiche client gives GVXFFiche_client
// and Fiche_clientAdapter.
TEST(GeneratedTypes, AreNamedAfterTheirElementOrTheirWrapperClass) {
    const CFormatNameJava names(kCibleBureau);
    // In some rows the name does not decide. ZKI4 drops the name it is given and uses VXEntier,
    // and ZKINSTANCE without a name falls back to VXObjet, which still gets the prefix and becomes
    // GVXCVXObjet.
    const struct {
        PTypeGen type;
        MotType code;
        CTStringView host, java_class, adapter;
    } cases[] = {
        {names.pTypeDepuisGenre(EGenreElement::Variable, u""), 0x1F, u"VXObjet", u"VXObjet", u"VXObjetAdapter"},
        {names.pTypeDepuisGenre(EGenreElement::Collection, u"Outils"), 0x1F, u"Outils", u"GVXCPOutils",
         u"OutilsAdapter"},
        {names.pTypeDepuisCode(ZKINSTANCE), ZKINSTANCE, u"VXObjet", u"GVXCVXObjet", u"VXObjetAdapter"},
        {names.pTypeDepuisGenre(EGenreElement::Fenetre, u"Fiche client"), ')', u"Fiche client", u"GVXFFiche_client",
         u"Fiche_clientAdapter"},
        {names.pTypeDepuisNom(u"Ligne"), ZKSTRUCTURE, u"Ligne", u"GVXCLigne", u"LigneAdapter"},
        {names.pTypeDepuisCode(ZKI4, u"ignoré"), ZKI4, u"VXEntier", u"VXEntier", u"VXEntierAdapter"},
        {names.pTypeDepuisTypeHote({ZKINSTANCE, 0, std::make_shared<CZKCommunClass>(u"Compte épargne")}), ZKINSTANCE,
         u"Compte épargne", u"GVXCCompte_epargne", u"Compte_epargneAdapter"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(sVersUtf8(test.java_class));
        EXPECT_EQ(test.type->nCode(), test.code);
        EXPECT_EQ(test.type->sNomHote(), test.host);
        EXPECT_EQ(test.type->sNomClasse(), test.java_class);
        EXPECT_EQ(test.type->sNomAdapter(), test.adapter);
    }
}

TEST(JavaNames, KnowTheAdvancedTypesOfThePlatform) {
    // Not const, because the targets are replaced below on the same object. The same code and name
    // then give another type, so an answer from before the change must not be reused.
    CFormatNameJava names(kCibleBureau);
    EXPECT_FALSE(names.pTypeDepuisCode(ZKDINO, u"géoPosition")->bEstGere());
    names.FixeCibles(kCiblesAndroid);
    EXPECT_EQ(names.pTypeDepuisCode(ZKDINO, u"géoPosition")->sNomClasse(), u"VXGeoPosition");

    // The attribute's value reaches the construction arguments as a Java string literal, with its
    // quotes escaped, after a null first argument.
    const CListeAttributCommun attributes{{{12, u"", CTString(u"Port \"1\"")}}};
    const PTypeGen client = names.pTypeDepuisCode(ZKDINO, u"wsClient", &attributes);
    EXPECT_EQ(client->pszFabrique(), u"VXWSManager.getClientWS");
    EXPECT_EQ(client->sArgumentsConstruction(), uR"(null, "Port \"1\"")");
}

// An element's name, and what the generated code calls it.
struct NamedElement {
    EGenreElement kind;
    CTStringView name, java;
};

// Names that javac took keep the generated names that they had, since native code written in the IDE calls them.
TEST(JavaNames, KeepTheNamesThatBuiltBefore) {
    using enum EGenreElement;
    // An accent is dropped where the letter splits into a base letter and a mark, as in é or ώ; ß,
    // Œ, Ø and Þ have no such split and stay. Größe shows both and becomes Große. For Traitement
    // the name is put in lower case as well.
    const CFormatNameJava names(kCibleBureau);
    const NamedElement cases[] = {
        {Traitement, u"Δέλτα", u"fVX_δελτα"},
        {Traitement, u"Привет мир", u"fVX_привет_мир"},
        {Variable, u"Ζωή", u"vVX_Ζωη"},
        {Variable, u"Größe", u"vVX_Große"},
        {Champ, u"Кнопка", u"mVX_Кнопка"},
        {Champ, u"Œil", u"mVX_Œil"},
        {Classe, u"Κύκλος", u"GVXCΚυκλος"},
        {Classe, u"Кошка", u"GVXCКошка"},
        {Projet, u"Cœur", u"GVXPCœur"},
        {Fenetre, u"Straße", u"GVXFStraße"},
        {Fenetre, u"Ørsted", u"GVXFØrsted"},
        {Projet, u"Þing", u"GVXPÞing"},
        {Projet, u"Ĳssel", u"GVXPĲssel"},
        {Projet, u"Année", u"GVXPAnnee"},
        {Fenetre, u"中文 窗口", u"GVXF中文_窗口"},
    };
    for (const auto& [kind, name, java] : cases) {
        // Three kinds have a method of their own. The others go to FormateNomClasse, which needs
        // the kind to choose between GVXC, GVXP and GVXF.
        const CTString made = kind == Traitement ? names.FormateNomTraitement(name)
                              : kind == Variable ? names.FormateNomVariable(name)
                              : kind == Champ    ? names.FormateNomMembre(name)
                                                 : names.FormateNomClasse(name, kind);
        EXPECT_EQ(made, java) << sVersUtf8(name);
    }
}

// aapt takes only ASCII in the class names of a manifest: on Android, the project's and the windows' classes are
// named in ASCII everywhere the generated code names them; other classes keep their letters.
TEST(JavaNames, NameInAsciiWhatAaptReads) {
    using enum EGenreElement;
    const CFormatNameJava android(kCiblesAndroid);
    // Letters with a usual ASCII spelling are written out, ß as ss and Þ as TH. Other characters
    // become an underscore and their code point in hexadecimal, and a hyphen a plain underscore:
    // Δ-Ж gives _394, _ and _416, hence the double underscore. The emoji takes two UTF-16 units
    // but is written as one code point, 1F600.
    const NamedElement cases[] = {
        {Projet, u"Cœur", u"GVXPCoeur"},         {Projet, u"Œuvre", u"GVXPOEuvre"},
        {Fenetre, u"Straße", u"GVXFStrasse"},    {Fenetre, u"Ørsted", u"GVXFOrsted"},
        {Projet, u"Þing", u"GVXPTHing"},         {Fenetre, u"Ĳssel", u"GVXFIJssel"},
        {Projet, u"Année", u"GVXPAnnee"},        {Fenetre, u"Δ-Ж", u"GVXF_394__416"},
        {Projet, u"Emoji😀", u"GVXPEmoji_1F600"}, {Fenetre, u"Ω≈ç√", u"GVXF_3A9_2248c_221A"},
        {Classe, u"Cœur", u"GVXCCœur"},          {Requete, u"Straße", u"GVXRStraße"},
        {FenetreInterne, u"Œil", u"GVXFIŒil"},
    };
    for (const auto& [kind, name, java] : cases) {
        EXPECT_EQ(android.FormateNomClasse(name, kind), java) << sVersUtf8(name);
        EXPECT_EQ(CFormatNameGen::FormateNomClasse(name, kind, EPlateformeNoms::Android), java) << sVersUtf8(name);
    }
    // Type objects and class literals must come to the same spelling as the class itself, or the
    // generated code would refer to a class that does not exist.
    EXPECT_EQ(android.pTypeDepuisGenre(Fenetre, u"Cœur")->sNomClasse(), u"GVXFCoeur");
    EXPECT_EQ(android.FormateNomLitteral(u"Cœur", Fenetre), u"GVXFCoeur.class");
    // The targets change from window to window; the names stay those of the platform.
    CFormatNameJava widget(kCiblesAndroid);
    widget.FixeCibles(kCibleWidget);
    EXPECT_EQ(widget.FormateNomClasse(u"Cœur", Fenetre), u"GVXFCoeur");
    EXPECT_EQ(CFormatNameJava(kCibleBureau).pTypeDepuisGenre(Fenetre, u"Cœur")->sNomClasse(), u"GVXFCœur");
    // Names other than classes' are the desktop's.
    EXPECT_EQ(android.FormateNomMembre(u"Cœur"), u"mVX_Cœur");
}

TEST(GenericProperties, MergeNamesakesOfThePlatform) {
    const CTableProprietesGeneriques desktop(kCibleBureau);
    EXPECT_EQ(desktop.pCherche(u"AvecZoom"), nullptr);
    EXPECT_EQ(desktop.pCherche(u"caption")->sConstante, u"PROP_LIBELLE");
    EXPECT_EQ(desktop.pCherche(u"Note")->eGenre, Chaine);
    EXPECT_EQ(desktop.pCherche(u"RootNode")->sConstante, u"PROP_NOEUDRACINE");

    // On Android an advanced type has a Note too, which is no text, and an Altitude that widgets have.
    const CTableProprietesGeneriques android(kCiblesAndroid);
    // On the desktop Note is a Chaine, so a table made for one set of targets cannot serve
    // another.
    EXPECT_EQ(android.pCherche(u"Note")->eGenre, Objet);
    EXPECT_EQ(android.pCherche(u"Altitude")->nCibles, kToutesCibles);
}

}  // namespace
}  // namespace vxjava

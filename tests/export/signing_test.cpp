/*
 * Checks the signing of archives: the algorithms chosen for a key, the commands given to the key
 * tool and the signer, the values refused, and the making, checking and copying of the key store.
 * The algorithm tests run tables of cases through free functions. The others drive the CSignature
 * of a Desktop, whose setters store accepted values in ParametresJava and leave an error to take
 * when they refuse one. The tests that create a store or copy one begin a run first and hold it to
 * their end.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include "export/signing/tool_store.h"
#include "tests/export/fixture.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// What Android verifies (digest, then signature algorithm): SHA-1 everywhere, SHA-256 with RSA from level 18, with DSA
// and EC from level 21. Java verifies what the signer chooses.
TEST(SignatureAlgorithms, SuitTheKeyAndTheOldestLevelThatThePackageDeclares) {
    using enum EGenreCle;
    struct {
        EGenreCle key;
        // Empty when no Android level is declared; the signature algorithm is then left empty too,
        // as it is for a key of unknown kind at level 19.
        std::optional<int> level;
        // Digest and signature change at their own levels. For RSA both change between 17 and 18,
        // while a DSA or EC key at 20 already has SHA-256 digests but a SHA-1 signature.
        stAlgorithmesSignature chosen;
    } const cases[] = {
        {RSA, std::nullopt, {u"SHA-256", u""}},     {DSA, std::nullopt, {u"SHA-256", u""}},
        {RSA, 17, {u"SHA-1", u"SHA1withRSA"}},      {RSA, 18, {u"SHA-256", u"SHA256withRSA"}},
        {DSA, 20, {u"SHA-256", u"SHA1withDSA"}},    {DSA, 21, {u"SHA-256", u"SHA256withDSA"}},
        {EC, 17, {u"SHA-1", u"SHA1withECDSA"}},     {EC, 20, {u"SHA-256", u"SHA1withECDSA"}},
        {EC, 21, {u"SHA-256", u"SHA256withECDSA"}}, {Inconnu, 19, {u"SHA-256", u""}},
    };
    for (const auto& [key, level, chosen] : cases) {
        const stAlgorithmesSignature algorithms = AlgorithmesSignature(key, level);
        EXPECT_EQ(sVersUtf8(algorithms.sEmpreinte), sVersUtf8(chosen.sEmpreinte)) << level.value_or(0);
        EXPECT_EQ(sVersUtf8(algorithms.sSignature), sVersUtf8(chosen.sSignature)) << level.value_or(0);
    }
}

TEST(SignatureAlgorithms, ReplaceOnlyTheStoredSha1AndNameOneWhereTheOptionsNameNone) {
    const stAlgorithmesSignature for_android{u"SHA-256", u"SHA256withRSA"};
    struct {
        CTStringView stored;
        // An empty signature algorithm takes -sigalg and its value out of the line, as in the
        // second case, which also shows that sha-1 is recognised like SHA1.
        stAlgorithmesSignature algorithms;
        // SHA-512 is the user's own choice and stays. Where no option is given, only -sigalg is
        // added, in front of the others and without a digest. A last -sigalg with no value after
        // it is left alone, and no second one is added.
        CTStringView launched;
    } const cases[] = {
        {u"jarsigner -digestalg SHA1 -sigalg SHA1withDSA a.jar k", for_android,
         u"jarsigner -digestalg SHA-256 -sigalg SHA256withRSA a.jar k"},
        {u"jarsigner -digestalg sha-1 -sigalg SHA1withDSA a.jar k",
         {u"SHA-256", u""},
         u"jarsigner -digestalg SHA-256 a.jar k"},
        {u"jarsigner -digestalg SHA-512 -sigalg SHA512withRSA a.jar k", for_android,
         u"jarsigner -digestalg SHA-512 -sigalg SHA512withRSA a.jar k"},
        {u"jarsigner -verbose a.jar k", for_android, u"jarsigner -sigalg SHA256withRSA -verbose a.jar k"},
        {u"jarsigner a.jar -sigalg", for_android, u"jarsigner a.jar -sigalg"},
    };
    for (const auto& [stored, algorithms, launched] : cases) {
        EXPECT_EQ(sVersUtf8(AvecAlgorithmes(CCommande().AjouteModele(stored), algorithms).sLigne()),
                  sVersUtf8(launched));
    }
}

// The key tool's detailed listing names the key in a line of its own.
TEST(SignatureAlgorithms, TellTheKindOfKeyThatTheKeyToolLists) {
    // Only the line on the subject's public key counts: SHA256withRSA by itself gives no kind.
    // RSASSA-PSS has to stay unknown, so looking for the letters RSA in that line would not do.
    const std::pair<const char*, EGenreCle> cases[] = {
        {"Signature algorithm name: SHA256withRSA\nSubject Public Key Algorithm: 4096-bit RSA key\nVersion: 3\n",
         EGenreCle::RSA},
        {"Subject Public Key Algorithm: 1024-bit DSA key\n", EGenreCle::DSA},
        {"Subject Public Key Algorithm: 256-bit EC (secp256r1) key\n", EGenreCle::EC},
        {"Subject Public Key Algorithm: 2048-bit RSASSA-PSS key\n", EGenreCle::Inconnu},
        // An older key tool names only the certificate's algorithm, which a CA's key may have made.
        {"Signature algorithm name: SHA256withRSA\n", EGenreCle::Inconnu},
    };
    for (const auto& [listing, kind] : cases) EXPECT_EQ(eGenreCleListee(listing), kind) << listing;
}

TEST(Signature, DerivesItsDefaultsFromTheCompanyAndShowsNoPassword) {
    Desktop desktop;
    CSignature& signature = desktop->Signature();
    // With no company set, the name comes out as Essai, and the 0 brings its five characters to
    // the six that keytool requires. Societe_Dupont below is long enough and gets none.
    EXPECT_EQ(signature.pszGetMotDePasseCle(), u"Essai0");
    desktop->Identite().sSociete = u"Société Dupont";
    // The company loses its accents and its space becomes an underscore, as the same text serves
    // as file name, key name and password.
    const CTString store = desktop.folder().Path(u"Societe_Dupont.jks");
    EXPECT_EQ(signature.pszGetMotDePasseFichierCles(), u"Societe_Dupont");
    // The passwords appear as {storepass} and {keypass}, so this text can be shown or stored
    // without giving them away.
    EXPECT_EQ(signature.SubstitueParametresCle(false),
              u" -genkey -keystore \"" + store + u"\" -storepass {storepass} -alias Societe_Dupont -keypass {keypass}" +
                  u" -dname cn=\"Societe_Dupont\",o=\"Societe_Dupont\"");

    ASSERT_TRUE(signature.bSetNomCle(u"ma clé", true));
    EXPECT_EQ(signature.pszGetOptionsSignature(), u" -keystore \"" + store +
                                                      u"\" -storepass {storepass} -keypass {keypass}" +
                                                      u" -digestalg SHA1 -sigalg SHA1withDSA \"Essai.jar\" \"ma clé\"");
    // Setting the text that is already the default stores nothing, so the options go on following
    // later changes of company, key or store.
    signature.bSetOptionsSignature(signature.pszGetOptionsSignature());
    EXPECT_EQ(desktop->ParametresJava().sOptionsSignature, u"");
}

TEST(Signature, ShowsItsDefaultsOnlyWhenAskedAndMakesAStoreOnlyWhileItIsMissing) {
    Desktop desktop;
    CSignature& signature = desktop->Signature();
    const CTString store = desktop.folder().Path(u"Essai.jks");
    // With false a getter gives only what is stored, here nothing; with true it falls back to the
    // default.
    EXPECT_EQ(signature.pszGetFichierCles(false), u"");
    EXPECT_EQ(signature.pszGetFichierCles(true), store);
    EXPECT_EQ(signature.pszGetNomCle(false), u"");
    EXPECT_EQ(signature.pszGetNomCle(true), u"Essai");
    EXPECT_EQ(signature.pszGetMotDePasseFichierClesParDefaut(), u"Essai0");
    EXPECT_EQ(signature.pszGetMotDePasseCleParDefaut(), u"Essai0");
    ASSERT_TRUE(signature.bSetNomCle(u"k", false));
    EXPECT_EQ(signature.pszGetNomCle(false), u"k");

    EXPECT_TRUE(signature.bSetCommandeCle(u" -genkey -v", true));
    EXPECT_EQ(desktop->ParametresJava().sCommandeCle, u" -genkey -v");
    // The default command is stored as empty, which also drops the custom one set just before.
    EXPECT_TRUE(signature.bSetCommandeCle(signature.ConstruitCommandeGenKey(false), false));
    EXPECT_EQ(desktop->ParametresJava().sCommandeCle, u"");
    EXPECT_TRUE(signature.bSetOptionsSignature(u" -verbose"));
    EXPECT_EQ(desktop->ParametresJava().sOptionsSignature, u" -verbose");
    EXPECT_TRUE(signature.bSetOptionsSignature(u""));
    EXPECT_EQ(desktop->ParametresJava().sOptionsSignature, u"");

    std::optional<CCommande> key_tool;
    CCommande signer;
    signature.ConstruitCommandesSignature(&key_tool, &signer);
    ASSERT_TRUE(key_tool);
    EXPECT_THAT(key_tool->tabArguments, testing::Contains(u"-genkey"));
    EXPECT_THAT(key_tool->tabArguments, testing::Contains(store));
    EXPECT_THAT(signer.tabArguments, testing::Contains(u"Essai.jar"));
    EXPECT_THAT(signer.tabArguments, testing::Contains(u"k"));
    // An empty file is enough: whether to make a store depends on its presence, not on its
    // content.
    desktop.folder().Write(u"Essai.jks", "");
    // key_tool still holds the command of the first call, so this call has to reset it and not
    // merely leave it alone. The signer may be null when it is not wanted.
    signature.ConstruitCommandesSignature(&key_tool, nullptr);
    EXPECT_FALSE(key_tool);
}

TEST(Signature, RefusesWhatTheToolsCouldNotUse) {
    Desktop desktop;
    CSignature& signature = desktop->Signature();
    // Taking the error after each refusal keeps the next check from seeing an older one.
    const auto refusal = [&](bool accepted) {
        EXPECT_FALSE(accepted);
        return desktop.TakeError();
    };
    EXPECT_THAT(refusal(signature.bSetFichierCles(u".\\k.jks", false)), IsError(EErreur::FichierClesInvalide));
    EXPECT_THAT(refusal(signature.bSetFichierCles(u"/no/such/k.jks", false)), IsError(EErreur::RepertoireInexistant));
    EXPECT_THAT(refusal(signature.bSetFichierCles(u"k#1.jks", false)), IsError(EErreur::DieseDansFichierCles));
    // With true the file has to exist already. With false a name for a store still to be made is
    // accepted, as the key tool test below relies on.
    EXPECT_THAT(refusal(signature.bSetFichierCles(u"k.jks", true)), IsError(EErreur::FichierInexistant));
    // Five characters, one fewer than keytool takes for a store.
    EXPECT_THAT(refusal(signature.bSetMotDePasseFichierCles(u"12345", false)),
                IsError(EErreur::MotDePasseFichierInvalide));
    EXPECT_THAT(refusal(signature.bSetMotDePasseCle(u"with space", false)), IsError(EErreur::MotDePasseCleInvalide));
    EXPECT_THAT(refusal(signature.bSetNomCle(u"", false)), IsError(EErreur::NomCleRequis));
    // The signer would read a key name that starts with a hyphen as one of its options.
    EXPECT_THAT(refusal(signature.bSetNomCle(u"-verify", false)).sGetMessage(), HasText(u"tiret"));
    // Not one of the refused values has reached the settings.
    EXPECT_EQ(desktop->ParametresJava(), stParametresJava());

    // Written past the setter, as a value from elsewhere could be, so signing has to check the
    // name again by itself.
    desktop->ParametresJava().sNomCle = u"-verify";
    EXPECT_THAT(refusal(signature.bSigneArchive()).sGetMessage(), HasText(u"tiret"));
}

TEST(Signature, TheKeyToolCreatesAPrivateStoreAndChecksValuesWithoutChangingIt) {
    Desktop desktop;
    const auto run = desktop->pCommenceGeneration(nullptr);
    ASSERT_TRUE(run);
    CSignature& signature = desktop->Signature();
    // Spaces, accents, a quote and a dollar sign have to reach the tool unchanged, and a password
    // that reads {alias} must not be taken for a placeholder. The check asked for with true passes
    // while there is no store to check against.
    ASSERT_TRUE(signature.bSetFichierCles(u"mes clés.jks", false) &&
                signature.bSetMotDePasseFichierCles(u"st\"or$e1", true) && signature.bSetNomCle(u"ma clé", true) &&
                signature.bSetMotDePasseCle(u"{alias}-2", true));
    ASSERT_TRUE(signature.bGenereFichierCles()) << desktop.TakeError();

    using std::filesystem::perms;
    const CTString store = desktop.folder().Path(u"mes clés.jks");
    // Reading and writing for the owner alone, as the store holds the private key.
    EXPECT_EQ(std::filesystem::status(sVersUtf8(store)).permissions(), perms::owner_read | perms::owner_write);

    // The bytes are kept so that the end can show that neither a good check nor a failed one
    // rewrites the store.
    const std::string before = desktop.folder().Read(u"mes clés.jks");
    EXPECT_TRUE(signature.bVerifieSignature(store, u"st\"or$e1", u"ma clé", u"{alias}-2")) << desktop.TakeError();
    EXPECT_FALSE(signature.bSetMotDePasseFichierCles(u"wrong-1", true));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::MotDePasseFichierIncorrect));
    // The error names the missing key and not the password, so the wrong password refused just
    // before has not replaced the right one.
    EXPECT_FALSE(signature.bSetNomCle(u"other", true));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::CleInexistante));
    EXPECT_FALSE(signature.bSetMotDePasseCle(u"wrong-2", true));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::MotDePasseCleIncorrect));
    EXPECT_EQ(desktop.folder().Read(u"mes clés.jks"), before);

    // A store that the tool cannot read tells nothing of a value: it is not taken.
    desktop.folder().Write(u"mes clés.jks", "no store");
    // The password is the right one, but it is refused all the same, with a message that speaks of
    // a failed check and not of a wrong value.
    EXPECT_FALSE(signature.bSetMotDePasseFichierCles(u"st\"or$e1", true));
    EXPECT_THAT(GetTexteErreurs(desktop.TakeError()), HasText(u"n'a pas pu être vérifiée avec le fichier de clés"));
    EXPECT_FALSE(signature.bSetNomCle(u"ma clé", true));
    EXPECT_THAT(GetTexteErreurs(desktop.TakeError()), HasText(u"n'a pas pu être vérifiée"));
}

// The key tool and the signer read a private copy of the store, made through the place that the run decided: a link
// that takes the store's place in the project leads them nowhere, and the store's own path never reaches them.
TEST(Signature, TheToolsReadAPrivateCopyOfTheStore) {
    namespace fs = std::filesystem;
    Desktop desktop;
    const auto run = desktop->pCommenceGeneration(nullptr);
    ASSERT_TRUE(run);
    CSignature& signature = desktop->Signature();
    // Plain text will do, since copying does not look at what the store contains.
    desktop.folder().Write(u"clés.jks", "the project's store");
    ASSERT_TRUE(signature.bSetFichierCles(u"clés.jks", true)) << desktop.TakeError();
    const auto read = [](const fs::path& file) {
        std::ifstream bytes(file);
        return std::string(std::istreambuf_iterator<char>(bytes), {});
    };
    fs::path copied;
    {
        // The copy lives as long as this object: the block ends before the check that the file is
        // gone.
        CFichierClesOutil copy(signature);
        ASSERT_TRUE(copy.bCopie()) << desktop.TakeError();
        copied = sVersUtf8(copy.sFichier());
        EXPECT_EQ(read(copied), "the project's store");
        // In a folder that only this user may enter.
        bool in_private = false;
        // Climbs from the copy towards the root until a folder of mode 700 is found. One is
        // enough, as others cannot pass through it to reach what lies below.
        for (fs::path folder = copied.parent_path(); !in_private && folder != folder.root_path();
             folder = folder.parent_path()) {
            in_private = fs::status(folder).permissions() == fs::perms::owner_all;
        }
        EXPECT_TRUE(in_private);
        EXPECT_FALSE(copied.string().starts_with(sVersUtf8(desktop.folder().Path())));
    }
    EXPECT_FALSE(fs::exists(copied));

    const TempFolder outside({{u"mine.jks", "my store"}});
    const fs::path store = sVersUtf8(desktop.folder().Path(u"clés.jks"));
    // The decided path stays the same, but from here on it is a link to a store outside the
    // project.
    fs::rename(store, store.string() + ".kept");
    fs::create_symlink(sVersUtf8(outside.Path(u"mine.jks")), store);
    CXError refused;
    // This form puts the error in the variable given, so the error taken after signing comes from
    // signing.
    EXPECT_FALSE(CFichierClesOutil(signature).bCopie(refused));
    EXPECT_THAT(refused.sGetMessageSysteme(), HasText(u"symbolic link"));
    EXPECT_FALSE(signature.bSigneArchive());
    EXPECT_THAT(GetTexteErreurs(desktop.TakeError()), HasText(u"est un lien vers un fichier situé hors du projet"));

    // The same outside store is accepted once it is named by its own path: the link was refused,
    // not the place. The tools still get a copy of it.
    ASSERT_TRUE(signature.bSetFichierCles(outside.Path(u"mine.jks"), true)) << desktop.TakeError();
    CFichierClesOutil outside_copy(signature);
    ASSERT_TRUE(outside_copy.bCopie()) << desktop.TakeError();
    EXPECT_NE(outside_copy.sFichier(), outside.Path(u"mine.jks"));
    EXPECT_EQ(read(sVersUtf8(outside_copy.sFichier())), "my store");

    fs::remove(sVersUtf8(outside.Path(u"mine.jks")));
    // The store was there when it was set, but it is looked up again for each copy, so its later
    // removal is noticed.
    EXPECT_FALSE(CFichierClesOutil(signature).bCopie(refused));
    EXPECT_THAT(refused, IsError(EErreur::FichierInexistant));
}

}  // namespace
}  // namespace vxjava

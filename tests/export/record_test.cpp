/*
 * Checks that the stored export record is read, converted, sealed and written back without loss,
 * and that a damaged one is refused. Two builders lay out whole records field by field through a
 * small stream wrapper; the tests load them into a Desktop and look at the resulting settings or
 * at the bytes written again. The order of calls in the builders is the format itself, so moving
 * one shifts every field after it.
 */
#include "export/desktop/record.h"

#include "tests/export/fixture.h"

namespace vxjava {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Writes a record by hand, field by field.
class Record {
public:
    // Three 32-bit numbers make a header of 12 bytes, which is why the tests below cut and patch
    // records at offset 12.
    Record(std::uint32_t version, std::uint32_t reader) { stream.EcritU32(12).EcritU32(version).EcritU32(reader); }

    Record& Texts(std::initializer_list<CTStringView> texts) {
        for (CTStringView text : texts) stream.EcritChaine(text);
        return *this;
    }
    Record& Numbers(std::initializer_list<std::uint32_t> numbers) {
        for (std::uint32_t number : numbers) stream.EcritU32(number);
        return *this;
    }
    // A number, four 16-bit parts and a text. CurrentRecord ends with this group, and OldRecord
    // has it from version 7 on.
    Record& Version() {
        stream.EcritU32(2).EcritU16(1).EcritU16(2).EcritU16(3).EcritU16(4).EcritChaine(u"b");
        return *this;
    }

    CVXBuffer stream;
};

CVXBuffer CurrentRecord(std::uint32_t version, CTStringView options, CTStringView password) {
    Record record(version, 18);
    // The position has to be kept until FinBloc, which closes the block after the last field. The
    // block's length is the four bytes right after the header.
    const size_t block = record.stream.nDebutBloc();
    record.Numbers({3}).Texts({u"Paie.jar", u"Acme", u"La paie", u"(c)", u"2.0"}).Numbers({0});
    record.Texts(
        {u"javac9", options, u"jar9", u"cf", u"Main-Class: M", u"unjar", u"xvf", u"keytool9", u"-genkey {alias}"});
    record.Texts({u".\\keys\\k.jks", password, u"key", password, u"signer9", u"-storepass {storepass}"});
    // The count 2, then a path and a flag for each archive. With 1, a.jar is on the class path
    // that the first test expects; with 0, b.jar is not.
    record.Numbers({2}).Texts({u".\\a.jar"}).Numbers({1}).Texts({u"/elsewhere/b.jar"}).Numbers({0});
    record.Numbers({1}).Texts({u".\\doc\\c.txt"});
    record.Numbers({0, 1}).Texts({u"http://h/p.jnlp", u"/www", u"1.6"}).Version();
    record.stream.FinBloc(block);
    return record.stream;
}

// Lays out the fields that each version from 1 to 17 had. The texts "x" and the numbers 7 fill
// places whose values no test looks at; they still have to be there, or the reader would take the
// next field for them.
CVXBuffer OldRecord(std::uint32_t version) {
    Record record(version, 1);
    record.Numbers({0}).Texts({u"Paie", u"Acme", u"", u"(c)", u"2.0"}).Numbers({0}).Texts({u"x"});
    if (version <= 15) record.Texts({u"x"});
    record.Texts({u"javac9", u"-source 1.4 -cp VX120Java.jar;vx170java.JAR", u"jar9", u"", u"", u"x"});
    record.Texts({u"", u"", u"", u"", u"k.jks", u"secret1", u"key", u"secret2", u"", u""}).Numbers({7});
    // One text holds the whole file list, a line per file, with a tab and a digit after an
    // archive. It is read as a.JAR with true (2), b.jar with false (1) and c.txt as another file.
    // The line without a name is skipped, and the empty line ends the list, so never.jar is not
    // read.
    record.Texts({u"a.JAR\t2\r\n\t2\r\nb.jar\t1\r\nc.txt\r\n\r\nnever.jar"});
    if (version >= 2) record.Numbers({2});
    if (version >= 3) record.Numbers({0});
    if (version >= 4) record.Numbers({1});
    if (version >= 5) record.Texts({u"http://h/p.jnlp", u""});
    if (version >= 6) record.Texts({u"1.6"});
    if (version >= 7) record.Version();
    if (version >= 8) record.Texts({u"x", u"x"});
    if (version >= 9) record.Texts({u"x"}).Numbers({7, 7, 7});
    if (version >= 10) record.Texts({u"x"});
    if (version >= 11) record.Numbers({2}).Texts({u"x", u"x"});
    // This group exists in versions 12 to 14 only; a reader that expected it in 15 would be out of
    // step from here on.
    if (version >= 12 && version <= 14) record.Numbers({1}).Texts({u"x"}).Numbers({7});
    if (version >= 13) record.Texts({u"x"});
    if (version >= 14) record.Numbers({1}).Texts({u"x"});
    if (version >= 15) record.Numbers({7});
    if (version >= 16) record.Numbers({12, 1, 0});
    if (version >= 17) record.Numbers({7});
    return record.stream;
}

TEST(DesktopRecord, IsWrittenBackByteForByte) {
    Desktop desktop;
    // The password has to be empty here: one in the clear would be written back sealed, and the
    // bytes would differ.
    CVXBuffer stored = CurrentRecord(19, u"-source 1.4 -classpath .", u"");
    ASSERT_TRUE(desktop.Load(&stored));
    EXPECT_EQ(desktop->Etat().eType, ETypeGeneration::JavaWebStart);
    EXPECT_EQ(desktop->pszGetCheminSortie(), desktop.folder().Path(u"Exe/Paie.jar"));
    EXPECT_EQ(desktop->ParametresJava().sFichierCles, desktop.folder().Path(u"keys/k.jks"));
    EXPECT_THAT(desktop->Bureau().ClassPath(), ElementsAre(u"a.jar"));

    // The buffer starts with 2000 bytes of other content, so the comparison fails if writing
    // appends to it or leaves a tail behind.
    CVXBuffer written(std::string(2000, 'x'));
    EcritParametresBureau(*desktop, written);
    EXPECT_EQ(written.sOctets(), stored.sOctets());
}

TEST(DesktopRecord, Version18GetsItsCompilerOptionsConverted) {
    Desktop desktop;
    // The encoding goes in front, 1.4 becomes 1.5, and VX180Java.jar is inserted after the "." of
    // the class path, before lib.jar. Empty options stay empty and get no encoding.
    const std::pair<CTStringView, CTStringView> cases[] = {
        {u"-source 1.4 -classpath .;lib.jar", u"-encoding UTF-16LE -source 1.5 -classpath .;VX180Java.jar;lib.jar"},
        {u"-classpath .", u"-encoding UTF-16LE -classpath .;VX180Java.jar"},
        {u"", u""},
    };
    // One Desktop loads all the records in turn, so the empty options of the last case also show
    // that a load replaces what the one before it left.
    for (const auto& [stored, converted] : cases) {
        CVXBuffer record = CurrentRecord(18, stored, u"");
        ASSERT_TRUE(desktop.Load(&record));
        EXPECT_EQ(desktop->ParametresJava().sOptionsCompilation, converted);
    }
}

TEST(DesktopRecord, EveryEarlierVersionIsReadToItsLastByte) {
    for (std::uint32_t version = 1; version <= 17; ++version) {
        SCOPED_TRACE(version);
        Desktop desktop;
        CVXBuffer record = OldRecord(version);
        ASSERT_TRUE(desktop.Load(&record));
        // Reads one byte past the record. If the load had stopped short, this byte would still be
        // there and the buffer would stay valid.
        record.nLitU8();
        EXPECT_FALSE(record.bValide());

        const TempFolder& home = desktop.folder();
        // Both older archive names become VX180Java.jar whatever their capitals, and the two equal
        // entries that result are both kept.
        EXPECT_EQ(desktop->ParametresJava().sOptionsCompilation,
                  u"-encoding UTF-16LE -source 1.5 -cp VX180Java.jar;VX180Java.jar");
        EXPECT_EQ(desktop->ParametresJava().sMotDePasseCle, u"secret2");
        EXPECT_THAT(
            desktop->Bureau().Parametres().tabJarUtilisateur,
            ElementsAre(CJarUtilisateur{home.Path(u"a.JAR"), true}, CJarUtilisateur{home.Path(u"b.jar"), false}));
        EXPECT_THAT(desktop->Bureau().Parametres().tabAutresFichiers, ElementsAre(home.Path(u"c.txt")));
        EXPECT_EQ(desktop->Etat().eType, version >= 2 ? ETypeGeneration::Applet : ETypeGeneration::Application);
        EXPECT_EQ(desktop->Identite().GetTexteVersion(), u"2.0");
        // Before version 7 the record has the version only as the text 2.0. From 7 on the group of
        // numbers sets the mode, and the text is still kept.
        EXPECT_EQ(desktop->Identite().version.eMode, version >= 7 ? EModeVersion::Numeros : EModeVersion::Texte);
    }
}

TEST(DesktopRecord, NoPasswordIsStoredInTheClearAndOnlyItsOwnerReadsItBack) {
    CVXBuffer record = CurrentRecord(19, u"", u"plain-old");
    {
        Desktop owner;
        // Setting one property writes the whole record again, so this call also seals the two
        // passwords that were stored in the clear.
        ASSERT_TRUE(owner->vbSetPropriete(&record, EProprieteExport::OptionsSignature, CAny(u"-keypass typed-in a.jar"),
                                          nullptr));
        EXPECT_THAT(record.sOctets(), Not(HasSubstr("plain-old")));
        EXPECT_THAT(record.sOctets(), Not(HasSubstr("typed-in")));
        ASSERT_TRUE(owner.Load(&record));
        EXPECT_EQ(owner->ParametresJava().sMotDePasseFichierCles, u"plain-old");
        EXPECT_EQ(owner->ParametresJava().sOptionsSignature, u"-keypass typed-in a.jar");
    }
    // Another user cannot read them, signs with none of them, and writes them back for their owner as they were.
    const auto sealed_parts = [](const std::string& bytes) {
        std::vector<std::string> parts;
        // A sealed text runs from its marker to the next zero byte. The search resumes one byte
        // after the marker's start, so it finds the following one and cannot stay on the same
        // place.
        for (size_t at = bytes.find("\x01VXP1:"); at != std::string::npos; at = bytes.find("\x01VXP1:", at + 1)) {
            parts.push_back(bytes.substr(at, bytes.find('\0', at) - at));
        }
        return parts;
    };
    const std::vector<std::string> sealed = sealed_parts(record.sOctets());
    // Two come from the passwords of the store and of the key, the third from the signing options
    // just set.
    ASSERT_EQ(sealed.size(), 3u);
    Desktop stranger;
    ASSERT_TRUE(stranger.Load(&record));
    EXPECT_EQ(stranger->ParametresJava().sMotDePasseFichierCles, u"");
    EXPECT_EQ(stranger->ParametresJava().sOptionsSignature, u"");
    EXPECT_FALSE(stranger->Signature().bGenereFichierCles());
    EXPECT_THAT(GetTexteErreurs(stranger.TakeError()),
                AllOf(HasText(u"enregistrés par un autre utilisateur"), HasText(u"dans le plan 8 de l'assistant")));
    // This user holds empty passwords, yet writing the record for another property must put the
    // owner's sealed texts back byte for byte.
    ASSERT_TRUE(stranger->vbSetPropriete(&record, EProprieteExport::Description, CAny(u""), nullptr));
    EXPECT_EQ(sealed_parts(record.sOctets()), sealed);
}

// Only an unreadable header refuses a record: a whole one is read whatever length its block claims.
TEST(DesktopRecord, AWholeOneIsReadWhateverItsBlockClaims) {
    const std::string whole = CurrentRecord(19, u"-g", u"").sOctets();
    const std::uint32_t length = static_cast<std::uint32_t>(whole.size() - 12);
    // One byte too long, far too long, too short, zero and the largest 32-bit value: the fields
    // are read by their own layout, not by this length.
    for (const std::uint32_t claimed : {length + 1, length + 1000, length - 20, 0u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(claimed);
        std::string bytes = whole;
        bytes.replace(12, 4, sVersOctets(claimed, 4));
        CVXBuffer record(bytes);
        Desktop desktop;
        ASSERT_TRUE(desktop.Load(&record)) << desktop.TakeError();
        EXPECT_EQ(desktop->ParametresJava().sOptionsCompilation, u"-g");
        CVXBuffer written;
        EcritParametresBureau(*desktop, written);
        // The wrong length is not carried over: writing computes it afresh and gives the bytes of
        // the undamaged record.
        EXPECT_EQ(written.sOctets(), whole);
    }
}

TEST(DesktopRecord, ADamagedOneIsRefusedAndNeverOverwritten) {
    const std::string whole = CurrentRecord(19, u"", u"").sOctets();
    // The body is intact, so the header with version 21 and reader 20 is the sole cause of this
    // refusal.
    std::vector<std::string> damaged{Record(21, 20).stream.sOctets() + whole.substr(12)};
    // Cuts the record at every length from one byte up to one short of whole. Length 0 is left
    // out, since the import test below starts from an empty buffer and succeeds.
    for (size_t size = 1; size < whole.size(); ++size) damaged.push_back(whole.substr(0, size));
    damaged.push_back(whole);
    // The count lies 12 bytes before the archive's name: its own 4 bytes, then 8 that precede the
    // characters of a text. A change to how texts are written moves it.
    damaged.back().replace(whole.find(".\\a.jar") - 12, 4, "\xFF\xFF\xFF\xFF");  // the number of archives

    Desktop desktop(Files{{u"Java/Kept.java", ""}});
    for (const std::string& bytes : damaged) {
        CVXBuffer record(bytes);
        EXPECT_FALSE(desktop->vbSetPropriete(&record, EProprieteExport::Description, CAny(u"x"), nullptr))
            << bytes.size();
        EXPECT_EQ(desktop->eGenere(&record, kGenerationAutomatique, {}), EStatutGeneration::Echec);
        // Neither setting a property nor generating may touch the buffer, so the user keeps the
        // damaged bytes as they were.
        EXPECT_EQ(record.sOctets(), bytes);
    }
    EXPECT_THAT(desktop.TakeError().sGetMessage(), HasText(u"illisibles"));
    // The generation has to fail before it clears or rewrites the Java folder.
    EXPECT_TRUE(desktop.folder().Has(u"Java/Kept.java"));
}

TEST(DesktopRecord, ImportsTheSettingsOfVersion9WhateverItRefusesOfThem) {
    Desktop desktop;
    CVXBuffer record;
    // The import succeeds even though the compiler's path is refused; that refusal is only left as
    // an error to take.
    ASSERT_TRUE(desktop->bImporteVX9(record, {.sCheminSortie = u"Vieux",
                                              .sVersion = u"9.1",
                                              .sSociete = u"Acme",
                                              .sCompilateur = u"C:\\gone\\javac.exe",
                                              .sFichierCles = u"k.jks",
                                              .sMotDePasseCle = u"secret2",
                                              .eType = ETypeGeneration::Applet}));
    EXPECT_THAT(desktop.TakeError(), IsError(EErreur::CompilateurIntrouvable));

    ASSERT_TRUE(desktop.Load(&record));
    EXPECT_EQ(desktop->Etat().eType, ETypeGeneration::Applet);
    EXPECT_EQ(desktop->sNomArchive(), u"Vieux.jar");
    EXPECT_EQ(desktop->pszGetVersionForcee(), u"9.1");
    // Comparing the whole struct shows that the refused compiler left no trace, and that the bare
    // name k.jks became a path in the project folder.
    EXPECT_EQ(desktop->ParametresJava(),
              (stParametresJava{.sFichierCles = desktop.folder().Path(u"k.jks"), .sMotDePasseCle = u"secret2"}));
    EXPECT_EQ(desktop.ide().Environnement().LitParametreTexte(u"Societe"), u"Acme");
}

}  // namespace
}  // namespace vxjava

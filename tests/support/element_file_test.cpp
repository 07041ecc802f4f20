/*
 * Builds element files byte by byte and checks how CEltProjetFile and CVXFile write, open and
 * refuse them. A Version gives the bytes of one record, ElementFile chains records behind the
 * common header, and the fixture writes the result to a temporary file and returns the content of
 * part 1 or the number of the first error. The tests then change, cut or extend these bytes at
 * known offsets, so a change to the layout in the helpers moves the offsets used in the tests.
 */
#include "support/files/element_file.h"

#include <sys/resource.h>

#include <csignal>

#include "support/streams/buffer.h"
#include "tests/harness/bytes.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// Twenty bytes, with numbers in little-endian order: offset 4 holds the header's own size, 0x14 =
// 20, and offset 8 the type, 0x70004, which nTypeFichierVX returns below.
const std::string kHeader = Hex("4B 5A 54 00 14 00 00 00 04 00 07 00 00 00 12 00 00 00 0C 04");

// A version whose part 0 is empty, with one name.
struct Version {
    uint16_t major = 13, minor = 0;
    std::string part1 = "exec";
    uint8_t kind = 0;
    // The oldest reader that the record accepts: with 0xD0001, one more, opening is refused in
    // ReadsEveryRecordFormat.
    uint32_t reader = 0xD0000;

    // Lays out all of a record but the link in front of it, which ElementFile adds since it
    // depends on the length of what is returned here. The tables are built first because the fixed
    // fields hold their size and their offsets.
    std::string BytesAfterLink() const {
        CVXBuffer tables;
        if (major > 2 || minor > 0)
            tables.EcritU32(reader).EcritOctets(std::string(10, '\1')).EcritTexteAnsi("0123456789");
        // Offsets count from the start of the link: 8 bytes of link, then 4 of size, 2 and 2 of
        // format, and 8 for each of two offsets make 32 before the tables.
        const size_t index = 32 + tables.nTaille();
        tables.EcritU32(2).EcritU8(0).EcritU32(0).EcritU8(kind).EcritU32(part1.size());
        // From format 10 on, one eight-byte value for each part follows the sizes of all the
        // parts.
        if (major >= 10) tables.EcritU64(7).EcritU64(8);
        const size_t names = 32 + tables.nTaille();
        // From format 12.1 on, names are in UTF-16: the field holds 261 characters either way, so
        // 522 bytes instead of 261, filled up with zeros.
        const bool wide = major * 100 + minor >= 1201;
        std::string name = wide ? sOctetsUtf16(u"né") : "n\xE9";
        name.resize(wide ? 522 : 261);
        tables.EcritU32(0).EcritU32(1).EcritU64(1).EcritU32(2).EcritU32(3).EcritOctets(name);

        CVXBuffer record;
        // The size covers the 24 bytes of fixed fields and the tables, not the content of the
        // parts that follows. Format 1 gets 999 as the offset of its index, which leads nowhere:
        // the reader must find the index without it.
        record.EcritU32(24 + tables.nTaille())
            .EcritU16(minor)
            .EcritU16(major)
            .EcritU64(major == 1 ? 999 : index)
            .EcritU64(names);
        return record.sOctets() + tables.sOctets() + part1;
    }
};

std::string ElementFile(const std::vector<Version>& newest_first) {
    std::string bytes = kHeader + sVersOctets(1, 4);
    for (const Version& version : newest_first) {
        const std::string record = version.BytesAfterLink();
        // A link is the distance from its own start to the next older record, hence the 8 bytes of
        // the link itself, and 0 ends the chain. The last version is recognised by its address, so
        // the loop must go over references and not copies.
        bytes += sVersOctets(&version == &newest_first.back() ? 0 : 8 + record.size(), 8) + record;
    }
    return bytes;
}

class ElementFileTest : public testing::Test {
protected:
    // Part 1, or the number of the first message of the error.
    std::string Part1(const std::string& bytes, uint32_t version = CEltProjetFile::kDerniereVersion) {
        CEltProjetFile file(version);
        std::string part;
        if (!file.bOuvreEnLecture(stLieu::HorsProjet(folder_.Write(u"f", bytes))) || !file.bLitPartie1(part)) {
            return "error " + std::to_string(file.erreur().IdentifiantsMessages().at(0));
        }
        // The result is dropped on purpose: the call makes damaged bytes go through the search for
        // sub-parts as well.
        file.LocaliseSousPartie(1, 9);
        return part;
    }

    TempFolder folder_;
};

TEST_F(ElementFileTest, WritesTheHeaderAndOneVersion) {
    CEltProjetFile file;
    uint64_t position = 0;
    const CEltProjetFile::stPartie parts[] = {{.nGenre = 1, .nTaille = 2, .nValeur = 3}};
    ASSERT_TRUE(
        file.bOuvre(vxjava::stLieu::HorsProjet(folder_.Path(u"f")), EAcces::Ecriture, EDisposition::CreeToujours) &&
        file.bEcritEntete(position, parts));
    // After the header and a count of 1, the link is 0. The size 0x42 is 66: 24 bytes of fixed
    // fields, 25 of reader and build data and 17 for the index of one part. The index lies at 0x39
    // = 57, which is 32 + 25, and the offset of the names is 0 as there are none.
    EXPECT_EQ(folder_.Read(u"f"),
              kHeader +
                  Hex("01 00 00 00 00 00 00 00 00 00 00 00 42 00 00 00 00 00 0D 00 "
                      "39 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 0C 00 12 00 00 00 86 00 00 00 00 00") +
                  "01A180062j" + Hex("00 01 00 00 00 01 02 00 00 00 03 00 00 00 00 00 00 00"));
    EXPECT_EQ(position, folder_.Read(u"f").size());
    EXPECT_EQ(nTypeFichierVX(stLieu::HorsProjet(folder_.Path(u"f"))), 0x70004);
    // A file too short for a header has type 0; one that cannot be opened gives -1.
    EXPECT_EQ(nTypeFichierVX(stLieu::HorsProjet(folder_.Write(u"short", kHeader.substr(0, 19)))), 0);
    EXPECT_EQ(nTypeFichierVX(stLieu::HorsProjet(folder_.Path(u"missing"))), -1);
}

TEST_F(ElementFileTest, ChecksTheMakersHeader) {
    EXPECT_EQ(Part1("not one of the maker's files"), "error 28555");
    EXPECT_EQ(Part1(kHeader.substr(0, 19)), "error 28011");
    // A header that gives its size as 0x13 = 19 is refused, being smaller than its own fields.
    EXPECT_EQ(Part1(std::string(kHeader).replace(4, 1, "\x13")), "error 28011");
    EXPECT_EQ(Part1(std::string(kHeader).replace(8, 1, "\x05")), "error 28259");
    EXPECT_EQ(Part1(kHeader), "error 28010");
    // A longer header is accepted: it says 0x20 = 32 and 12 bytes are inserted after the first 20,
    // so the reader must go on from the stated size and not from 20.
    EXPECT_EQ(Part1(ElementFile({{}}).replace(4, 1, "\x20").insert(20, 12, 'x')), "exec");

    // A file object made for the whole family opens a file of type 0x103, but the family's own
    // value is not a type that a file may bear.
    for (const uint32_t type : {0x103u, kTypeFichierFamille}) {
        CVXFile file(kTypeFichierFamille);
        EXPECT_EQ(file.bOuvreEnLecture(stLieu::HorsProjet(
                      folder_.Write(u"f", std::string(kHeader).replace(8, 4, sVersOctets(type, 4))))),
                  type == 0x103);
    }
}

TEST_F(ElementFileTest, SaysWhichFieldItCouldNotRead) {
    // A header that claims more than the file holds is passed; what should follow it is missing.
    CEltProjetFile file;
    EXPECT_FALSE(
        file.bOuvreEnLecture(stLieu::HorsProjet(folder_.Write(u"f", std::string(kHeader).replace(4, 1, "\x40")))));
    EXPECT_THAT(file.erreur().IdentifiantsMessages(), testing::ElementsAre(28010));
    EXPECT_EQ(file.erreur().eGetNiveau(), ENiveauErreur::EL_ONRETURN);
    EXPECT_TRUE(file.erreur().Infos().empty());

    // After the link: the record's size and format on four bytes each, the offsets of its index and names on eight.
    const std::string whole = ElementFile({{}});
    // The link ends at byte 32. A cut at 34 leaves 2 of the 4 bytes of the size, one at 38 leaves
    // 2 of the 4 of the format, and cuts at 44 and 52 leave 4 of the 8 of each offset.
    const std::pair<size_t, std::string> cuts[] = {
        {34, "<4>, octet lu=<2>"}, {38, "<4>, octet lu=<2>"}, {44, "<8>, octet lu=<4>"}, {52, "<8>, octet lu=<4>"}};
    for (const auto& [size, read] : cuts) {
        CEltProjetFile cut;
        EXPECT_FALSE(cut.bOuvreEnLecture(stLieu::HorsProjet(folder_.Write(u"f", whole.substr(0, size)))));
        EXPECT_THAT(sVersUtf8(cut.erreur().sFormate(kSectionDebug)),
                    testing::HasSubstr("##(CEltProjetFile)-Octet attendu=" + read + "##"))
            << size;
        EXPECT_EQ(cut.erreur().Infos().at(0).eType, ETypeInfoErreur::EIT_SRCFILE);
    }
}

// Writes reach no further than this many bytes into a file, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default this signal ends the process at the first write past the limit; ignored, it
        // lets the write return a short count or an error.
        signal_ = std::signal(SIGXFSZ, SIG_IGN);
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again in the destructor.
        const rlimit limit{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }

private:
    rlimit saved_{};
    void (*signal_)(int);
};

TEST_F(ElementFileTest, AHeaderCutShortIsSaidToBe) {
    // From position 0, the limit lets 10 of the 20 bytes through, and the error gives both counts.
    // From position 100, already past the limit, nothing is written and only the general message
    // remains.
    for (const auto& [position, messages] : {std::pair<uint64_t, std::vector<uint32_t>>{0, {28009, 28008}},
                                             std::pair<uint64_t, std::vector<uint32_t>>{100, {28008}}}) {
        CVXFile file;
        ASSERT_TRUE(
            file.bOuvre(vxjava::stLieu::HorsProjet(folder_.Path(u"f")), EAcces::Ecriture, EDisposition::CreeToujours));
        uint64_t at = position;
        {
            const FileSizeLimit limit(10);
            EXPECT_FALSE(file.bEcritEntete(at));
        }
        EXPECT_EQ(file.erreur().IdentifiantsMessages(), messages);
        EXPECT_EQ(
            sVersUtf8(file.erreur().sFormate(kSectionDebug)).find("A ecrire=<20>, ecrit=<10>") != std::string::npos,
            position == 0);
        // The caller's position moves only when the whole header was written.
        EXPECT_EQ(at, position);
    }
}

TEST_F(ElementFileTest, SelectsAVersionInTheChain) {
    const std::string bytes = ElementFile({{.part1 = "third"}, {.part1 = "second"}, {.part1 = "first"}});
    EXPECT_EQ(Part1(bytes), "third");
    // Versions are numbered from 1 at the oldest, the far end of the chain; without a number the
    // newest is read.
    EXPECT_EQ(Part1(bytes, 1), "first");
    EXPECT_EQ(Part1(bytes, 4), "error 28428");
    // Byte 24 is the newest version's link. The value 7 would land inside the link itself, -24
    // goes back to the start of the file and 100000 lies past its end.
    for (const int64_t link : {7, -24, 100'000})
        EXPECT_EQ(Part1(std::string(bytes).replace(24, 8, sVersOctets(link, 8))), "error 28240");
}

TEST_F(ElementFileTest, ReadsEveryRecordFormat) {
    for (const Version& version : std::vector<Version>{{1, 0}, {2, 0}, {2, 1}, {10, 0}, {12, 0}, {12, 1}}) {
        SCOPED_TRACE(version.major * 100 + version.minor);
        EXPECT_EQ(Part1(ElementFile({version})), "exec");
        CEltProjetFile file;
        ASSERT_TRUE(file.bOuvreEnLecture(stLieu::HorsProjet(folder_.Path(u"f"))));
        EXPECT_EQ(file.version().tabNoms.at(0).sNom, u"né");
        // The build identifier appears with format 2.1, the first to carry the reader's block.
        EXPECT_EQ(file.version().sIdentifiantConstruction.empty(), version.major <= 2 && version.minor == 0);
    }
    CEltProjetFile file;
    EXPECT_FALSE(file.bOuvreEnLecture(stLieu::HorsProjet(folder_.Write(u"f", ElementFile({{.reader = 0xD0001}})))));
    EXPECT_EQ(file.erreur().sGetMessage(),
              u"La version de l'objet est incompatible avec la version courante.\r\nCe fichier est au format Ostrane "
              u"version 18.");
    EXPECT_EQ(file.erreur().eGetNiveau(), ENiveauErreur::EL_ONRETURN);
}

// The part opens with its own index: four zero bytes, a count of 2, then identifier 5 with size 1
// and identifier 9 with size 2. Of the "abc" behind it, "a" belongs to 5 and "bc" to 9.
const Version kWithSubParts{
    .major = 12, .part1 = Hex("00 00 00 00 02 00 05 00 01 00 00 00 09 00 02 00 00 00") + "abc", .kind = 0x10};

TEST_F(ElementFileTest, FindsASubPartOrTheFirst) {
    CEltProjetFile file;
    ASSERT_TRUE(file.bOuvreEnLecture(stLieu::HorsProjet(folder_.Write(u"f", ElementFile({kWithSubParts})))));
    // Identifier 4 is not in the index, so the search falls back on the first sub-part.
    for (const auto& [id, expected] : {std::pair(9, "bc"), std::pair(4, "a")}) {
        const auto range = file.LocaliseSousPartie(1, id).value();
        EXPECT_EQ(folder_.Read(u"f").substr(range.nPosition, range.nTaille), expected);
    }
}

TEST_F(ElementFileTest, DamageGivesAnErrorOrBytesOfTheFile) {
    const std::string whole = ElementFile({kWithSubParts});
    for (const std::string& bytes : Truncations(whole)) EXPECT_THAT(Part1(bytes), testing::StartsWith("error"));
    // A changed byte may go unnoticed, but what is then returned must still be found in the file:
    // a wrong size or offset must not bring in bytes from elsewhere.
    for (const std::string& bytes : Mutations(whole)) {
        const std::string part = Part1(bytes);
        EXPECT_TRUE(part.starts_with("error") || bytes.find(part) != bytes.npos);
    }
}

}  // namespace
}  // namespace vxjava

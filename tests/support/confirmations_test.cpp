/*
 * Checks SHA-256 against known digests, then the digests of records, then the file of
 * confirmations kept under a user's folder. The Digest helper turns a kind and its name and value
 * pairs into the text that bConfirme writes as a line of VXJava/Confirmations.txt and that
 * eLitConfiance looks for there. The answer is one of three: confirmed, not confirmed, or
 * unreadable when the file or a folder above it cannot be relied on. Tests that spoil the disk
 * first confirm a digest, so that a refusal comes from the damage and not from a missing line.
 */
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/text/conversions.h"
#include "support/text/format.h"
#include "support/trust/confirmations.h"
#include "support/trust/digest.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

using testing::AllOf;

TEST(Digest, MatchesTheStandardVectors) {
    // With no input at all, the one block hashed is padding.
    EXPECT_EQ(sSha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sSha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // 56 bytes: the padding needs a block of its own.
    EXPECT_EQ(sSha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // A million bytes are exactly 15625 blocks of 64, so here too the padding falls in a block of
    // its own, after a long run of full ones.
    EXPECT_EQ(sSha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    // The 56-byte message again, cut into 32, 0 and 24 bytes: where the cuts fall, and an empty
    // piece between two others, must not change the result. Comparing the first byte, 0x24, with
    // the digest above is enough to tell.
    CSha256 parts;
    for (const char* part : {"abcdbcdecdefdefgefghfghighijhijk", "", "ijkljklmklmnlmnomnopnopq"}) parts.Ajoute(part);
    EXPECT_EQ(parts.Fin()[0], 0x24);
}

std::string Digest(CTStringView kind, std::initializer_list<std::pair<CTStringView, CTStringView>> values) {
    CValeursRestreintes restricted(kind);
    for (const auto& [name, value] : values) restricted.Ajoute(name, value);
    return restricted.sEmpreinte();
}

// Each unequal digest changes one thing from the first record. Swapping the two names keeps the
// values in place; moving the last "t" of the path into the next value keeps the joined text the
// same, so the bounds between values must count; and a value left out must differ from an empty
// one.
TEST(Confirmations, TellRecordsApartByKindKeyAndValue) {
    const std::string digest = Digest(u"java", {{u"archive", u"/home/me/notes.txt"}, {u"javac", u""}});
    EXPECT_EQ(digest, Digest(u"java", {{u"archive", u"/home/me/notes.txt"}, {u"javac", u""}}));
    EXPECT_NE(digest, Digest(u"android", {{u"archive", u"/home/me/notes.txt"}, {u"javac", u""}}));
    EXPECT_NE(digest, Digest(u"java", {{u"javac", u"/home/me/notes.txt"}, {u"archive", u""}}));
    EXPECT_NE(digest, Digest(u"java", {{u"archive", u"/home/me/notes.tx"}, {u"javac", u"t"}}));
    EXPECT_NE(digest, Digest(u"java", {{u"archive", u"/home/me/notes.txt"}}));
}

TEST(Confirmations, AreKeptForTheUserAlone) {
    const TempFolder me, colleague;
    const std::string digest = Digest(u"java", {{u"archive", u"/tmp/elsewhere.jar"}});
    // Nothing has been written yet: a missing file means not confirmed, which is not the same
    // answer as unreadable.
    EXPECT_EQ(eLitConfiance(me.Path(), digest), EConfiance::NonConfirme);

    ASSERT_TRUE(bConfirme(me.Path(), digest));
    // Confirming twice succeeds both times, yet the content compared below holds the digest on one
    // line.
    ASSERT_TRUE(bConfirme(me.Path(), digest));
    EXPECT_EQ(eLitConfiance(me.Path(), digest), EConfiance::Confirme);
    EXPECT_EQ(eLitConfiance(colleague.Path(), digest), EConfiance::NonConfirme);
    EXPECT_EQ(me.Read(u"VXJava/Confirmations.txt"), "# VXJava confirmations, version 2\n" + digest + "\n");
    EXPECT_EQ(std::filesystem::status(sCheminSysteme(me.Path(u"VXJava"))).permissions(),
              std::filesystem::perms::owner_all);
}

// The file is shared with other versions of the module: a new confirmation writes the header once and keeps every
// line that it held, those that it does not read included.
TEST(Confirmations, KeepEveryLineThatTheyDoNotRead) {
    const TempFolder me;
    // A line marked "3:" stands for a form that this code does not read, and 64 bare digits for
    // one that it still accepts.
    const std::string later = "3:" + std::string(64, 'a'), older = std::string(64, 'b');
    me.Write(u"VXJava/Confirmations.txt",
             "# VXJava confirmations, version 2\n# mine, kept by hand\n" + later + "\n" + older + "\n");
    const std::string digest = Digest(u"java", {{u"archive", u"/tmp/elsewhere.jar"}});
    ASSERT_TRUE(bConfirme(me.Path(), digest));
    EXPECT_EQ(me.Read(u"VXJava/Confirmations.txt"), "# VXJava confirmations, version 2\n# mine, kept by hand\n" +
                                                        later + "\n" + older + "\n" + digest + "\n");
    EXPECT_EQ(eLitConfiance(me.Path(), older), EConfiance::Confirme);
    EXPECT_EQ(eLitConfiance(me.Path(), later), EConfiance::NonConfirme);

    // Whatever their encoding, and their line ends.
    const std::string latin1 = "# caf\xE9\r", header = "# VXJava confirmations, version 2\n";
    // This file has no header, so one goes in front. The byte E9 is not valid UTF-8 here and the
    // line ends are CR LF: decoding the text and writing it back would change the user's lines, so
    // they must be carried over as bytes. The old digest must still be found in spite of the CR
    // after it.
    me.Write(u"VXJava/Confirmations.txt", latin1 + "\n" + older + "\r\n");
    ASSERT_TRUE(bConfirme(me.Path(), digest));
    EXPECT_EQ(me.Read(u"VXJava/Confirmations.txt"), header + latin1 + "\n" + older + "\r\n" + digest + "\n");
    EXPECT_EQ(eLitConfiance(me.Path(), older), EConfiance::Confirme);
}

// A file at its limit drops its oldest lines, so that a new confirmation always fits and is read; the file stays
// readable.
TEST(Confirmations, PastTheFilesLimitDropTheOldestLines) {
    const TempFolder me;
    const std::string header = "# VXJava confirmations, version 2\n";
    // Each line takes 67 bytes: the mark "2:", 64 digits and the line end. The number n makes
    // every line different, which lets the test tell which ones were dropped.
    const auto line = [](int n) { return "2:" + std::string(sVersUtf8(sHexa(n, 64))) + "\n"; };
    std::string full = header;
    // 16 << 20 is 16777216 bytes. After the 34 bytes of the header, 250405 lines fit and 47 bytes
    // are left, too few for another line, so the next confirmation has to make room.
    constexpr std::size_t kLimit = 16 << 20;
    int count = 0;
    while (full.size() + line(count).size() <= kLimit) full += line(count++);
    me.Write(u"VXJava/Confirmations.txt", full);
    // The file is still read at its full size; 66 is the length of a line without its end.
    ASSERT_EQ(eLitConfiance(me.Path(), line(0).substr(0, 66)), EConfiance::Confirme);

    const std::string digest = Digest(u"java", {{u"archive", u"/tmp/elsewhere.jar"}});
    ASSERT_TRUE(bConfirme(me.Path(), digest));
    const std::string kept = me.Read(u"VXJava/Confirmations.txt");
    EXPECT_LE(kept.size(), kLimit);
    EXPECT_TRUE(kept.starts_with(header + line(1)));
    EXPECT_TRUE(kept.ends_with(line(count - 1) + digest + "\n"));
    EXPECT_EQ(eLitConfiance(me.Path(), digest), EConfiance::Confirme);
    EXPECT_EQ(eLitConfiance(me.Path(), line(0).substr(0, 66)), EConfiance::NonConfirme);
}

TEST(Confirmations, ThatCannotBeReadSaySoAndConfirmNothing) {
    const TempFolder me;
    // A folder that bears the file's name makes reading fail even for the administrator, whom
    // permissions would not stop.
    ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(me.Path(u"VXJava/Confirmations.txt"))));
    const std::string digest = Digest(u"java", {});
    CXError error;
    EXPECT_EQ(eLitConfiance(me.Path(), digest, error), EConfiance::Illisible);
    EXPECT_THAT(error.sGetMessage(), HasText(u"Confirmations.txt"));
    EXPECT_FALSE(bConfirme(me.Path(), digest, error));
    // A refused confirmation must leave what stands in the file's place, rather than replace it.
    EXPECT_TRUE(bRepertoireExiste(vxjava::stLieu::HorsProjet(me.Path(u"VXJava/Confirmations.txt"))));
}

// What another user owns or can write could hold their confirmations in my name: from the user's folder down to the
// file, every level must be mine and closed to others' writing, or nothing confirms, and the error says why.
TEST(Confirmations, InWhatIsNotTheUsersOwnConfirmNothing) {
    namespace fs = std::filesystem;
    constexpr int kNobody = 65534;
    const auto Mode = [](unsigned mode) {
        return [mode](const fs::path& path) { fs::permissions(path, fs::perms(mode)); };
    };
    // Giving a file to another user takes the administrator's rights on Linux, so the cases that
    // use this need them. ASSERT_EQ leaves the lambda alone, not the test: after a failed lchown
    // the case goes on and its expectations fail as well.
    const auto Owner = [](const fs::path& path) { ASSERT_EQ(lchown(path.c_str(), kNobody, kNobody), 0); };
    // The level is relative to the user's folder, and empty for that folder itself. Reading by
    // others is accepted, writing is not: 0755 and 0644 confirm, while 0775 (group) and 0757 or
    // 0646 (others) do not.
    const struct {
        CTStringView level;
        std::function<void(const fs::path&)> spoil;
        bool confirms;
        bool repaired = false;  // writing a confirmation makes its own folder private again
    } cases[] = {
        {u"", Mode(0755), true},
        {u"", Mode(0775), false},
        {u"", Mode(0757), false},
        {u"", Owner, false},
        {u"VXJava", Mode(0750), true},
        {u"VXJava", Mode(0720), false, true},
        {u"VXJava", Owner, false},
        {u"VXJava/Confirmations.txt", Mode(0644), true},
        {u"VXJava/Confirmations.txt", Mode(0646), false},
        {u"VXJava/Confirmations.txt", Owner, false},
    };
    const std::string digest = Digest(u"java", {{u"archive", u"/tmp/elsewhere.jar"}});
    for (const auto& [level, spoil, confirms, repaired] : cases) {
        const TempFolder me;
        // The digest is confirmed before the level is spoilt, so a reader that skipped the check
        // would answer Confirme.
        ASSERT_TRUE(bConfirme(me.Path(), digest));
        const CTString spoilt = level.empty() ? me.Path() : me.Path(level);
        spoil(sVersUtf8(spoilt));
        CXError error;
        EXPECT_EQ(eLitConfiance(me.Path(), digest, error), confirms ? EConfiance::Confirme : EConfiance::Illisible)
            << sVersUtf8(level);
        if (!confirms) {
            EXPECT_THAT(error.sFormate(), AllOf(HasText(u"appartient à un autre utilisateur"), HasText(spoilt)));
        }
        CXError written;
        // Writing follows the same rule as reading but for the folder VXJava with mode 0720:
        // reading refuses it, then writing closes it to others and succeeds. A folder with another
        // owner is not taken back in this way.
        EXPECT_EQ(bConfirme(me.Path(), digest, written), confirms || repaired) << sVersUtf8(level);
        if (!confirms && !repaired) {
            EXPECT_THAT(written.sFormate(), HasText(u"appartient à un autre utilisateur"));
        }
    }
}

// A link in the place of the file, or of its folder, is not followed, even to a file of mine that confirms.
TEST(Confirmations, ThroughALinkConfirmNothing) {
    namespace fs = std::filesystem;
    const std::string digest = Digest(u"java", {{u"archive", u"/tmp/elsewhere.jar"}});
    for (const CTStringView level : {u"VXJava", u"VXJava/Confirmations.txt"}) {
        const TempFolder me, elsewhere;
        // The target of the link holds a real confirmation of the same digest: following the link
        // would give Confirme, so the answer Illisible proves that it was not followed.
        ASSERT_TRUE(bConfirme(elsewhere.Path(), digest));
        ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(me.Path())));
        // To test a link in the file's place, the folder that holds it must be a real one.
        if (level == u"VXJava/Confirmations.txt") {
            ASSERT_TRUE(bCreeRepertoire(vxjava::stLieu::HorsProjet(me.Path(u"VXJava"))));
        }
        fs::create_symlink(sVersUtf8(elsewhere.Path(level)), sVersUtf8(me.Path(level)));
        EXPECT_EQ(eLitConfiance(me.Path(), digest), EConfiance::Illisible) << sVersUtf8(level);
    }
}

}  // namespace
}  // namespace vxjava

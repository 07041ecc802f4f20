// What is read of a file: a regular one only, opened without waiting, and no more of it than its kind allows.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "support/files/disk_file.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// In KiB, as ru_maxrss is on Linux: 200 MiB. That is less than the 256 MiB allowed to the Code
// kind, so reading a refused file of that kind up to its limit would show.
constexpr long kMaxPeakKiB = 200 * 1024;

// A folder with a pipe, a link to an endless device, a folder and a link to the pipe, none of which may be read.
class NotAFile : public testing::Test {
protected:
    NotAFile() {
        EXPECT_EQ(mkfifo(sVersUtf8(folder.Path(u"pipe")).c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", sVersUtf8(folder.Path(u"zero")));
        fs::create_directory(sVersUtf8(folder.Path(u"folder")));
        // The links are followed before the kind is decided: this one must be reported as the pipe
        // is.
        fs::create_symlink(sVersUtf8(folder.Path(u"pipe")), sVersUtf8(folder.Path(u"to-pipe")));
    }

    // Runs the operation on a thread of its own: one that waits for the pipe fails the test instead of hanging it, and
    // is then let go by readers and writers that come and go.
    template <typename Operation>
    void EndsAtOnce(CTStringView name, Operation operation) {
        // Shared with the thread: the wait below can end while set_value is still returning, and
        // the thread's own copy keeps the promise alive until it has.
        auto ended = std::make_shared<std::promise<void>>();
        std::future<void> done = ended->get_future();
        // The callers' operations capture local variables by reference, so this function must not
        // return before the operation has ended, not even after the failure is reported.
        std::thread([operation, ended] {
            operation();
            ended->set_value();
        }).detach();
        if (done.wait_for(5s) == std::future_status::ready) return;
        ADD_FAILURE() << sVersUtf8(name) << ": still waiting after 5 s";
        const std::string pipe = sVersUtf8(folder.Path(u"pipe"));
        while (done.wait_for(10ms) != std::future_status::ready) {
            // The reader is opened first: without waiting, a pipe opens for reading at once, but
            // for writing only if a reader is there, else ENXIO. Having both ends open releases an
            // operation stuck in opening either one, and closing them gives a blocked read its end
            // of file.
            const int reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
            for (const int end : {open(pipe.c_str(), O_WRONLY | O_NONBLOCK), reader}) {
                if (end >= 0) close(end);
            }
        }
    }

    const TempFolder folder;
    static constexpr CTStringView kNotRegular = u"Not a regular file, but a pipe, a device or a socket";
    // Must stay below folder: members are initialised in the order of their declaration, and these
    // paths come from it. The second of each pair is the expected system message.
    const std::pair<CTString, CTStringView> cases[4] = {
        {folder.Path(u"pipe"), kNotRegular},
        {folder.Path(u"zero"), kNotRegular},
        {folder.Path(u"to-pipe"), kNotRegular},
        {folder.Path(u"folder"), u"Is a directory"},
    };
};

// The highest resident size since the process began. It does not go down when memory is freed, so
// a check at the end of a test covers all that ran before it.
long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

TEST_F(NotAFile, IsNeitherReadWholeNorOpenedAsAStream) {
    for (const auto& [path, cause] : cases) {
        EndsAtOnce(path, [&] {
            // Filled beforehand, so that finding it empty shows that a failed read clears its
            // output.
            std::string bytes = "old";
            CXError error;
            EXPECT_FALSE(
                bChargeFichierBinaire(vxjava::stLieu::HorsProjet(path), bytes, EGenreFichier::Parametres, error))
                << error;
            EXPECT_TRUE(bytes.empty());
            EXPECT_THAT(error.sGetMessage(), HasText(Concatene(u"Impossible d'ouvrir le fichier <", path, u">.")));
            EXPECT_EQ(error.sGetMessageSysteme(), cause);

            CDiskFile stream;
            EXPECT_FALSE(stream.bOuvre(vxjava::stLieu::HorsProjet(path)));
            // Asking to read and write is refused like reading; opening for writing alone follows
            // another rule, tested below.
            EXPECT_FALSE(stream.bOuvre(vxjava::stLieu::HorsProjet(path), EAcces::LectureEcriture));
            CTString text;
            EXPECT_FALSE(bChargeFichierTexte(vxjava::stLieu::HorsProjet(path), text, EGenreFichier::Code));
        });
    }
    // /dev/zero has no end, so an attempt to read it whole would show up here.
    EXPECT_LT(PeakKiB(), kMaxPeakKiB);

    CXError error;
    std::string bytes;
    ASSERT_FALSE(
        bChargeFichierBinaire(vxjava::stLieu::HorsProjet(folder.Path(u"pipe")), bytes, EGenreFichier::Code, error));
    EXPECT_THAT(error.sGetMessage(),
                HasText(Concatene(u"Le fichier <", folder.Path(u"pipe"),
                                  u"> n'est pas un fichier ordinaire, mais un tube, un périphérique ou une socket : "
                                  u"il n'est ni lu ni écrit.")));
}

TEST_F(NotAFile, IsNotCopiedAndLeavesNoCopy) {
    for (const auto& [path, cause] : cases) {
        EndsAtOnce(path, [&] {
            CXError error;
            EXPECT_FALSE(bCopieFichier(vxjava::stLieu::HorsProjet(folder.Path(u"copy")),
                                       vxjava::stLieu::HorsProjet(path), error));
            EXPECT_THAT(error.sGetMessage(), HasText(u"Impossible de copier le fichier <" + path));
            EXPECT_EQ(error.sGetMessageSysteme(), cause);
        });
        // Looked at after each source, since a refused source must not leave even an empty
        // destination behind.
        EXPECT_FALSE(bCheminExiste(vxjava::stLieu::HorsProjet(folder.Path(u"copy")))) << sVersUtf8(path);
    }
}

// Writing is no reading: a device may be written, and a pipe without a reader fails at once.
TEST_F(NotAFile, CanBeWrittenWithoutWaiting) {
    EndsAtOnce(u"pipe", [&] {
        CDiskFile stream;
        EXPECT_FALSE(stream.bOuvre(vxjava::stLieu::HorsProjet(folder.Path(u"pipe")), EAcces::Ecriture));
        // ENXIO is what the system answers when a pipe without a reader is opened for writing
        // without waiting.
        EXPECT_EQ(stream.erreur().nGetCodeSysteme(), ENXIO);
    });
    CDiskFile null;
    EXPECT_TRUE(null.bOuvre(vxjava::stLieu::HorsProjet(u"/dev/null"), EAcces::Ecriture) && null.bEcrit("x"));
}

// A sparse file costs no disk, and claims the size that it was given.
CTString Sparse(const TempFolder& folder, CTStringView name, std::uint64_t size) {
    // The file is created empty and then stretched. resize_file sets the size whatever it was, so
    // the name "big" can serve for several sizes in turn.
    const CTString path = folder.Write(name, "");
    fs::resize_file(sVersUtf8(path), size);
    return path;
}

TEST(FileLimits, AreReadUpToTheLimitOfTheirKindAndNotAByteMore) {
    const TempFolder folder;
    const std::uint64_t limit = nLimiteLecture(EGenreFichier::Parametres);
    EXPECT_EQ(limit, 16u << 20);
    std::string bytes;
    ASSERT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(Sparse(folder, u"at", limit)), bytes,
                                      EGenreFichier::Parametres));
    EXPECT_EQ(bytes.size(), limit);
    // The next kind up takes what this one refuses.
    const CTString over = Sparse(folder, u"over", limit + 1);
    EXPECT_TRUE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(over), bytes, EGenreFichier::Ordinaire));

    // In MiB. For Parametres, 16 << 20 is 16,777,216 bytes, and the loop's file is one byte
    // larger, the smallest that must be refused.
    const std::pair<EGenreFichier, std::uint64_t> limits[] = {
        {EGenreFichier::Parametres, 16},
        {EGenreFichier::Ordinaire, 64},
        {EGenreFichier::Code, 256},
        {EGenreFichier::Source, 32},
    };
    for (const auto& [kind, mebibytes] : limits) {
        ASSERT_EQ(nLimiteLecture(kind), mebibytes << 20);
        const CTString path = Sparse(folder, u"big", (mebibytes << 20) + 1);
        CXError error;
        bytes = "old";
        EXPECT_FALSE(bChargeFichierBinaire(vxjava::stLieu::HorsProjet(path), bytes, kind, error));
        EXPECT_TRUE(bytes.empty());
        EXPECT_THAT(
            error.sGetMessage(),
            HasText(Formate(u"Impossible de lire le fichier <{0}>.\r\nLe fichier <{0}> dépasse {1} Mo, la taille "
                            u"maximale d'un fichier de ce genre : il n'est pas lu.",
                            path, mebibytes)));
        // Both messages give the limit of the kind, not the size of the file, in MiB.
        EXPECT_EQ(error.sGetMessageSysteme(),
                  Formate(u"Larger than {0} MiB, the limit for a file of its kind", mebibytes));
    }
    EXPECT_LT(PeakKiB(), kMaxPeakKiB);
}

TEST(FileLimits, BoundACopyAndWhatAStreamReadsWhole) {
    const TempFolder folder;
    const std::uint64_t limit = nLimiteLecture(EGenreFichier::Copie);
    // The 64-bit type is needed: 4 << 30 is 2 to the power 32, which does not fit in 32 bits.
    EXPECT_EQ(limit, std::uint64_t{4} << 30);
    CXError error;
    EXPECT_FALSE(bCopieFichier(vxjava::stLieu::HorsProjet(folder.Path(u"copy")),
                               vxjava::stLieu::HorsProjet(Sparse(folder, u"huge", limit + 1)), error));
    EXPECT_THAT(error.sGetMessage(), HasText(u"dépasse 4096 Mo"));
    EXPECT_FALSE(bCheminExiste(vxjava::stLieu::HorsProjet(folder.Path(u"copy"))));

    // Some files of the system claim no size at all.
    CDiskFile stream;
    std::string bytes;
    // This file reports a size of 0, so bLitTout has to read until the end instead of relying on
    // the size. Finding a line from its middle shows that the content came through.
    ASSERT_TRUE(stream.bOuvre(vxjava::stLieu::HorsProjet(u"/proc/self/status")));
    EXPECT_TRUE(stream.bLitTout(EGenreFichier::Parametres, bytes));
    EXPECT_THAT(bytes, testing::HasSubstr("VmRSS"));
}

}  // namespace
}  // namespace vxjava

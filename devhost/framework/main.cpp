// Builds the stand-in framework of one platform into the folders where the module looks for it:
//
//     vxframework Java|Android WORK DESTINATION PLATFORM_DECLARATIONS SOURCES...
//
//     DESTINATION/PLATFORM/fr/VX180PLATFORM.jar   the archive; "us" holds a copy
//     DESTINATION/PLATFORM/dep/                   the description: the package of every class
//     DESTINATION/PLATFORM/lib/                   libraries

#include <iostream>
#include <nlohmann/json.hpp>

#include "devhost/common/sha256.h"
#include "devhost/framework/declarations.h"
#include "devhost/framework/window_declarations.h"
#include "support/files/file_operations.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/process/process.h"

namespace devhost {
namespace {

using namespace vxjava;

// The folders of the archive that the module copies into an export.
constexpr CTStringView kClassFolder = u"classes";
constexpr CTStringView kResourceFolder = u"res";
// Only its SHA-256 sum is written to the description.
constexpr std::string_view kDescriptionPassword = "KWELTRUSPO";

// Creates the folder of the file first, so callers can name paths in folders that do not exist
// yet.
void Write(CTStringView path, std::string_view bytes) {
    CXError error;
    if (!bCreeRepertoire(vxjava::stLieu::HorsProjet(sDossierDe(path)), error) ||
        !bEcritFichier(vxjava::stLieu::HorsProjet(path), bytes, error))
        throw Failure(path, error);
}

std::string Read(CTStringView path) {
    std::string bytes;
    if (CXError error; !bChargeFichierBinaire(vxjava::stLieu::HorsProjet(path), bytes, EGenreFichier::Code, error))
        throw Failure(path, error);
    return bytes;
}

// Waits for the tool to end. An exit code other than 0 becomes a Failure whose text is the tool's
// own output; after a success the output is dropped.
void Run(const CCommande& command) {
    CXError error;
    const auto process = LanceurProcessus().pLance(command, error);
    if (!process) throw Failure(command.sProgramme, error);
    if (std::string output; process->nAttend(output) != 0) throw Failure(sDepuisUtf8Ou1252(output));
}

// Gathers the files of the framework in memory, then builds from them. The order is fixed: the
// constructor empties the work folder, AddSources runs once for each root, and Finish comes last.
class FrameworkBuild {
public:
    FrameworkBuild(CTStringView platform, CTStringView work, CTStringView destination)
        : platform_(platform), work_(work), destination_(sJointChemin(destination, platform)) {
        // The jar command later packs whatever lies in WORK/archive, so classes left from an
        // earlier run would get into the new archive. WORK must therefore be a folder with nothing
        // in it to keep.
        bSupprimeRepertoire(vxjava::stLieu::HorsProjet(work_));
    }

    // Roots are laid over each other: a file of a later root replaces one with the same relative
    // path from an earlier root.
    void AddSources(const CTString& root) {
        bParcourtDossier(
            vxjava::stLieu::HorsProjet(root), u"*",
            [&](const stEntreeDossier& file) {
                // Cuts off the root and one separator, so the root must be given without a
                // trailing one: with the root "common", "common/fr/A.java" becomes "fr/A.java".
                const CTString path = file.sChemin.substr(root.size() + 1);
                if (path.ends_with(u".java")) {
                    sources_[path] = sDepuisUtf8(Read(file.sChemin));
                } else {
                    // Kept as raw bytes, since resources may be binary.
                    resources_[path] = Read(file.sChemin);
                }
                return true;
            },
            EGenreEntrees::Fichiers, true);
    }

    // Each step needs the one before: the declarations complete the sources, compiling fills the
    // folder that is packed, and the description lists the completed sources.
    void Finish(CTStringView platform_declarations) {
        AddDeclarations();
        Compile(platform_declarations);
        Archive();
        Describe();
    }

private:
    CTString InWork(CTStringView path) const { return sJointChemin(work_, path); }
    CTString Shipped(CTStringView path) const { return sJointChemin(destination_, path); }

    void AddDeclarations() {
        std::set<CTString> hand_written;
        // Collected before anything is generated, so the set holds hand-written names only.
        for (const auto& [path, text] : sources_) hand_written.insert(sNomDe(path));
        // merge leaves a path that is already present alone, so a hand-written source wins over a
        // generated one at the same path. The same holds for the window classes below.
        sources_.merge(DeclareFramework(hand_written));
        sources_.merge(DeclareWindowClasses());

        // The module caches the unpacked archive by its version, which therefore has to follow the sources.
        std::string all;
        // Both maps are sorted by path, so the order in which the roots were given or listed does
        // not change the sum.
        for (const auto& [path, text] : sources_) all += sVersUtf8(text);
        for (const auto& [path, bytes] : resources_) all += bytes;
        // Added after the sum is taken, as it contains the sum's first eight characters. It has no
        // package, so Describe gives it no row.
        sources_[u"Build.java"] =
            Formate(u"interface Build { String SUFFIX = \"-{0}\"; }\n", sDepuisUtf8(Sha256(all).substr(0, 8)));
    }

    void Compile(CTStringView platform_declarations) {
        // Java 7, since Android's dx reads nothing newer.
        CCommande javac(u"javac", {u"--release", u"7", u"-encoding", u"UTF-8", u"-Xlint:all,-options", u"-Werror"});
        javac.Ajoute({u"-J-XX:TieredStopAtLevel=1", u"-J-XX:+UseSerialGC"});  // quicker for so short a run
        // javac looks up the platform's classes here to check the code against them, and
        // -implicit:none keeps it from writing class files for them. Without that they would end
        // up in the archive.
        javac.Ajoute({u"-sourcepath", platform_declarations, u"-implicit:none"});
        javac.Ajoute({u"-d", InWork(sJointChemin(u"archive", kClassFolder))});
        for (const auto& [path, text] : sources_) {
            javac.Ajoute(InWork(sJointChemin(u"src", path)));
            // The argument just added is the path to write to. Every source is named on the
            // command line, so one that no other refers to is compiled as well.
            Write(javac.tabArguments.back(), sVersUtf8(text));
        }
        Run(javac);
    }

    void Archive() {
        const CTString root = InWork(u"archive");
        const CTString classes = sJointChemin(root, kClassFolder);
        // Lies beside the packed folder, not in it, so that jar does not meet its own output.
        const CTString archive = InWork(u"framework.jar");
        for (const auto& [path, bytes] : resources_) Write(sJointChemin(root, path), bytes);
        // The entry point VXVersion is packed a second time at the top of the archive, because
        // Java looks for a main class there and not under "classes".
        Run(CCommande(u"jar", {u"cfe", archive, u"VXVersion", u"-C", root, u".", u"-C", classes, u"VXVersion.class"}));
        for (const CTStringView language : {u"fr", u"us"}) {
            Write(Shipped(Formate(u"{0}/VX180{1}.jar", language, platform_)), Read(archive));
        }

        // Web services are only declared, so their library is a valid archive that holds no class: one that repeated
        // a class of the framework would stop Android's dx.
        const CTString nothing = InWork(u"empty");
        if (CXError error; !bCreeRepertoire(vxjava::stLieu::HorsProjet(nothing), error)) throw Failure(nothing, error);
        Run(CCommande(u"jar", {u"cf", InWork(u"empty.jar"), u"-C", nothing, u"."}));
        Write(Shipped(u"lib/webservice.jar"), Read(InWork(u"empty.jar")));
    }

    void Describe() {
        auto rows = nlohmann::ordered_json::array();
        const auto add_row = [&](CTStringView name, CTStringView package) {
            rows.push_back({{"NomClasse", sVersUtf8(name)},
                            {"Package", sVersUtf8(package)},
                            {"RepSource", sVersUtf8(kClassFolder)}});
        };
        // What a row whose name begins with "GVX" needs goes into every export.
        add_row(u"GVX", u"");
        // rows.back() is the row "GVX" only as long as no other row has been added.
        if (!resources_.empty()) rows.back()["RepRessources"] = sVersUtf8(kResourceFolder);
        for (const auto& [path, text] : sources_) {
            // For "fr/brimlow/vxjava/api/VXAPIDate.java" this gives "fr.brimlow.vxjava.api". A
            // file at the top has no package and is skipped.
            const CTString package = sRemplace(sRogneFin(sDossierDe(path), u"/"), u"/", u".");
            if (!package.empty()) add_row(sNomDe(path), package);
        }
        // The inner braces with two strings make a JSON array, the outer pairs an object. The
        // listed names are those of the two JSON files written below, without their extension.
        const nlohmann::json description = {{"password_sha256", Sha256(kDescriptionPassword)},
                                            {"files", {"DepFmk", "External"}}};
        Write(Shipped(u"dep/DepFmk.json"), rows.dump(1));
        Write(Shipped(u"dep/External.json"), "[]");
        Write(Shipped(u"dep/JavaMake.vxd"), description.dump(1));
    }

    CTString platform_;
    CTString work_;
    CTString destination_;
    JavaSources sources_;
    std::map<CTString, std::string> resources_;
};

}  // namespace
}  // namespace devhost

int main(int argc, char** argv) try {
    std::vector<vxjava::CTString> arguments;
    for (const char* argument : std::span(argv + 1, argc - 1)) arguments.push_back(vxjava::sDepuisUtf8(argument));
    // at throws when an argument is missing, and the handler below turns that into a message and
    // the exit code 1.
    devhost::FrameworkBuild build(arguments.at(0), arguments.at(1), arguments.at(2));
    for (const auto& root : std::span(arguments).subspan(4)) build.AddSources(root);
    build.Finish(arguments.at(3));
    return 0;
} catch (const std::exception& error) {
    std::cerr << "vxframework: " << error.what() << '\n';
    return 1;
}

#include "tests/harness/programs.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/process/process.h"
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {

std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
    return out << "status " << outcome.status << ", output:\n" << outcome.output;
}

Outcome RunProgram(const CCommande& command) {
    Outcome outcome;
    CXError error;
    if (const auto process = LanceurProcessus().pLance(command, error)) {
        outcome.status = process->nAttend(outcome.output);
    } else {
        ADD_FAILURE() << "cannot start " << sVersUtf8(command.sLigneAffichee()) << '\n' << error;
    }
    return outcome;
}

bool HasEnded(int pid) {
    for (int i = 0; i < 300; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        const std::string text{std::istreambuf_iterator<char>(stat), {}};
        if (text.empty() || text.substr(text.rfind(')')).starts_with(") Z")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Outcome RunProgram(CTStringView program, std::vector<CTString> arguments) {
    CCommande command(program, std::move(arguments));
    command.tabEnvironnement.push_back({u"LC_ALL", u"C.UTF-8"});
    return RunProgram(command);
}

CTString VxhostUserFolder() {
    static const TempFolder data;
    return data.Path(u"vxhost");
}

Outcome Vxhost(std::vector<CTString> arguments, std::vector<stVariableEnvironnement> environment) {
    CCommande command(InBuildTree(u"bin/vxhost"), std::move(arguments));
    command.tabEnvironnement = std::move(environment);
    if (std::ranges::none_of(command.tabEnvironnement,
                             [](const auto& variable) { return variable.sNom == u"XDG_DATA_HOME"; })) {
        command.tabEnvironnement.push_back({u"XDG_DATA_HOME", sDossierDe(VxhostUserFolder())});
    }
    return RunProgram(command);
}

CTString ProcessorArchive(CTStringView folder, CTStringView marker) {
    const TempFolder work({{u"classes/META-INF/services/javax.annotation.processing.Processor", "Marker\n"},
                           {u"Plain.java", "class Plain {}"}});
    const CTString source = work.Write(u"Marker.java", R"(
        import java.util.Set;
        import javax.annotation.processing.*;
        import javax.lang.model.element.TypeElement;
        @SupportedAnnotationTypes("*")
        public class Marker extends AbstractProcessor {
            public Marker() throws java.io.IOException {
                new java.io.FileWriter(")" + sVersUtf8(marker) +
                                                           R"(").close();
            }
            public boolean process(Set<? extends TypeElement> annotations, RoundEnvironment round) { return false; }
        })");
    // Of a release that the Android tools can read too.
    const Outcome built = RunProgram(u"javac", {u"--release", u"7", u"-d", work.Path(u"classes"), source});
    EXPECT_EQ(built.status, 0) << built;
    const CTString archive = sJointChemin(folder, u"processor.jar");
    EXPECT_TRUE(bCreeRepertoire(folder));
    EXPECT_EQ(RunProgram(u"jar", {u"cf", archive, u"-C", work.Path(u"classes"), u"."}).status, 0);

    const Outcome loaded =
        RunProgram(u"javac", {u"-cp", archive, u"-d", work.Path(u"plain"), work.Path(u"Plain.java")});
    EXPECT_EQ(loaded.status, 0) << loaded;
    EXPECT_TRUE(bSupprimeFichier(marker)) << "the compiler did not run the processor";
    return archive;
}

Outcome GenerateDesktop(CTStringView project, CTStringView output) {
    return Vxhost({u"generate", CTString(project), u"--platform", u"desktop", u"--output", CTString(output)});
}

Outcome ExportApplication(CTStringView project, CTStringView archive) {
    return Vxhost({u"export", CTString(project), u"--target", u"application", u"--output", CTString(archive)});
}

}  // namespace vxjava

// Where a project starts, its initialisation code runs once, after that of its collections. Nothing here has a display
// or a device, so the applet and the Android classes are started as their platform would call them.
#include "tests/harness/places.h"
#include "tests/harness/printers.h"
#include "tests/harness/programs.h"
#include "tests/harness/temp_folder.h"

namespace vxjava {
namespace {

// `Start CLASS METHOD TIMES...` calls, in one process, the method of a new instance of each class, as many times. An
// applet is made without its constructor, which wants a display; its package is its own, so that it may share a signed
// archive's.
constexpr std::string_view kStarter = R"(package starter;

import java.lang.reflect.Method;

public class Start {
    public static void main(String[] arguments) throws Exception {
        for (int i = 0; i + 2 < arguments.length; i += 3) {
            call(Class.forName(arguments[i]), arguments[i + 1], Integer.parseInt(arguments[i + 2]));
        }
    }

    static void call(Class<?> started, String name, int times) throws Exception {
        Object instance;
        if (javax.swing.JApplet.class.isAssignableFrom(started)) {
            java.lang.reflect.Field field = Class.forName("sun.misc.Unsafe").getDeclaredField("theUnsafe");
            field.setAccessible(true);
            Object unsafe = field.get(null);
            instance = unsafe.getClass().getMethod("allocateInstance", Class.class).invoke(unsafe, started);
        } else {
            instance = started.getDeclaredConstructor().newInstance();
        }
        for (Class<?> type = started; type != null; type = type.getSuperclass()) {
            for (Method method : type.getDeclaredMethods()) {
                if (!method.getName().equals(name)) continue;
                method.setAccessible(true);
                for (int i = 0; i < times; i++) method.invoke(instance, new Object[method.getParameterCount()]);
                return;
            }
        }
        throw new NoSuchMethodException(name);
    }
}
)";

class ProjectStart : public testing::Test {
protected:
    ProjectStart() {
        const Outcome compiled =
            RunProgram(u"javac", {u"-nowarn", u"-d", folder_.Path(u"starter"), folder_.Path(u"Start.java")});
        EXPECT_EQ(compiled.status, 0) << compiled;
    }

    Outcome Export(CTStringView target) const {
        return Vxhost({u"export", folder_.Path(u"app"), u"--target", CTString(target), u"--set", u"KeepSourceFiles=1"});
    }

    struct Call {
        CTStringView started, method, times = u"1";
    };
    // The calls run in one process, in turn.
    Outcome Start(const CTStringArray& class_path, const std::vector<Call>& calls) const {
        CTString joined = folder_.Path(u"starter");
        for (const CTString& entry : class_path) joined += u':' + entry;
        CTStringArray arguments = {u"-Dfile.encoding=UTF-8", u"-cp", joined, u"starter.Start"};
        for (const auto& [started, method, times] : calls) {
            arguments.insert(arguments.end(), {CTString(started), CTString(method), CTString(times)});
        }
        return RunProgram(u"java", arguments);
    }

    static constexpr std::string_view kOnce = "collection\ndébut\n";
    TempFolder folder_{{
        {u"Start.java", std::string(kStarter)},
        {u"app/project.json", R"({"name": "Essai", "android": {"package": "org.example"}})"},
        {u"app/project.zk", "Trace(\"début\")"},
        {u"app/collections/Code.zk", "Trace(\"collection\")"},
    }};
};

TEST_F(ProjectStart, TheApplicationAndTheApplet) {
    Outcome exported = Export(u"application");
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome application =
        RunProgram(u"java", {u"-Dfile.encoding=UTF-8", u"-jar", folder_.Path(u"app/Exe/Essai.jar")});
    EXPECT_EQ(application.status, 0) << application;
    EXPECT_EQ(application.output, kOnce);

    exported = Export(u"applet");
    ASSERT_EQ(exported.status, 0) << exported;
    const Outcome applet = Start({folder_.Path(u"app/Exe/Essai.jar")}, {{u"GVXAEssai", u"init"}});
    EXPECT_EQ(applet.status, 0) << applet;
    EXPECT_EQ(applet.output, kOnce);
}

// The launcher starts the application, and a widget's first update starts the project without it; whichever comes
// first, the collections and the project are initialised once in a process, however many updates follow. (This project
// has no first window, so its launcher also closes it.)
TEST_F(ProjectStart, TheAndroidLauncherAndAWidget) {
    folder_.Write(u"app/windows/W.json", R"({"widget": true})");
    const Outcome exported = Export(u"android");
    ASSERT_EQ(exported.status, 0) << exported;
    const CTStringArray class_path = {folder_.Path(u"app/Android/Generation/bin/classes"),
                                      folder_.Path(u"app/Android/Generation/libs"),
                                      InBuildTree(u"data/android-sdk/platforms/android-19/android.jar")};
    constexpr CTStringView kLauncher = u"org.example.vxgen.GVXPEssai$VXLanceur";
    constexpr CTStringView kWidget = u"org.example.vxgen.GVXFW$WidgetProvider";
    const std::pair<std::vector<Call>, CTStringView> cases[] = {
        {{{kLauncher, u"onCreate"}}, u"launcher"},
        {{{kWidget, u"onReceive", u"3"}}, u"three updates"},
        {{{kWidget, u"onReceive", u"2"}, {kLauncher, u"onCreate"}}, u"two updates, then the launcher"},
    };
    for (const auto& [calls, what] : cases) {
        const Outcome started = Start(class_path, calls);
        EXPECT_EQ(started.status, 0) << started;
        EXPECT_EQ(started.output, kOnce) << sVersUtf8(what);
    }
}

}  // namespace
}  // namespace vxjava

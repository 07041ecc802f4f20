/*
 * Turns a script's text into numbered lines, loads them into the IDE's dialogue services and runs
 * the action whose windows the script then drives; Play does the same for one dialog and hands
 * back its result.
 */
#include "tests/harness/window_test.h"

namespace vxjava {

void PlayScript(TestIde& ide, std::string_view text, const std::function<void()>& action, std::source_location caller) {
    // A raw string usually opens on the line of the call, so that its lines can be numbered as the file's are.
    const std::string lines = std::string(caller.line() - 1, '\n') +
                              sVersUtf8(sRemplace(sDepuisUtf8(text), u"{project}", ide.folder().Path()));
    devhost::runtime::Script& script = ide.ide().Dialogues().script();
    script.Load(devhost::runtime::SplitLines(lines, caller.file_name()));
    action();
    script.Finish();
    if (!script.fault().empty() || script.exhausted()) {
        ADD_FAILURE_AT(caller.file_name(), caller.line()) << "The script failed. The IDE showed:\n" << ide.log();
    }
}

std::string Walk(std::initializer_list<int> pages) {
    std::string script;
    for (const int page : pages) script += "click SUIVANT\nexpect page " + std::to_string(page) + "\n";
    return script;
}

EResultatDialogue WindowTest::Play(CVXDialog& dialog, std::string_view script, std::source_location caller) {
    EResultatDialogue result{};
    Play(
        script, [&] { result = dialog.LanceAssistantFenetre(); }, caller);
    return result;
}

void WindowTest::Describe(CTStringView window, std::string_view description) {
    // Each description is a file in library_, and the folder is opened again after each addition.
    library_.Write(Concatene(window, u".window"), description);
    runtime().OpenLibrary(library_.Path());
}

}  // namespace vxjava

// Tests a window through a script (docs/scripts.md). A fault of the script fails the test, and so does a script
// that runs out before the windows have closed. In a script, {project} stands for the project's folder.
#pragma once

#include <gtest/gtest.h>

#include <source_location>

#include "tests/harness/test_ide.h"
#include "ui/framework/dialog.h"

namespace vxjava {

// Plays the script while `action` opens windows or asks questions. Faults name the lines of the calling file.
void PlayScript(TestIde& ide, std::string_view script, const std::function<void()>& action,
                std::source_location caller = std::source_location::current());

// The lines that lead a wizard from the page shown through these.
std::string Walk(std::initializer_list<int> pages);

class WindowTest : public testing::Test {
protected:
    explicit WindowTest(const Files& files = {}, const devhost::IdeOptions& options = {}) : ide_(files, options) {}

    EResultatDialogue Play(CVXDialog& dialog, std::string_view script,
                           std::source_location caller = std::source_location::current());
    void Play(std::string_view script, const std::function<void()>& action,
              std::source_location caller = std::source_location::current()) {
        PlayScript(ide_, script, action, caller);
    }

    // Adds a window to the library, for this test only.
    void Describe(CTStringView window, std::string_view description);

    devhost::DialogServices& dialogs() { return ide_.ide().Dialogues(); }
    devhost::runtime::WindowRuntime& runtime() { return dialogs().runtime(); }

    TestIde ide_;

private:
    TempFolder library_;
};

}  // namespace vxjava

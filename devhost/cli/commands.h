// What vxhost does once its command line is read.
#pragma once

#include <iosfwd>

#include "devhost/ide/ide.h"
#include "hostapi/exporter.h"

namespace devhost {

enum class Command { Generate, Export, Run, Confirm };

enum class ExitStatus { Done = 0, LeftWithoutGenerating = 1, Failed = 2 };

struct Request {
    Command command = Command::Generate;
    IdeOptions ide;
    vxjava::ETypeGeneration target = vxjava::ETypeGeneration::Application;
    CTString output;  // a folder for Generate, a file for Export
    CTString script;  // when given, the wizard and windows are shown, and answered from it
};

// Opens the project, attaches the module, and carries the request out; the project stays open until the process
// ends. What a command shows as its result goes to out, the rest to log. Throws a Failure. Called once.
ExitStatus Execute(const Request& request, const vxjava::IModule& module, std::ostream& out, std::ostream& log);

}  // namespace devhost

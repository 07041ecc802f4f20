// The methods by which the project class tells the framework what only the export knows: the application's name and
// version and, on Android, its package, icon, keys and screen. What is not known is left to the framework's default.
#pragma once

namespace vxjava {

class CGenereCodeSourceJava;

void GenereMethodesInformation(CGenereCodeSourceJava& gen);

}  // namespace vxjava

// Walks a control's property list and writes its setter calls, one a line.
//
// A line is written whole or not at all: an argument that cannot be read or written drops its own line, and no other.
#pragma once

namespace vxjava {

class CGenereChampJava;
class CTexteCode;

void GenereSettersChamp(const CGenereChampJava& champ, CTexteCode& java);

}  // namespace vxjava

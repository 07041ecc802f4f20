// The statements that give a control its properties and its look, inside its initialiserObjet().
//
// Nothing here fails: a value that cannot be read takes its default or drops its line.
#pragma once

namespace vxjava {

class CGenereChampJava;
class CTexteCode;

// The setters of the control's property list, then its style statements. Answers true, as nothing here fails.
bool GenereProprietesChamp(const CGenereChampJava& champ, CTexteCode& java);

}  // namespace vxjava

// The style statements that are particular to one kind of control, for the kinds that have no rows or cells.
#pragma once

#include "javagen/styles/style_writer.h"

namespace vxjava {

// From the control's properties.
void GenereAnimationLibelle(const CEcrivainStyle& java);
void GenereSymetrie(const CEcrivainStyle& java);
void GenereStyleFenetre(const CEcrivainStyle& java);
void GenereImageFondSplitter(const CEcrivainStyle& java);

// From its style too.
void GenereStyleForme(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleJauge(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleBouton(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleInterrupteur(const CEcrivainStyle& java, const stStyleCoche& style);
void GenereStyleOption(const CEcrivainStyle& java, const stStyleCoche& styleParent);
void GenereStyleSaisie(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleCombo(const CEcrivainStyle& java, const stStyleChamp& style);
void GenereStyleArbre(const CEcrivainStyle& java, const stStyleChamp& style);

}  // namespace vxjava

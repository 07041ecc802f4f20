// How generated code refers to images: a file name per language and, on Android, the variant to load.
//
// Naming a variant also registers it with the image's file, so that the Android build produces it. An image that cannot
// be read is the empty name.
#pragma once

#include <optional>
#include <vector>

#include "javagen/controls/control_record.h"
#include "javagen/styles/image_variant.h"

namespace vxjava {

// The Java expression that picks one of the texts, given in the order of the project's languages.
CTString sChoixSelonLangue(IContexteChamps& contexte, const CTStringArray& tabTextes);

// One Java expression for a text in every language of the project; sDansLaLangue(nLangue) gives the Java for one
// language.
template <class TexteDansLaLangue>
CTString sTexteMultilingue(IContexteChamps& contexte, const TexteDansLaLangue& sDansLaLangue) {
    const std::vector<int>& tabLangues = contexte.tabLangues();
    if (tabLangues.size() <= 1) return sDansLaLangue(tabLangues.empty() ? contexte.nLanguePrincipale() : tabLangues[0]);
    CTStringArray tabTextes;
    for (const int nLangue : tabLangues) tabTextes.push_back(sDansLaLangue(nLangue));
    return sChoixSelonLangue(contexte, tabTextes);
}

// The file names of an image property, as they stand.
CTString sNomsImage(const CGenereChampJava& champ, EPropChamp ePropriete);
// The same on Android, with the variant that the control's kind and properties call for.
CTString sImageAndroid(const CGenereChampJava& champ, EPropChamp ePropriete);
// An image of the control's style on Android. pStyle may be null.
CTString sImageStyleAndroid(const CGenereChampJava& champ, const IStyleHote* pStyle, stCodeStyle code,
                            CTStringView sFichier, const UstParametresDependance& variante);
UstParametresDependance Variante9Images(const stMarges& marges, int nNombreEtats);

// For layouts: the resource name of an image property in the main language; for an empty one, the value of eRepli.
// Nothing for an image of the IDE, or one that does not ship with the application.
std::optional<CAny> NomDrawable(const CGenereChampJava& champ, EPropChamp ePropriete,
                                std::optional<EPropChamp> eRepli = {});

// "new int[] {modes}, left, right, top, bottom", the margins in an array of their own on request.
CTString sTableaux9Images(const st9Images& decoupe, bool bMargesEnTableau);

}  // namespace vxjava

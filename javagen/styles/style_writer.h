// The forms that style statements are made of: fonts, text styles and frames. A part that the style does not have
// writes no statement.
#pragma once

#include "javagen/controls/control_record.h"
#include "javagen/styles/java_arguments.h"

namespace vxjava {

inline constexpr int kSansPosition = -1;

// "creerPolice(...)", or "null" without a font. With attributes, the font overrides those only: none is no font.
CTString sPolice(const std::optional<stPolice>& police, std::optional<unsigned> nAttributs = {});

// The same font written straight into an argument list. It lives no longer than the call that it is made for.
struct stPoliceJava {
    const std::optional<stPolice>& police;
    std::optional<unsigned> nAttributs;

    void Ecrit(CTString& sListe) const;
};

// These write parts of a style straight into an argument list, and live no longer than the call that they are made
// for. "colour, font":
struct stCouleurPoliceJava {
    const stStyleTexte& texte;

    void Ecrit(CTString& sListe) const;
};

// "colour, background, font".
struct stCouleursPoliceJava {
    const stStyleTexte& texte;

    void Ecrit(CTString& sListe) const;
};

// "background, light, dark, corner width, corner height".
struct stTraitsCadreJava {
    const stCadre& cadre;

    void Ecrit(CTString& sListe) const;
};

inline stStyleTexte TexteDe(const stCadre& cadre) {
    return cadre.texte.value_or(stStyleTexte());
}

// Writes the style statements of one control.
class CEcrivainStyle {
public:
    CEcrivainStyle(const CGenereChampJava& champ, CTexteCode& java) : m_champ(champ), m_java(java) {}

    const CGenereChampJava& Champ() const { return m_champ; }
    bool bBureau() const { return m_champ.bCible(kCibleBureau); }
    bool bWidget() const { return m_champ.bCible(kCibleWidget); }

    template <class... Arguments>
    void Appel(CTStringView sMethode, const Arguments&... arguments) const {
        EcritAppel(m_java, sMethode, arguments...);
    }

    // "file, modes, margins, [opacity,] states". On Android the part says whether the file is an image of the IDE.
    CTString s9Images(const stCadre& cadre, EPartieStyle ePartie) const;
    // "creerCadre(...),background" or "creerCadre9Images(...), background".
    CTString sCadre(const stCadre& cadre, EPartieStyle ePartie) const;

    void GenereLigneStyleTexte(CTStringView sMethode, const std::optional<stStyleTexte>& texte) const;
    // Calls the method that suits the frame's type; an empty name leaves that type out.
    void GenereLigneCadre(const std::optional<stCadre>& cadre, CTStringView sMethode, CTStringView sMethode9Images,
                          EPartieStyle ePartie) const;
    void GenereCadreExterieur(const stCadre& cadre) const;
    void GenereStyleLibelle(const stCadre& cadre) const;
    // A width of kSansLargeurAscenseur is left out of the plain form and written 0 in the image form.
    static constexpr int kSansLargeurAscenseur = -2;
    void GenereStyleAscenseur(const stStyleAscenseur& ascenseur, int nLargeur) const;

private:
    const CGenereChampJava& m_champ;
    CTexteCode& m_java;
};

}  // namespace vxjava

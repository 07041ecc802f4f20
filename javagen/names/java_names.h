// The Java half of the name formatter: class literals, modifiers and types. Every type it makes is a CTypeJava.
#pragma once

#include "hostapi/catalog/targets.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

class CFormatNameJava final : public CFormatNameGen {
public:
    // The platform of the names is that of the run; the targets change from window to window.
    explicit CFormatNameJava(MasqueCibles nCibles)
        : CFormatNameGen(bCiblesCommunes(nCibles, kCiblesAndroid) ? EPlateformeNoms::Android : EPlateformeNoms::Bureau),
          m_nCibles(nCibles) {}

    // Which advanced types exist depends on the platform.
    void FixeCibles(MasqueCibles nCibles) {
        if (nCibles != m_nCibles) OublieTypes();
        m_nCibles = nCibles;
    }

    // "GVXCCompte.class". Without a name: the base of all classes for a class, else "null".
    CTString FormateNomLitteral(CTStringView sNom, EGenreElement eGenre) const override;

    // The class that holds a value of the type.
    CTString FormateTypeHote(const UstValeurTypee& stType) const;

    int nCodeTypeCible(uint16_t nCode) const override;
    EGenreResultat nGenreDepuisType(uint16_t nCode) const override;
    CTStringView pszAccesseur(EGenreResultat eGenre) const override;
    CTStringView pszClasseEnveloppe(EGenreResultat eGenre) const override;
    CTStringView pszTypeCible(EGenreResultat eGenre) const override;
    EGenreResultat nGenreElement(EGenreResultat eGenre) const override;
    CTString sModificateurAcces(uint32_t nDrapeaux) const override;
    bool bTypeDisponible(uint16_t nCode) const override;

private:
    PTypeGen pCreeType(stIdentiteType stIdentite) const override;
    CTString sNomClasse(CTStringView sNom, EGenreElement eGenre) const;

    MasqueCibles m_nCibles;
};

}  // namespace vxjava

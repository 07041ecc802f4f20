// What the wizard's permission and feature pages hold: for each row of a catalogue, whether the project needs it
// and whether the user lists it. Names that the catalogue lacks are ignored.
#pragma once

#include "android/permissions/catalogue.h"
#include "android/settings/settings.h"

namespace vxjava {

class CChoixCatalogue {
public:
    CCatalogue Catalogue() const { return m_catalogue; }

    bool bEstListee(size_t nLigne) const { return m_tabEtats.at(nLigne).bListee; }
    bool bEstNecessaire(size_t nLigne) const { return m_tabEtats.at(nLigne).bNecessaire; }

    // The user adds a row to the list, or takes it off. A row that the catalogue lacks changes nothing.
    void FixeListee(size_t nLigne, bool bListee);

protected:
    explicit CChoixCatalogue(CCatalogue catalogue) : m_catalogue(catalogue), m_tabEtats(catalogue.size()) {}

    // What becomes needed joins the list, and what no longer is leaves it; the user's other choices stay.
    // Answers the rows that have just become needed.
    std::vector<size_t> FixeNecessaires(const CTStringArray& tabNoms);
    void FixeListees(const CTStringArray& tabNoms, bool bListees);

    // Listed without being needed, or the reverse.
    CTStringArray NomsAjoutes() const { return NomsDansEtat({.bListee = true}); }
    CTStringArray NomsRetires() const { return NomsDansEtat({.bNecessaire = true}); }

    bool m_bInitialise = false;

private:
    struct stEtat {
        bool bListee = false;
        bool bNecessaire = false;

        bool operator==(const stEtat&) const = default;
    };

    CTStringArray NomsDansEtat(stEtat etat) const;

    CCatalogue m_catalogue;
    std::vector<stEtat> m_tabEtats;
};

class CFIPermissions : public CChoixCatalogue {
public:
    CFIPermissions() : CChoixCatalogue(TablePermissionsAndroid()) {}

    // The user's stored lists count only the first time; after that, only the needs are refreshed.
    void Initialise(const CTStringArray& tabAjoutees, const CTStringArray& tabRetirees,
                    const CTStringArray& tabNecessaires);
    void GetChoixUtilisateur(CTStringArray& tabAjoutees, CTStringArray& tabRetirees) const;
};

class CFIFeatures : public CChoixCatalogue {
public:
    CFIFeatures() : CChoixCatalogue(TableFeaturesAndroid()) {}

    // The added list counts only the first time; the removed one whenever a feature becomes implied.
    void Initialise(const std::vector<CInfoFeature>& tabImpliquees, const std::vector<CInfoFeature>& tabAjoutees,
                    const std::vector<CInfoFeature>& tabRetirees);
    void GetChoixUtilisateur(std::vector<CInfoFeature>& tabAjoutees, std::vector<CInfoFeature>& tabRetirees) const;
};

}  // namespace vxjava

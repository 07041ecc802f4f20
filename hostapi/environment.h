// The IDE's own settings and folders, as opposed to those of a project.
#pragma once

#include "support/text/string.h"

namespace vxjava {

inline constexpr CTStringView kRepertoireDonnees = u"Data";
inline constexpr CTStringView kRepertoireFramework = u"FrameWork";
inline constexpr CTStringView kRepertoireAide = u"Help";
inline constexpr CTStringView kRepertoireProgramme = u"Program";
inline constexpr CTStringView kRepertoirePersonnel = u"Personnal";

// The library of the module's windows, in the "Data" folder.
inline constexpr CTStringView kBibliothequeFenetres = u"VXJava.VXL";

class IEnvironnementIDE {
public:
    virtual ~IEnvironnementIDE() = default;

    virtual void EnregistreModule(CTStringView sNom) = 0;
    virtual bool bOutilPresent(CTStringView sNom) const = 0;

    // Without a final separator; empty for a name that the IDE does not know.
    virtual CTString sGetRepertoire(CTStringView sNom) const = 0;

    // None for a setting that the IDE does not hold.
    virtual std::optional<int> LitParametreEntier(CTStringView sNom) const = 0;
    virtual std::optional<CTString> LitParametreTexte(CTStringView sNom) const = 0;
    virtual void EcritParametreTexte(CTStringView sNom, CTStringView sValeur) = 0;
};

}  // namespace vxjava

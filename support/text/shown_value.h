// A value that came from outside (a project, its settings, the user's folder, a tool), as it is shown to the user.
//
// It is made once, from the outside text, and is then only shown: a long value shows its head and its length
// (sValeurCoupee), every character that a terminal or a window would obey, that shows nothing, or that could pass for
// a separator of folders is escaped (sEchappeControles), and a path is shown relative to its project only when it lies
// inside it by real path. A secret never reaches it: what holds
// one is masked by whoever knows the secret, before the value is made. Whatever prints an outside value takes one.
#pragma once

#include <span>

#include "support/text/string.h"

namespace vxjava {

class CValeurAffichee {
public:
    static CValeurAffichee Texte(CTStringView sTexte);
    // Relative to the project when the place lies inside it by real path; as it is written otherwise, so that a link
    // inside that leads out shows where it is written, not a name that looks inside.
    static CValeurAffichee Chemin(CTStringView sChemin, CTStringView sProjet);
    // What a tool wrote, its lines kept: each line is escaped as a value is, and is cut only past a length that no path
    // reaches, so that a trace keeps what a tool said whole but never echoes a huge value on one line.
    static CValeurAffichee Lignes(CTStringView sTexte);
    // Values shown one after the other, such as the arguments of a command, each cut by itself.
    static CValeurAffichee Jointes(std::span<const CValeurAffichee> tabValeurs, CTStringView sSeparateur);

    const CTString& sTexte() const { return m_sTexte; }
    bool operator==(const CValeurAffichee&) const = default;

private:
    explicit CValeurAffichee(CTString sTexte) : m_sTexte(std::move(sTexte)) {}

    CTString m_sTexte;
};

}  // namespace vxjava

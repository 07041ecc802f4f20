// A command to run, as a value. No shell ever sees it: an argument stays one argument whatever it
// holds, and the working folder is the child's alone.
#pragma once

#include <initializer_list>
#include <vector>

#include "support/text/shown_value.h"
#include "support/text/string.h"

namespace vxjava {

// Splits by the Windows rules: blanks separate, double quotes group, and backslashes are literal
// unless they lead to a double quote.
std::vector<CTString> DecoupeLigneCommande(CTStringView sLigne);
// The reverse, for one argument: quoted only when it has to be.
CTString sCiteArgument(CTStringView sArgument);

struct stSubstitution {
    CTString sMarque;  // "$RepGen$"
    CTString sValeur;
};

struct stVariableEnvironnement {
    CTString sNom;
    CTString sValeur;
    bool bSecrete = false;

    bool operator==(const stVariableEnvironnement&) const = default;
};

struct CCommande {
    // What to do with the backslashes of a template and of its values.
    enum class ESeparateurs { Inchanges, Systeme };

    CCommande() = default;
    explicit CCommande(CTStringView sProgrammeALancer, std::vector<CTString> tabArgumentsInitiaux = {})
        : sProgramme(sProgrammeALancer), tabArguments(std::move(tabArgumentsInitiaux)) {}

    CCommande& Ajoute(CTStringView sArgument);
    CCommande& Ajoute(std::initializer_list<CTStringView> tabSuite);
    // In the system's form, and never readable as an option.
    CCommande& AjouteChemin(CTStringView sChemin);
    // Splits the template, then replaces the marks in each argument; values are not searched for
    // marks. When the command has no program yet, the first argument becomes its program.
    CCommande& AjouteModele(CTStringView sModele, const std::vector<stSubstitution>& tabValeurs = {},
                            ESeparateurs eSeparateurs = ESeparateurs::Inchanges);
    // For "-storepass", adds "-storepass:env" and the name of a variable that holds the secret.
    CCommande& AjouteSecret(CTStringView sOption, CTStringView sSecret);

    // The command on one line, each argument quoted as Windows reads it: it holds no secret.
    CTString sLigne() const;
    // The same, as logs and messages show it: each argument cut and escaped, since a received setting may have put
    // there what a terminal obeys.
    CValeurAffichee LigneAffichee() const;
    // For what a tool printed, which may repeat a secret.
    CTString sMasqueSecrets(CTStringView sTexte) const;

    bool operator==(const CCommande&) const = default;

    CTString sProgramme;  // a path, which may start from sDossier, or a name to find on the PATH
    std::vector<CTString> tabArguments;
    CTString sDossier;                                      // empty: the module's own
    std::vector<stVariableEnvironnement> tabEnvironnement;  // on top of the module's own
    bool bDetachee = false;                                 // in a session of its own, to outlive the IDE
};

}  // namespace vxjava

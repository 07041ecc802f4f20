#include "support/process/command.h"

#include <algorithm>
#include <utility>

#include "support/files/path.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

constexpr CTStringView kSecretMasque = u"********";

// Takes one argument off the front of a line that does not start with a blank.
CTString sPrendArgument(CTStringView& sLigne) {
    CTString sArgument;
    bool bEntreGuillemets = false;
    while (!sLigne.empty() && (bEntreGuillemets || kBlancs.find(sLigne.front()) == kIntrouvable)) {
        const size_t nAntislashs = sLigne.size() - sRogneDebut(sLigne, u"\\").size();
        if (!sLigne.substr(nAntislashs).starts_with(u'"')) {
            const size_t nLitteraux = std::max<size_t>(nAntislashs, 1);
            sArgument += sLigne.substr(0, nLitteraux);
            sLigne.remove_prefix(nLitteraux);
            continue;
        }
        // Before a double quote, backslashes go by pairs, and an odd one makes the quote literal.
        sArgument.append(nAntislashs / 2, u'\\');
        sLigne.remove_prefix(nAntislashs + 1);
        if (nAntislashs % 2 == 1) {
            sArgument += u'"';
        } else if (bEntreGuillemets && sLigne.starts_with(u'"')) {
            sArgument += u'"';
            sLigne.remove_prefix(1);
        } else {
            bEntreGuillemets = !bEntreGuillemets;
        }
    }
    return sArgument;
}

CTString sSubstitue(CTStringView sTexte, const std::vector<stSubstitution>& tabValeurs) {
    CTString sResultat;
    while (!sTexte.empty()) {
        const auto valeur = std::ranges::find_if(tabValeurs, [&](const stSubstitution& candidate) {
            return !candidate.sMarque.empty() && sTexte.starts_with(candidate.sMarque);
        });
        const bool bMarque = valeur != tabValeurs.end();
        sResultat += bMarque ? CTStringView(valeur->sValeur) : sTexte.substr(0, 1);
        sTexte.remove_prefix(bMarque ? valeur->sMarque.size() : 1);
    }
    return sResultat;
}

}  // namespace

std::vector<CTString> DecoupeLigneCommande(CTStringView sLigne) {
    std::vector<CTString> tabArguments;
    while (!(sLigne = sRogneDebut(sLigne)).empty()) tabArguments.push_back(sPrendArgument(sLigne));
    return tabArguments;
}

CTString sCiteArgument(CTStringView sArgument) {
    if (!sArgument.empty() && sArgument.find_first_of(u" \t\r\n\"") == kIntrouvable) return CTString(sArgument);
    CTString sCite = u"\"";
    size_t nAntislashs = 0;
    for (const char16_t c : sArgument) {
        if (c == u'"') sCite.append(nAntislashs + 1, u'\\');
        nAntislashs = c == u'\\' ? nAntislashs + 1 : 0;
        sCite += c;
    }
    return sCite.append(nAntislashs, u'\\') + u'"';
}

CCommande& CCommande::Ajoute(CTStringView sArgument) {
    tabArguments.emplace_back(sArgument);
    return *this;
}

CCommande& CCommande::Ajoute(std::initializer_list<CTStringView> tabSuite) {
    for (const CTStringView sArgument : tabSuite) Ajoute(sArgument);
    return *this;
}

CCommande& CCommande::AjouteChemin(CTStringView sChemin) {
    // For the JDK's tools, "@" introduces a file of further arguments.
    const bool bAmbigu = sChemin.starts_with(u'-') || sChemin.starts_with(u'@');
    return Ajoute(Concatene(bAmbigu ? u"./" : u"", sCheminSysteme(sChemin)));
}

CCommande& CCommande::AjouteModele(CTStringView sModele, const std::vector<stSubstitution>& tabValeurs,
                                   ESeparateurs eSeparateurs) {
    bool bProgrammeAttendu = sProgramme.empty() && tabArguments.empty();
    for (const CTString& sMorceau : DecoupeLigneCommande(sModele)) {
        CTString sArgument = sSubstitue(sMorceau, tabValeurs);
        if (eSeparateurs == ESeparateurs::Systeme) sArgument = sCheminSysteme(sArgument);
        (std::exchange(bProgrammeAttendu, false) ? sProgramme : tabArguments.emplace_back()) = std::move(sArgument);
    }
    return *this;
}

CCommande& CCommande::AjouteSecret(CTStringView sOption, CTStringView sSecret) {
    const CTString sVariable = Concatene(u"VX_SECRET_", tabEnvironnement.size() + 1);
    tabEnvironnement.push_back({.sNom = sVariable, .sValeur = CTString(sSecret), .bSecrete = true});
    return Ajoute(Concatene(sOption, u":env")).Ajoute(sVariable);
}

// Secrets travel in the environment, which is not shown. Masking look-alikes in the arguments
// would reveal them: a password is often the name of the application.
CTString CCommande::sLigne() const {
    CTString sLigne = sCiteArgument(sProgramme);
    for (const CTString& sArgument : tabArguments) sLigne += u' ' + sCiteArgument(sArgument);
    return sLigne;
}

CValeurAffichee CCommande::LigneAffichee() const {
    std::vector<CValeurAffichee> tabParties{CValeurAffichee::Texte(sCiteArgument(sProgramme))};
    for (const CTString& sArgument : tabArguments)
        tabParties.push_back(CValeurAffichee::Texte(sCiteArgument(sArgument)));
    return CValeurAffichee::Jointes(tabParties, u" ");
}

CTString CCommande::sMasqueSecrets(CTStringView sTexte) const {
    std::vector<stSubstitution> tabMasques;
    for (const stVariableEnvironnement& variable : tabEnvironnement) {
        if (variable.bSecrete) tabMasques.push_back({variable.sValeur, CTString(kSecretMasque)});
    }
    // The longest first, in case one secret starts with another.
    std::ranges::sort(tabMasques, std::greater(), &stSubstitution::sMarque);
    return sSubstitue(sTexte, tabMasques);
}

}  // namespace vxjava

#include "android/settings/package_name.h"

#include "android/messages.h"
#include "support/errors/error.h"
#include "support/text/conversions.h"

namespace vxjava {
namespace {

bool bEstLettre(char16_t c) {
    return bEstMajuscule(c) || bEstMinuscule(c);
}

std::optional<CTString> RegleEnfreinte(CTStringView sPackage) {
    size_t nIdentifiants = 0;
    for (const CTStringView sIdentifiant : Decoupe(sPackage, u".")) {
        if (sIdentifiant.empty()) continue;
        ++nIdentifiants;
        const char16_t cPremier = sIdentifiant.front();
        if (bEstChiffre(cPremier)) return msg::kChiffreEnTeteDePackage();
        if (!bEstLettre(cPremier)) return msg::kCaractereDansPackage(cPremier);
        for (const char16_t c : sIdentifiant) {
            if (!bEstLettre(c) && !bEstChiffre(c) && c != u'_') return msg::kCaractereDansPackage(c);
        }
    }
    return nIdentifiants < 2 ? std::optional(msg::kPackageTropCourt()) : std::nullopt;
}

bool bEstAdmis(char16_t c, uint32_t nRegles, bool bEnTete) {
    switch (c) {
        case u'_': return nRegles & kAvecSouligne;
        case u'-': return nRegles & kAvecTiret;
        case u' ': return nRegles & kAvecEspace;
        case u'.': return nRegles & kAvecPoint;
        default: return bEstLettre(c) || (bEstChiffre(c) && !(bEnTete && (nRegles & kSansChiffreEnTete)));
    }
}

// An identifier of a package may not begin with an underscore, even one that the text itself holds.
CTString sIdentifiantDePackage(CTStringView sTexte) {
    const CTString sNormalise =
        NormaliseIdentifiant(sTexte, kAvecSouligne | kSansChiffreEnTete | kSansRemplacementEnTete);
    return CTString(sRogneDebut(sNormalise, u"_0123456789"));
}

}  // namespace

bool bVerifieNomPackage(CTStringView sPackage, CErreurFacultative erreur) {
    const std::optional<CTString> sRegle = RegleEnfreinte(sPackage);
    if (sRegle && erreur) erreur->FixeErreur(EErreur::PackageInvalide, *sRegle);
    return !sRegle;
}

CTString sPackageParDefaut(CTStringView sSociete, CTStringView sApplication) {
    CTString sPackage = u"com.";
    const CTString sEditeur = sIdentifiantDePackage(sSociete.empty() ? msg::kSocieteParDefaut.sTexte() : sSociete);
    if (!sEditeur.empty()) sPackage += sEditeur + u'.';
    const CTString sNom = sIdentifiantDePackage(sApplication);
    return sMinuscules(sPackage + (sNom.empty() ? u"Application" : sNom));
}

CTString sCheminPackage(CTStringView sPackage) {
    return sRemplace(sPackage, u".", u"\\");
}

CTString NormaliseIdentifiant(CTStringView sTexte, uint32_t nRegles) {
    CTString sResultat;
    for (const char16_t c : sSansAccents(sTexte)) {
        if (bEstAdmis(c, nRegles, sResultat.empty())) {
            sResultat += c;
        } else if ((nRegles & kAvecSouligne) && !(sResultat.empty() && (nRegles & kSansRemplacementEnTete))) {
            sResultat += u'_';
        }
    }
    return sResultat;
}

}  // namespace vxjava

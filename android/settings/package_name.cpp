#include "android/settings/package_name.h"

#include "android/messages.h"
#include "support/errors/error.h"
#include "support/text/conversions.h"
#include "support/text/value_rules.h"

namespace vxjava {
namespace {

bool bEstLettre(char16_t c) {
    return bEstMajuscule(c) || bEstMinuscule(c);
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

// An identifier of a package may not begin with an underscore, even one that the text itself holds, nor be a word
// that Java keeps once the package is lower-cased: a company named "Int" gives "int_".
CTString sIdentifiantDePackage(CTStringView sTexte) {
    const CTString sNormalise =
        NormaliseIdentifiant(sTexte, kAvecSouligne | kSansChiffreEnTete | kSansRemplacementEnTete);
    CTString sIdentifiant(sRogneDebut(sNormalise, u"_0123456789"));
    if (bEstMotReserveJava(sMinuscules(sIdentifiant))) sIdentifiant += u'_';
    return sIdentifiant;
}

}  // namespace

bool bVerifieNomPackage(CTStringView sPackage, CErreurFacultative erreur) {
    const std::optional<CTString> sRegle = RegleNomPackage(sPackage);
    if (sRegle && erreur) erreur->FixeErreur(EErreur::PackageInvalide, CTexteDuModule(*sRegle));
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

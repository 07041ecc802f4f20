#include "javagen/controls/property_values.h"

#include "hostapi/catalog/properties.h"
#include "javagen/controls/control_record.h"
#include "support/text/format.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

// The controls of a looper's break are members of the break.
std::optional<CTString> sChercheCheminChamp(const CGenereChampJava& champ, CTStringView sNom, TIdChamp nParent) {
    const IFenetreHote& fenetre = champ.Fenetre();
    for (const TIdChamp nFils : fenetre.tabFils(nParent)) {
        const auto sFils = fenetre.sGetNom(nFils);
        if (!sFils) continue;
        if (bMemeNom(*sFils, sNom)) return champ.Contexte().sNomMembre(*sFils);
        if (fenetre.GetGenre(nFils).eGenre != EGenreChamp::Rupture) continue;
        if (const auto sChemin = sChercheCheminChamp(champ, sNom, nFils)) {
            return champ.Contexte().sNomMembre(*sFils) + u'.' + *sChemin;
        }
    }
    return std::nullopt;
}

CTString sEntier(IContexteChamps& contexte, int nValeur, stFormatValeur format) {
    if (format.bAvec(kEnCouleur)) return sFormateCouleur(nValeur);
    if (!format.bAvec(kConstantePropriete)) return sFormateEntier(nValeur);
    const auto* pPropriete = pGetProprieteCatalogue(EGroupePropriete::Champ, nValeur);
    contexte.AjouteClasseFramework(u"EVXPropriete");
    return Concatene(u"EVXPropriete.",
                     pPropriete && !pPropriete->sConstante.empty() ? pPropriete->sConstante : u"PROP_UNDEF");
}

std::int64_t nEnEntier8(CAny valeur) {
    return bEstSucces(valeur.eConvertit(ZKI8)) ? valeur.nEntier() : 0;
}

bool bEnBooleen(const CAny& valeur) {
    return nEnEntier(valeur).value_or(0) != 0;
}

std::optional<CTString> sObjet(const CGenereChampJava& champ, const CAny& valeur, stFormatValeur format) {
    const auto Avec = [&](CTStringView sClasse, CTString sJava) {
        champ.Contexte().AjouteClasseFramework(sClasse);
        return sJava;
    };
    switch (nGenreEffectif(ETypeArgument::SelonValeur, valeur)) {
        case ETypeArgument::Booleen: return Avec(u"VXBooleen", sFormateVXBooleen(bEnBooleen(valeur)));
        case ETypeArgument::Entier: return Avec(u"VXEntier", sFormateVXEntier(nEnEntier(valeur).value_or(0)));
        case ETypeArgument::Entier8: return Avec(u"VXEntier8", sFormateVXEntier8(valeur.nEntier()));
        case ETypeArgument::Texte: {
            const CTString sTexte = AjusteTexteValeur(champ, valeur.sTexte(), format);
            if (!format.bAvec(kNomChamp | kNomFils | kNomFrere)) return sFormateVXChaine(sTexte, false);
            return sTexte.empty() ? std::nullopt : std::optional(sTexte);
        }
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<CTString> sValeurJava(const CGenereChampJava& champ, const CAny& valeur, stFormatValeur format) {
    switch (nGenreEffectif(format.eType, valeur)) {
        case ETypeArgument::Entier: return sEntier(champ.Contexte(), nEnEntier(valeur).value_or(0), format);
        case ETypeArgument::Entier8: return sFormateEntier64(nEnEntier8(valeur));
        case ETypeArgument::Texte: return ChaineLitteraleJava(AjusteTexteValeur(champ, valeur.sTexte(), format));
        case ETypeArgument::Booleen: return sFormateBooleen(bEnBooleen(valeur) != format.bAvec(kInverse));
        case ETypeArgument::Objet: return sObjet(champ, valeur, format);
        default: return std::nullopt;
    }
}

CTString AjusteTexteValeur(const CGenereChampJava& champ, CTStringView sTexte, stFormatValeur format) {
    if (format.bAvec(kNomFrere)) return sChercheCheminChamp(champ, sTexte, champ.nParent()).value_or(u"");
    if (format.bAvec(kNomFils)) {
        return sChercheCheminChamp(champ, sTexte, champ.nId()).value_or(format.bAvec(kVideSiAbsente) ? u"null" : u"");
    }
    if (format.bAvec(kNomChamp)) return sTexte.empty() ? u"" : champ.Contexte().sNomMembre(sTexte);
    return format.bAvec(kEnMinuscules) ? MinusculeSansAccent(sTexte) : CTString(sTexte);
}

bool bMemeNom(CTStringView sA, CTStringView sB) {
    return bEgalSansCasse(sRogne(sA, u" "), sRogne(sB, u" "));
}

CTString MinusculeSansAccent(CTStringView sTexte) {
    return sMinuscules(sSansAccents(sTexte));
}

}  // namespace vxjava

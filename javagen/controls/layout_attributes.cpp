#include "javagen/controls/layout_attributes.h"

#include "hostapi/xml.h"
#include "javagen/controls/control_record.h"
#include "javagen/controls/generated_properties.h"
#include "javagen/controls/property_values.h"
#include "javagen/files/android_resources.h"
#include "javagen/styles/image_references.h"
#include "support/text/format.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

CTString sCouleurXML(TCouleur nCouleur) {
    if (bEstCouleurIndefinie(nCouleur)) return u"#00000000";
    const auto sComposante = [&](int nDecalage) { return sHexaMajuscule((nCouleur >> nDecalage) & 0xFF, 2); };
    return Concatene(u'#', sComposante(0), sComposante(8), sComposante(16));
}

std::optional<CTString> sValeurXML(const CGenereChampJava& champ, const CAny& valeur, stFormatValeur format) {
    switch (nGenreEffectif(format.eType, valeur)) {
        case ETypeArgument::Entier: {
            const int nValeur = nEnEntier(valeur).value_or(0);
            return Concatene(format.bAvec(kEnCouleur) ? sCouleurXML(nValeur) : sDecimal(nValeur),
                             format.bAvec(kDimension) ? u"dp" : u"");
        }
        case ETypeArgument::Texte:
            return Concatene(format.bAvec(kImageAndroid) ? sGetPrefixeXMLRessource(kRessourceImage) : u"",
                             AjusteTexteValeur(champ, valeur.sTexte(), format));
        case ETypeArgument::Booleen: return sValeurJava(champ, valeur, format);
        default: return std::nullopt;
    }
}

std::optional<CAny> LitValeur(const CGenereChampJava& champ, TCodePropriete code, stFormatValeur format) {
    if (const auto* peGeneree = std::get_if<EPropGeneree>(&code)) return CalculeProprieteGeneree(champ, *peGeneree);
    const EPropChamp ePropriete = std::get<EPropChamp>(code);
    return format.bAvec(kImageAndroid) ? NomDrawable(champ, ePropriete) : champ.Lit(ePropriete);
}

// An attribute has one code, and never that of a style.
TCodePropriete CodeAttribut(const UstSetterPropriete& attribut) {
    const auto& code = *attribut.tabCodes.begin();
    if (const auto* peGeneree = std::get_if<EPropGeneree>(&code)) return *peGeneree;
    return std::get<EPropChamp>(code);
}

void GenereAttributXML(const CGenereChampJava& champ, IElementXML& element, const UstElementListeProprietes& ligne) {
    const TCodePropriete code = CodeAttribut(ligne.setter);
    const stFormatValeur format = InfoCodePropriete(champ, code, ligne.nOptions);
    auto valeur = LitValeur(champ, code, format);
    if (!valeur || (valeur->bEstVide() && !format.bAvec(kVideSiAbsente))) return;
    if (valeur->bEstVide()) valeur = CAny::Chaine({});
    if (ligne.condition.nValeur(champ, code, *valeur) != ESuiteValeur::Ecrit) return;

    const auto sTexte = sValeurXML(champ, *valeur, format);
    if (sTexte && element.bFixeAttribut(ligne.setter.sNom, *sTexte)) ligne.condition.ApresEcriture(champ, *valeur);
}

}  // namespace

void GenereAttributsXMLChamp(const CGenereChampJava& champ, IElementXML& element, TListeProprietes liste) {
    for (const UstElementListeProprietes& ligne : liste) {
        if (champ.bCible(ligne.nCibles) && ligne.setter.eForme == EFormeSetter::AttributAndroid &&
            ligne.condition.bConditionChamp(champ)) {
            GenereAttributXML(champ, element, ligne);
        }
    }
}

}  // namespace vxjava

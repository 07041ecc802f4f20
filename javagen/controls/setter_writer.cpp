/*
 * Turns the property list of a control's kind into Java setter calls. GenereSettersChamp filters
 * the entries by target, form and condition, then hands each one left to GenereAppelSetter, which
 * has stArgument visit the setter's codes in order. The sort of code decides whether the text
 * comes from a style, a generated value, or a property and its translations. Failure travels up as
 * an empty optional: the first code without text ends the call before anything reaches the
 * CTexteCode.
 */
#include "javagen/controls/setter_writer.h"

#include <utility>

#include "javagen/controls/generated_properties.h"
#include "javagen/controls/property_values.h"
#include "javagen/styles/image_references.h"
#include "javagen/styles/java_arguments.h"
#include "javagen/styles/style_arguments.h"

namespace vxjava {
namespace {

using TJava = std::optional<CTString>;

// Completes "setMenuContextuel": the system's menu, no menu, or one of the window's.
CTString sMenuContextuel(const CGenereChampJava& champ) {
    constexpr CTStringView kAucunMenu = u"<NO CONTEXT MENU>";
    const CTString sTexte = champ.sTexte(EPropChamp::MenuContextuel);
    if (sTexte.empty()) {
        // The text brings its own parentheses, because it is glued to the setter's name:
        // "Systeme()" gives setMenuContextuelSysteme(), "(null)" gives setMenuContextuel(null).
        // With no menu set, a table whose AvecMenuSysteme is 0 gets null, anything else the
        // system's menu.
        return bEstTable(champ.eGenre()) && champ.nLit(EPropChamp::AvecMenuSysteme) == 0 ? u"(null)" : u"Systeme()";
    }
    const CTStringView sNom = sRogne(sTexte, u"+");
    if (bMemeNom(sNom, kAucunMenu)) return u"(null)";
    for (const TIdChamp nMenu : champ.Fenetre().tabMenusContextuels()) {
        const auto sMenu = champ.Fenetre().sGetNom(nMenu);
        // The member name is built from the window's own spelling of the menu, not from the
        // property's, as bMemeNom decides the match rather than plain equality.
        if (sMenu && bMemeNom(*sMenu, sNom)) return Formate(u"({0})", champ.Contexte().sNomMembre(*sMenu));
    }
    // A name that matches no menu still writes the line, with null.
    return u"(null)";
}

// "file.item", then up to two links "file.key.item", separated by TAB.
TJava sLiaisonFichier(const CGenereChampJava& champ) {
    constexpr size_t kLiensAuPlus = 2;
    const CTString sLiaison = MinusculeSansAccent(champ.sTexte(EPropChamp::LiaisonFichier));
    if (sLiaison.empty()) return std::nullopt;
    const auto sMorceau = [&](size_t nLien, size_t nRang) {
        return ExtraitChaine(ExtraitChaine(sLiaison, nLien, u"\t").value_or(u""), nRang, u".").value_or(u"");
    };

    // Two names, then three for each link, so two, five or eight literals. "client.nom" TAB
    // "commande.cle.id" gives "client", "nom", "commande", "cle", "id", while "total" alone ends
    // as "", "total".
    std::vector<CTStringView> tabNoms{sMorceau(0, 0), sMorceau(0, 1)};
    // Stops at the first link without a name; a part missing from a link that has one becomes an
    // empty literal.
    for (size_t nLien = 1; nLien <= kLiensAuPlus && !sMorceau(nLien, 0).empty(); ++nLien) {
        tabNoms.insert(tabNoms.end(), {sMorceau(nLien, 0), sMorceau(nLien, 1), sMorceau(nLien, 2)});
    }
    // A name alone is a variable, not a file.
    if (tabNoms.size() == 2 && tabNoms[1].empty()) std::swap(tabNoms[0], tabNoms[1]);

    CTStringArray tabLitteraux;
    for (const CTStringView sNom : tabNoms) tabLitteraux.push_back(ChaineLitteraleJava(sNom));
    return sJoint(tabLitteraux, u", ");
}

// Unlike sValeurPropriete, consults neither kVideSiAbsente nor element.condition.nValeur:
// translated texts are written even when they are empty.
CTString sValeurMultilangue(const CGenereChampJava& champ, EPropChamp ePropriete, stFormatValeur format) {
    if (format.bAvec(kImageAndroid)) return sImageAndroid(champ, ePropriete);
    CTString sTextes = sTexteMultilingue(champ.Contexte(), [&](int nLangue) {
        const CTString sTexte = champ.Fenetre().sLitTexteMultilangue(champ.nId(), ePropriete, nLangue);
        return ChaineLitteraleJava(AjusteTexteValeur(champ, sTexte, format));
    });
    if (format.eType != ETypeArgument::Objet) return sTextes;
    return Formate(u"new VXChaineU({0})", sTextes);
}

std::optional<CAny> LitValeur(const CGenereChampJava& champ, TCodePropriete code) {
    if (const auto* peGeneree = std::get_if<EPropGeneree>(&code)) return CalculeProprieteGeneree(champ, *peGeneree);
    if (code != TCodePropriete(EPropChamp::Transparence)) return champ.Lit(std::get<EPropChamp>(code));
    const auto image = champ.DescriptionImage();
    // No image is an empty value, not a missing one: kVideSiAbsente can still get the setter
    // written, which nullopt would rule out.
    return image ? CAny::Entier(image->nTransparence) : CAny();
}

TJava sValeurPropriete(const CGenereChampJava& champ, TCodePropriete code, const UstElementListeProprietes& element) {
    // Most controls have few of the properties in their list: the format waits for a value.
    auto valeur = LitValeur(champ, code);
    if (!valeur) return std::nullopt;
    const stFormatValeur format = InfoCodePropriete(champ, code, element.nOptions);
    if (valeur->bEstVide() && !format.bAvec(kVideSiAbsente)) return std::nullopt;
    // From here on an absent value is an empty string, for the condition as well as for the
    // conversion.
    if (valeur->bEstVide()) valeur = CAny::Chaine({});

    switch (element.condition.nValeur(champ, code, *valeur)) {
        case ESuiteValeur::Abandonne: return std::nullopt;
        case ESuiteValeur::Ecrit9Images: {
            const auto decoupe = Lit9Images(*valeur);
            return decoupe && champ.bCible(kCibleBureau) ? TJava(sTableaux9Images(*decoupe, false)) : std::nullopt;
        }
        case ESuiteValeur::Ecrit: break;
    }
    // kImageAndroid must go with EPropChamp codes: std::get throws std::bad_variant_access on a
    // generated one.
    TJava sJava = format.bAvec(kImageAndroid) ? sImageAndroid(champ, std::get<EPropChamp>(code))
                                              : sValeurJava(champ, *valeur, format);
    if (sJava) element.condition.ApresEcriture(champ, *valeur);
    return sJava;
}

// Writes one argument, whichever sort of code feeds it.
struct stArgument {
    const CGenereChampJava& champ;
    const UstElementListeProprietes& element;
    const IStyleHote* pStyle;

    // A setter whose first code is a style code gets here only if pStyle is not null, as
    // bConditionRemplie turns it down otherwise.
    TJava operator()(stCodeStyle code) const { return sValeurStyle(champ, *pStyle, code, element); }
    TJava operator()(EPropGeneree eCode) const { return sValeurPropriete(champ, eCode, element); }
    TJava operator()(EPropChamp eCode) const {
        if (eCode == EPropChamp::MenuContextuel) return sMenuContextuel(champ);
        if (eCode == EPropChamp::LiaisonFichier) return sLiaisonFichier(champ);
        if (!bEstProprieteMultilangue(champ, eCode)) return sValeurPropriete(champ, eCode, element);
        return sValeurMultilangue(champ, eCode, InfoCodePropriete(champ, eCode, element.nOptions));
    }
};

bool bConditionRemplie(const CGenereChampJava& champ, const UstElementListeProprietes& element,
                       const IStyleHote* pStyle) {
    // The first code decides for the whole setter whether its condition is put to the style or to
    // the control.
    const auto* pCode = std::get_if<stCodeStyle>(element.setter.tabCodes.begin());
    if (!pCode) return element.condition.bConditionChamp(champ);
    return pStyle && element.condition.bConditionStyle(champ, *pStyle, pCode->ePartie);
}

void GenereAppelSetter(const stArgument& argument, CTexteCode& java) {
    const UstSetterPropriete& setter = argument.element.setter;
    CTString sArguments;
    bool bPremier = true;
    for (const auto& code : setter.tabCodes) {
        TJava sJava = std::visit(argument, code);
        if (!sJava) return;
        // Most setters take one argument: its text is handed over.
        if (std::exchange(bPremier, false)) {
            sArguments = std::move(*sJava);
        } else {
            sArguments.append(u", ").append(*sJava);
        }
    }
    if (setter.eForme == EFormeSetter::Appel) return java.Appel(setter.sNom, sArguments);
    java.Ligne(u"{0}{1};", setter.sNom, sArguments);
}

}  // namespace

void GenereSettersChamp(const CGenereChampJava& champ, CTexteCode& java) {
    // Held for the whole loop, since the conditions and stArgument only borrow the raw pointer.
    const auto pStyle = champ.pStyle();
    for (const UstElementListeProprietes& element : ListeProprietes(champ.Genre())) {
        if (champ.bCible(element.nCibles) && element.setter.eForme != EFormeSetter::AttributAndroid &&
            bConditionRemplie(champ, element, pStyle.get())) {
            GenereAppelSetter({champ, element, pStyle.get()}, java);
        }
    }
}

}  // namespace vxjava

/*
 * Turns the keys of translatable texts and messages into Java argument text. The node's code
 * selects the lookup: by key, by a number read from the key, or as a message with parameters. What
 * the analyser finds then goes through sChaineMultilangue, for messages once per text. An empty
 * result means that nothing was found or that the node has another code.
 */
#include "translator/expressions/translated_texts.h"

#include <charconv>

#include "support/text/format.h"
#include "translator/expressions/literals.h"
#include "translator/names/name_formatter.h"

namespace vxjava {

namespace {

// The numbers of a routine's texts start here.
constexpr uint32_t kPremierNumeroTexte = 2000;

// A key is two characters, then hexadecimal digits.
uint64_t nNumeroDeCle(CTStringView sCle) {
    // The digits carry no prefix: after its two characters, "1F" gives 31. Reading stops at the
    // first character that is not a hexadecimal digit, and the number stays 0 if there is no digit
    // or the value overflows 64 bits.
    const std::string sChiffres = sVersUtf8(sMilieu(sCle, 2));
    uint64_t nNumero = 0;
    std::from_chars(sChiffres.data(), sChiffres.data() + sChiffres.size(), nNumero, 16);
    return nNumero;
}

}  // namespace

CTString sChaineMultilangue(const CTextesParLangue& tabTextes) {
    CTStringArray tabLitteraux;
    for (const CTString& sTexte : tabTextes) tabLitteraux.push_back(ChaineLitteraleJava(sTexte));
    const CTString sListe = sJoint(tabLitteraux, u", ");
    return tabTextes.size() > 1 ? Formate(u"VXChaineMultilangue.getString({0})", sListe) : sListe;
}

CTString sMessageParametres(const UstMessageParametre& stMessage, const CFormatNameGen& noms) {
    CTStringArray tabTextes;
    CTStringArray tabNumeros;
    // Both lists grow together, so a text and a number at the same index belong to the same
    // parameter.
    for (const UstMessageParametre::stParametre& parametre : stMessage.tabParametres) {
        tabTextes.push_back(sChaineMultilangue(parametre.tabTextes));
        tabNumeros.push_back(sFormateEntier(parametre.nNumero));
    }
    // The arguments are positional. With a nonzero nMode the last one is therefore still written,
    // as an empty literal.
    return Formate(u"{0}, new {1} {{2}} , new {3} {{4}} , {5}, {6}, {7}, {8}", sChaineMultilangue(stMessage.tabTextes),
                   noms.pszTypeCible(EGenreResultat::TableauChaines), sJoint(tabTextes, u", "),
                   noms.pszTypeCible(EGenreResultat::TableauEntiers), sJoint(tabNumeros, u", "),
                   stMessage.nReponseDefaut, stMessage.nReponseAnnulation, stMessage.nMode,
                   stMessage.nMode ? ChaineLitteraleJava({}) : sChaineMultilangue(stMessage.tabSecondsTextes));
}

CTString sTexteTraduit(const UstExpression& stCle, IAnalyseurExpressions& analyseur, const CFormatNameGen& noms) {
    switch (stCle.eCode) {
        case ECodeNoeud::TexteParCle: return sChaineMultilangue(analyseur.TexteParCle(stCle.sNom));
        case ECodeNoeud::TexteParNumero: {
            // Digits "1F" ask for text 31 + 2000 = 2031. When that number has no text, the whole
            // key is looked up instead.
            const auto nNumero = static_cast<uint32_t>(nNumeroDeCle(stCle.sNom)) + kPremierNumeroTexte;
            const CTextesParLangue tabTextes = analyseur.TexteParNumero(nNumero);
            return sChaineMultilangue(tabTextes.empty() ? analyseur.TexteParCle(stCle.sNom) : tabTextes);
        }
        case ECodeNoeud::MessageParametre: {
            // Messages use the number as it stands, without the 2000 added for texts: "1F" asks
            // for message 31.
            const std::optional<UstMessageParametre> stMessage = analyseur.MessageParametre(nNumeroDeCle(stCle.sNom));
            return stMessage ? sMessageParametres(*stMessage, noms) : CTString();
        }
        default: return {};
    }
}

}  // namespace vxjava

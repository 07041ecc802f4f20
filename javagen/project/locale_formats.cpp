/*
 * Writes the Java getters that return a project's date, time, number and currency formats. The
 * table kMethodes pairs each getter's name with a reader that yields a language's own text or
 * null, and with the Java text to use in place of null. GenereFormatsMasques walks the table in
 * order and hands each getter it keeps to GenereMethode, which writes one value for each language,
 * in the order of tabLangues.
 */
#include "javagen/project/locale_formats.h"

#include <algorithm>

#include "translator/expressions/literals.h"
#include "translator/text/code_text.h"

namespace vxjava {
namespace {

// A language's own text for a format; null when it keeps the default.
using TLecteur = const CTString* (*)(const stInfoLangue&);

// The pointer returned refers into langue itself, so it is good only while that object lives.
template <auto pFormat>
const CTString* pTexte(const stInfoLangue& langue) {
    return langue.*pFormat ? &*(langue.*pFormat) : nullptr;
}

// For a text inside a group of formats. Only the group is tested: once a language has its own
// Date, its mask, days and months all count as its own, even an empty one.
template <auto pFormat, auto pChamp>
const CTString* pTexte(const stInfoLangue& langue) {
    return langue.*pFormat ? &(*(langue.*pFormat).*pChamp) : nullptr;
}

struct stMethodeFormat {
    CTStringView sMethode;
    TLecteur pLit;
    CTStringView sCommentaire = {};
    // Java source, written as it stands: a text must bring its own quotes, while null is the Java
    // keyword.
    CTStringView sDefaut = u"null";
};

constexpr stMethodeFormat kMethodes[] = {
    {u"getFormatMasqueDate", pTexte<&stInfoLangue::Date, &stFormatDate::sMasque>,
     u"//Retourne le format des masques de type date définis au niveau du projet", u"\"JJ/MM/AAAA\""},
    {u"getFormatMasqueHeure", pTexte<&stInfoLangue::sMasqueHeure>,
     u"//Retourne le format des masques de type heures définis au niveau du projet", u"\"HH:MM:SS\""},
    {u"getJourSemaine", pTexte<&stInfoLangue::Date, &stFormatDate::sJours>,
     u"//Retourne une chaine de caractère contenant le nom des jours de la semaine tels qu'ils doivent affichés"},
    {u"getMoisAnnee", pTexte<&stInfoLangue::Date, &stFormatDate::sMois>,
     u"//Retourne une chaine de caractère contenant le nom des mois de l'année tels qu'ils doivent affichés"},
    {u"getUniteTailleFichier", pTexte<&stInfoLangue::sUnitesTailleFichier>,
     u"//Retourne une chaine de caractère contenant le nom unités de taille de fichiers tels qu'ils doivent affichés"},
    {u"getSeparateurMillier", pTexte<&stInfoLangue::Nombre, &stFormatNombre::sSeparateurMillier>},
    {u"getSeparateurDecimale", pTexte<&stInfoLangue::Nombre, &stFormatNombre::sSeparateurDecimal>},
    {u"getSeparateurMillierMonetaire", pTexte<&stInfoLangue::Monetaire, &stFormatNombre::sSeparateurMillier>},
    {u"getSeparateurDecimaleMonetaire", pTexte<&stInfoLangue::Monetaire, &stFormatNombre::sSeparateurDecimal>},
    {u"getSymboleMonetaire", pTexte<&stInfoLangue::Monetaire, &stFormatNombre::sSymbole>},
};

void GenereMethode(CTexteCode& java, const stMethodeFormat& methode, std::span<const stInfoLangue> tabLangues) {
    CTStringArray tabValeurs;
    for (const stInfoLangue& langue : tabLangues) {
        const CTString* pPropre = methode.pLit(langue);
        // The default fills the gap so that each value keeps its language's position. With two
        // languages, of which only the first has a mask, "DD/MM/YYYY", the line is return
        // VXChaineMultilangue.getString("DD/MM/YYYY", "JJ/MM/AAAA");
        tabValeurs.push_back(pPropre ? ChaineLitteraleJava(*pPropre) : CTString(methode.sDefaut));
    }
    java.Ligne(u"public String {0}()", methode.sMethode);
    java.OuvreBloc();
    java.Ligne(CTStringView(tabLangues.size() > 1 ? u"return VXChaineMultilangue.getString({0});" : u"return {0};"),
               sJoint(tabValeurs, u", "));
    java.FermeBloc();
}

}  // namespace

void GenereFormatsMasques(CTexteCode& java, std::span<const stInfoLangue> tabLangues, bool bCommentaires) {
    java.Ligne();
    if (bCommentaires) {
        constexpr size_t kLargeurFilet = 76;
        const CTString sFilet(kLargeurFilet, u'/');
        java.Ligne(sFilet);
        java.Ligne(u"// Formats des masques du projet");
        java.Ligne(sFilet);
    }
    for (const stMethodeFormat& methode : kMethodes) {
        // The reader serves as the test, a null pointer counting as false. With no language at all
        // none_of is true, so GenereMethode never gets an empty list, which would give a return
        // without a value.
        if (std::ranges::none_of(tabLangues, methode.pLit)) continue;
        if (bCommentaires && !methode.sCommentaire.empty()) java.Ligne(methode.sCommentaire);
        GenereMethode(java, methode, tabLangues);
    }
}

}  // namespace vxjava

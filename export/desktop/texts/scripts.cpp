/*
 * Composes the Windows command files that repeat the build, compile the user's sources and start
 * the application. Values are escaped or quoted piece by piece, put into command lines, and the
 * whole text is converted to a code page as the last step. Quoting has to come before joining,
 * because the separators between the pieces must stay outside the quotes.
 */
#include "export/desktop/texts/scripts.h"

#include <algorithm>

#include "export/desktop/messages.h"

namespace vxjava {
namespace {

constexpr CTStringView kLigneVide = u"\r\n\r\n";

// A value can neither start another command nor read as a variable.
CTString sEchappe(CTStringView sValeur) {
    // In a command file %% stands for one percent sign, so 50% is written 50%%. Line ends become
    // spaces, which keeps the value on its line.
    CTString sTexte = sRemplace(sValeur, u"%", u"%%");
    std::ranges::replace_if(
        sTexte, [](char16_t c) { return c == u'\r' || c == u'\n'; }, u' ');
    return sTexte;
}

CTString sEntreGuillemets(CTStringView sValeur) {
    // Inner quotes are dropped, since one of them would close the quoted text early.
    return Concatene(u'"', sRemplace(sEchappe(sValeur), u"\"", u""), u'"');
}

CTString sMot(CTStringView sValeur) {
    // These characters separate words or act as operators for the command interpreter; a word
    // without them stays bare.
    const bool bSpecial = sValeur.find_first_of(u" \t\r\n\"&|<>^(),;=") != kIntrouvable;
    return bSpecial ? sEntreGuillemets(sValeur) : sEchappe(sValeur);
}

// The console of a French system has its own code page, which lacks the typographic apostrophe.
std::string sPourLaConsole(CTStringView sTexte) {
    constexpr unsigned kPageConsole = 850;
    return sVersPage(sRemplace(sTexte, u"’", u"'"), kPageConsole);
}

CTString sPauseSiErreur() {
    // The test holds for any exit code of 1 or more, so the window stays open on failure only.
    return msg::kRemarquePause() + u"if errorlevel 1 pause\r\n";
}

CTString sCommandeLancement(const stLancementJava& lancement) {
    CTStringArray tabClassPath;
    // Each entry is quoted on its own: a.jar and b c.jar give a.jar;"b c.jar".
    std::ranges::transform(lancement.tabClassPath, std::back_inserter(tabClassPath), sMot);
    return Formate(u"{0} -classpath {1} {2}", sEntreGuillemets(lancement.sJava), sJoint(tabClassPath, u";"),
                   sMot(lancement.sClassePrincipale));
}

}  // namespace

std::string sScriptCompilation(CTStringView sLigneCompilation, CTStringView sLigneArchive) {
    return sVers1252(Concatene(sEchappe(sLigneCompilation), kFinLigne, sEchappe(sLigneArchive)));
}

std::string sScriptCompilationSources(CTStringView sCompilateur, CTStringView sEncodage, CTStringView sArchive) {
    return sVers1252(Concatene(u"mkdir .\\bin\r\ndel /S /Q .\\bin\r\n", sPauseSiErreur(),
                               Formate(uR"({0} -encoding {1} -nowarn -d .\bin -classpath .\src;{2} .\src\*.java)",
                                       sEntreGuillemets(sCompilateur), sEncodage, sEntreGuillemets(sArchive))));
}

std::string sScriptLancement(const stLancementJava& lancement, CTStringView sProjet, CTStringView sPlateforme,
                             CTStringView sProduit) {
    return sPourLaConsole(
        Concatene(msg::kEnteteLanceur(CValeurAffichee::Texte(sEchappe(sProjet)), CTexteDuModule(sPlateforme),
                                      CValeurAffichee::Texte(sEchappe(sProduit))),
                  kLigneVide, sCommandeLancement(lancement), kLigneVide, sPauseSiErreur()));
}

}  // namespace vxjava

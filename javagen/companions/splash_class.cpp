/*
 * Turns the description of an Android splash screen into a Java class made of one-line getters.
 * The description comes from the Android side of the export; without one, nothing is written and
 * the result is still true. The file is started first, then the framework classes it names are
 * declared, then the body is added to the generator's text and the file is finished.
 */
#include "javagen/companions/splash_class.h"

#include "hostapi/project.h"
#include "javagen/java_generator.h"
#include "support/locale/colours.h"
#include "translator/drivers/source_file.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

CTString sCouleur(std::uint32_t nCouleur) {
    return sFormateCouleur(nCouleurVersRVB(nCouleur));
}

// Colours run from the start through the steps to the end, but only the steps have positions. One
// step at 50 gives three colours and new int[]{50}; with no steps the last argument is null.
CTString sDegrade(const stDescriptionSplash::stDegrade& degrade) {
    CTStringArray tabCouleurs{sCouleur(degrade.nDebut)};
    CTStringArray tabPositions;
    for (const auto& [nCouleur, nPosition] : degrade.tabEtapes) {
        tabCouleurs.push_back(sCouleur(nCouleur));
        tabPositions.push_back(sFormateEntier(nPosition));
    }
    tabCouleurs.push_back(sCouleur(degrade.nFin));
    return Formate(u"VXDegradeFactory.creerDegrade_GEN(new int[]{{0}}, {1}, {2})", sJoint(tabCouleurs, u", "),
                   degrade.nAngle,
                   tabPositions.empty() ? u"null" : Formate(u"new int[]{{0}}", sJoint(tabPositions, u", ")));
}

void GenereMethodes(CTexteCode& java, const stDescriptionSplash& splash) {
    const auto Renvoie = [&](CTStringView sMethode, CTStringView sValeur) {
        java.Ligne(u"public {0}(){return {1};}", sMethode, sValeur);
    };
    // 0 stands for no image, as it does for the absent texts below.
    const auto sImage = [](const std::optional<CTString>& sNom) { return sNom ? u"R.drawable." + *sNom : u"0"; };

    Renvoie(u"int getIdImageFond", sImage(splash.sImageFond));
    Renvoie(u"int getIdNomApplication", splash.bTitre ? u"R.string.splashscreen_title" : u"0");
    Renvoie(u"int getIdInfoVersion", splash.bVersion ? u"R.string.splashscreen_version" : u"0");
    Renvoie(u"int getIdLogo", sImage(splash.sLogo));
    Renvoie(u"boolean isAvecAnimationChargement", sFormateBooleen(splash.bAnimation));
    Renvoie(u"int getIdMessageChargement", splash.bMessage ? u"R.string.splashscreen_message" : u"0");
    Renvoie(u"int getCouleurLibelle", sCouleur(splash.nCouleurLibelle));
    // Both background getters are written in either case, and the one that does not apply returns
    // a neutral value: 0 for the colour or null for the gradient.
    if (splash.degrade) {
        Renvoie(u"int getCouleurFond", u"0");
        Renvoie(u"IVXDegrade getFondDegrade", sDegrade(*splash.degrade));
    } else {
        Renvoie(u"IVXDegrade getFondDegrade", u"null");
        Renvoie(u"int getCouleurFond", sCouleur(splash.nCouleurFond));
    }
}

}  // namespace

bool bGenereClasseSplashScreen(CGenereCodeSourceJava& gen) {
    IExportAndroid* pAndroid = gen.pGetExportAndroid();
    const std::optional<stDescriptionSplash> splash = pAndroid ? pAndroid->SplashScreen() : std::nullopt;
    // True, because the caller takes this result as that of the whole step and false would mean a
    // failed write.
    if (!splash) return true;

    const CTString sProjet = gen.Export().Projet().sGetNom();
    CFichierSource fichier(gen);
    fichier.Debute(u"Splash Screen", sProjet, EGenreElement::Identifiant);
    gen.Dependances().AjouteClasseFramework(u"IVXSplashScreen");
    // Needed even without a gradient, since getFondDegrade is always declared with this type. The
    // factory is named only when there is a gradient to create.
    gen.Dependances().AjouteClasseFramework(u"IVXDegrade");
    if (splash->degrade) gen.Dependances().AjouteClasseFramework(u"VXDegradeFactory");

    CTexteCode& java = gen.Texte();
    java.Ligne(u"public class VXSplashScreenGen implements IVXSplashScreen");
    java.OuvreBloc();
    GenereMethodes(java, *splash);
    java.FermeBloc();
    return fichier.bTermine(u"VXSplashScreenGen", sProjet);
}

}  // namespace vxjava

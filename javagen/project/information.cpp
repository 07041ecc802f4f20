#include "javagen/project/information.h"

#include "hostapi/project.h"
#include "javagen/java_generator.h"
#include "translator/expressions/literals.h"

namespace vxjava {
namespace {

void GenereTexte(CTexteCode& java, CTStringView sMethode, CTStringView sTexte) {
    java.Ligne(u"public String {0}(){ return {1};}", sMethode, ChaineLitteraleJava(sTexte));
}

void GenereOption(CTexteCode& java, CTStringView sMethode, bool bValeur) {
    java.Ligne(u"public boolean {0}(){ return {1};}", sMethode, sFormateBooleen(bValeur));
}

void GenereCle(CTexteCode& java, CTStringView sMethode, const std::optional<CTString>& sCle) {
    if (!sCle) return;
    java.Ligne(u"public String {0}()", sMethode);
    java.OuvreBloc();
    java.Ligne(u"return {0};", ChaineLitteraleJava(*sCle));
    java.FermeBloc();
}

void GenereInfoPlateforme(CTexteCode& java, const stEcranPlateforme& ecran) {
    java.Ligne(u"public int getInfoPlateforme(EVXInfoPlateforme info)");
    java.OuvreBloc();
    java.Ligne(u"switch(info)");
    java.OuvreBloc();
    java.Ligne(u"case DPI_ECRAN : return {0};", ecran.nDensite);
    java.Ligne(u"case HAUTEUR_BARRE_SYSTEME : return {0};", ecran.nHauteurBarreSysteme);
    java.Ligne(u"case HAUTEUR_BARRE_TITRE : return {0};", ecran.nHauteurBarreTitre);
    java.Ligne(u"case HAUTEUR_ACTION_BAR : return {0};", ecran.nHauteurActionBar);
    java.Ligne(u"case HAUTEUR_BARRE_BAS : return {0};", ecran.nHauteurBarreBas);
    java.Ligne(u"case HAUTEUR_ECRAN : return {0};", ecran.nHauteur);
    java.Ligne(u"case LARGEUR_ECRAN : return {0};", ecran.nLargeur);
    java.Ligne(u"default : return 0;");
    java.FermeBloc();
    java.FermeBloc();
}

void GenereInformationsAndroid(CTexteCode& java, IExportAndroid& android) {
    GenereTexte(java, u"getPackageRacine", android.sGetNomPackage());
    if (const std::optional<CTString> sIcone = android.NomDrawableIcone()) {
        java.Ligne(u"public int getIdIconeApplication(){ return R.drawable.{0};}", *sIcone);
    }
    GenereCle(java, u"getCleGoogleMapsApi", android.CleGoogleMaps());
    GenereCle(java, u"getIdentifiantAdMob", android.IdentifiantAdMob());
    if (const std::optional<stEcranPlateforme> ecran = android.EcranPlateforme()) GenereInfoPlateforme(java, *ecran);
}

}  // namespace

void GenereMethodesInformation(CGenereCodeSourceJava& gen) {
    CTexteCode& java = gen.Texte();
    IExportJava& exporteur = gen.ExportJava();
    IExportAndroid* pAndroid = gen.pGetExportAndroid();

    GenereTexte(java, u"getVersionApplication", exporteur.GetTexteVersion());
    GenereTexte(java, pAndroid ? u"getNomAPK" : u"getNomApplication", exporteur.sGetNomSortie());
    if (pAndroid) java.Ligne(u"public int getIdNomApplication(){return R.string.app_name;}");
    GenereOption(java, u"isModeAnsi", gen.bChainesAnsi());
    if (const std::optional<bool> bParCopie = exporteur.Projet().ParametresExecution().bAffectationTableauParCopie) {
        GenereOption(java, u"isAffectationTableauParCopie", *bParCopie);
    }
    if (pAndroid) GenereInformationsAndroid(java, *pAndroid);
}

}  // namespace vxjava

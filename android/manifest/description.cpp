/*
 * Collects from the exporter what the manifest builder needs, as one plain value. Settings,
 * options and computed permissions are filled in first; separate steps then add the map, the
 * windows and the framework's classes. The generator has to exist and to have recorded its windows
 * and dependencies by then, because they are read straight from it.
 */
#include "android/manifest/description.h"

#include "android/exporter.h"
#include "android/manifest/xml.h"
#include "android/messages.h"
#include "android/permissions/declarations.h"
#include "android/resources/references.h"
#include "android/resources/widget.h"
#include "android/signing/certificate.h"
#include "hostapi/application.h"
#include "javagen/java_generator.h"
#include "translator/names/name_formatter.h"

namespace vxjava {
namespace {

using EOrientation = stDescriptionManifeste::EOrientation;

void DecritCarte(CExportAndroid& exporteur, stDescriptionManifeste& description) {
    using enum stDescriptionManifeste::ECarte;
    const CGoogleMapsApi& maps = exporteur.Parametres().Maps;
    description.eCarte = maps.bApi1() ? Api1 : Api2;
    description.bCarteRequise = maps.bRequise;
    // The key is fetched just for the second API, the only one whose manifest carries it. Called
    // when the project uses a map; otherwise eCarte keeps its default, Aucune.
    if (!maps.bApi1()) description.sCleCarte = CleGoogleMapsCertificat(exporteur);
}

void DecritFenetres(CExportAndroid& exporteur, stDescriptionManifeste& description) {
    for (const auto& [sNom, fenetre] : exporteur.pGetGenerateur()->Fenetres().Infos()) {
        if (fenetre.eGenre != EGenreElement::Fenetre) continue;
        const CTString sClasse =
            CFormatNameGen::FormateNomClasse(fenetre.sNom, EGenreElement::Fenetre, EPlateformeNoms::Android);
        // A window ends up in one list or the other: a widget becomes a receiver and a service,
        // anything else an activity.
        if (fenetre.bWidget) {
            const CTString sFichier = CExportXMLWidget::sGetNomFichierDescription(fenetre.sNom);
            description.tabWidgets.push_back(
                {sClasse, CalculeRefRessourceXML(exporteur.FichiersGeneres(), sFichier).value_or(u"")});
        } else {
            // The braces accept any integer without checking it. An orientation of 1 is kept as it
            // is and matches no named value, so the builder fixes no orientation for it.
            description.tabActivites.push_back({sClasse, EOrientation{fenetre.nOrientation}, fenetre.nModeAffichage});
        }
    }
}

void DecritFramework(CExportAndroid& exporteur, stDescriptionManifeste& description) {
    const CDependencyBuilder& framework = exporteur.pGetGenerateur()->Dependances();
    description.sClasseApplication = framework.GetNomCompletClasse(u"VXAppManager").value_or(u"");
    description.sClasseService = framework.GetNomCompletClasse(u"VXServiceLocal").value_or(u"");

    IServiceXML* pService = pGetApplicationHote()->pAccesGestionnaireXML();
    for (const CTString& sDeclaration : framework.Activites()) {
        // Without an XML service every declaration takes the warning branch. One declaration may
        // yield several elements, and all of them are moved into the description.
        if (auto elements = pService ? LitElementsManifeste(*pService, sVersUtf8(sDeclaration)) : std::nullopt) {
            std::ranges::move(*elements, std::back_inserter(description.tabActivitesFramework));
        } else {
            exporteur.Erreurs().Avertit(msg::kActiviteIllisible, CValeurAffichee::Texte(sDeclaration));
        }
    }
}

}  // namespace

stDescriptionManifeste DecritManifeste(CExportAndroid& exporteur) {
    const stParametresAndroid& android = exporteur.Parametres();
    const COptionsAndroid& options = exporteur.Options();
    // Computed once, because the permissions and the features below both come from this result.
    const auto declarations = CalculeFeaturesManifeste(android, exporteur.Besoins().GetPermissionsProjet());
    // Designated initializers must follow the order in which the structure declares its fields.
    // Those not named keep their defaults until the steps below. The launcher is dropped only if
    // the setting asks for widgets alone and the project really has nothing else; either condition
    // by itself keeps it.
    stDescriptionManifeste description{
        .sPackage = options.sGetNomPackage(),
        .sVersion = exporteur.Identite().GetTexteVersion(),
        .nCodeVersion = android.nCodeVersion,
        .nNiveauMin = options.nGetVersionSDKMinDeclaree(),
        .nNiveauCible = options.nGetVersionSDKCible(),
        .nNiveauPlateforme = exporteur.Sdk().nGetNiveauAPIPlateforme(),
        .eEmplacement = android.eEmplacement,
        .sIcone = exporteur.pExportAndroid()->NomDrawableIcone().value_or(u""),
        .bDebogage = exporteur.Reglages().bCompileDebug,
        .bDemarrageAuBoot = android.bDemarrageAuBoot,
        .tabPermissions = declarations.tabPermissions,
        .sClasseProjet =
            CFormatNameGen::FormateNomClasse(exporteur.Etat().sProjet, EGenreElement::Projet, EPlateformeNoms::Android),
        .bAvecLanceur = !(android.bWidgetSeul && exporteur.Besoins().bProjetWidgetUniquement()),
        .eOrientationLanceur = EOrientation{exporteur.pGetGenerateur()->ProjetJava().nOrientation},
    };
    for (const auto& [sNom, bRequise] : declarations.tabFeatures) description.tabFeatures.push_back({sNom, bRequise});
    if (exporteur.Besoins().bUtiliseCarte()) DecritCarte(exporteur, description);
    DecritFenetres(exporteur, description);
    DecritFramework(exporteur, description);
    return description;
}

}  // namespace vxjava

/*
 * Turns a description of the application into the tree of nodes of its Android manifest. A
 * short-lived builder reads the description without changing it; its root method calls the others
 * in turn, and they add their elements below the node they receive. The platform's API level
 * decides which optional attributes are written, and the kind of map decides which permissions,
 * features, metadata or library come with it. Children sit in a vector, so a reference to a new
 * child holds only until its parent receives another: complete each element before adding its next
 * sibling.
 */
#include "android/manifest/builder.h"

#include "android/resources/escaping.h"
#include "support/text/format.h"

namespace vxjava {
namespace {

using CNoeud = CNoeudManifestAndroid;
using EOrientation = stDescriptionManifeste::EOrientation;
using ECarte = stDescriptionManifeste::ECarte;

// The API levels from which aapt knows an attribute or a value.
constexpr int kNiveauRequired = 7;
// These levels are compared with the platform built against, not with the minimum version. With
// platform 10, installLocation and xlargeScreens are written, but largeHeap and screenSize are
// not.
constexpr int kNiveauInstallLocation = 8;
constexpr int kNiveauXLargeScreens = 9;
constexpr int kNiveauLargeHeap = 11;
constexpr int kNiveauScreenSize = 13;

constexpr CTStringView kNomApplication = u"@string/app_name";

bool bEstDialogue(int nTypeFenetre) {
    enum { kLibre = 0, kCentree = 4 };  // any other window fills the screen
    return nTypeFenetre == kLibre || nTypeFenetre == kCentree;
}

// The dollar sign is Java's binary name for a nested class, and Android completes the leading dot
// with the package. Main and VXLanceur give ".vxgen.Main$VXLanceur".
CTString sClasseInterne(CTStringView sClasse, CTStringView sInterne) {
    return Formate(u".vxgen.{0}${1}", sClasse, sInterne);
}

void AjouteFiltre(CNoeud& composant, CTStringView sAction, CTStringView sCategorie = {}) {
    CNoeud& filtre = composant.AjouteFils(u"intent-filter");
    filtre.AjouteFils(u"action", sAction);
    if (!sCategorie.empty()) filtre.AjouteFils(u"category", sCategorie);
}

// A code that is neither of the two writes nothing, so the caller may set a value of its own for
// Libre beforehand, as the launcher does.
void FixeOrientation(CNoeud& activite, EOrientation eOrientation) {
    if (eOrientation == EOrientation::Portrait) activite.AjouteAttribut(u"android:screenOrientation", u"portrait");
    if (eOrientation == EOrientation::Paysage) activite.AjouteAttribut(u"android:screenOrientation", u"landscape");
}

// Elements and attributes are written in the order in which they are added here.
class CManifestBuilderAndroid {
public:
    explicit CManifestBuilderAndroid(const stDescriptionManifeste& description) : m_appli(description) {}

    CNoeud Manifeste() const {
        CNoeud manifeste{u"manifest"};
        manifeste.AjouteAttribut(u"package", m_appli.sPackage)
            .AjouteAttribut(u"android:versionName", sEchappePourAapt(m_appli.sVersion))
            .AjouteAttribut(u"android:versionCode", sDecimal(m_appli.nCodeVersion));
        // The install location is an attribute of the root itself, whereas the calls after it
        // append child elements.
        AjouteEmplacement(manifeste);
        manifeste.tabFils.push_back(Application());
        AjouteNiveauxEtEcrans(manifeste);
        AjoutePermissions(manifeste);
        AjouteFeatures(manifeste);
        return manifeste;
    }

private:
    bool bDepuis(int nNiveau) const { return m_appli.nNiveauPlateforme >= nNiveau; }

    void FixeRequis(CNoeud& noeud, bool bRequis) const {
        // Below that level the attribute is left out, and Android's default applies: the item
        // counts as required, whatever bRequis says.
        if (bDepuis(kNiveauRequired)) noeud.AjouteAttribut(u"android:required", bRequis ? u"true" : u"false");
    }

    CTStringView sChangementsGeres(EOrientation eOrientation) const {
        // From level 13 a rotation also changes the screen size, and Android restarts an activity
        // that does not declare that it handles this. A window held in portrait or landscape does
        // not need the extra value.
        return eOrientation == EOrientation::Libre && bDepuis(kNiveauScreenSize)
                   ? u"keyboardHidden|orientation|screenSize"
                   : u"keyboardHidden|orientation";
    }

    void AjouteEmplacement(CNoeud& manifeste) const {
        constexpr CTStringView kEmplacements[] = {u"internalOnly", u"auto", u"preferExternal"};
        // The subtraction is unsigned, so NonPrecise (0) wraps to the largest value and fails the
        // range test below, like any unknown code. Interne (1) gives rank 0, "internalOnly";
        // ExterneDePreference (3) gives rank 2, "preferExternal". The table must keep the order of
        // the enumeration.
        const uint32_t nRang = static_cast<uint32_t>(m_appli.eEmplacement) - 1;
        if (bDepuis(kNiveauInstallLocation) && nRang < std::size(kEmplacements)) {
            manifeste.AjouteAttribut(u"android:installLocation", kEmplacements[nRang]);
        }
    }

    void AjouteNiveauxEtEcrans(CNoeud& manifeste) const {
        CNoeud& sdk = manifeste.AjouteFils(u"uses-sdk");
        sdk.AjouteAttribut(u"android:minSdkVersion", sDecimal(m_appli.nNiveauMin));
        // When no target is declared, Android takes the minimum version as the target.
        if (m_appli.nNiveauCible > 0) sdk.AjouteAttribut(u"android:targetSdkVersion", sDecimal(m_appli.nNiveauCible));

        CNoeud& ecrans = manifeste.AjouteFils(u"supports-screens");
        ecrans.AjouteAttribut(u"android:smallScreens", u"true")
            .AjouteAttribut(u"android:normalScreens", u"true")
            .AjouteAttribut(u"android:largeScreens", u"true");
        if (bDepuis(kNiveauXLargeScreens)) ecrans.AjouteAttribut(u"android:xlargeScreens", u"true");
        ecrans.AjouteAttribut(u"android:anyDensity", u"true");
    }

    void AjoutePermissions(CNoeud& manifeste) const {
        // The name starts with the application's package, which keeps it distinct from that of
        // other applications. It is declared here and requested further down, and both must use
        // the same text.
        const CTString sPermissionCarte = m_appli.sPackage + u".permission.MAPS_RECEIVE";
        if (m_appli.eCarte == ECarte::Api2) {
            manifeste.AjouteFils(u"permission", sPermissionCarte)
                .AjouteAttribut(u"android:protectionLevel", u"signature");
        }
        for (const CTString& sPermission : m_appli.tabPermissions) {
            // The prefix is added to every entry, so a permission from another namespace cannot go
            // through this list; those of the map are written apart for that reason.
            manifeste.AjouteFils(u"uses-permission", u"android.permission." + sPermission);
        }
        if (m_appli.eCarte == ECarte::Api2) {
            manifeste.AjouteFils(u"uses-permission", sPermissionCarte);
            manifeste.AjouteFils(u"uses-permission", u"com.google.android.providers.gsf.permission.READ_GSERVICES");
        }
    }

    void AjouteFeatures(CNoeud& manifeste) const {
        for (const auto& [sNom, bRequise] : m_appli.tabFeatures) {
            FixeRequis(manifeste.AjouteFils(u"uses-feature", sNom), bRequise);
        }
        if (m_appli.eCarte == ECarte::Api2) {
            // This feature is identified by its OpenGL ES version, here 2.0, and has no
            // android:name. AjouteAttribut returns the node, so FixeRequis completes the same
            // element.
            FixeRequis(manifeste.AjouteFils(u"uses-feature").AjouteAttribut(u"android:glEsVersion", u"0x00020000"),
                       true);
        }
    }

    CNoeud Application() const {
        CNoeud application{u"application", m_appli.sClasseApplication};
        application.bNomAndroidDonne = true;
        application.AjouteAttribut(u"android:label", kNomApplication);
        // With no icon the attribute is omitted, since "@drawable/" alone would refer to no
        // resource.
        if (!m_appli.sIcone.empty()) application.AjouteAttribut(u"android:icon", u"@drawable/" + m_appli.sIcone);
        if (bDepuis(kNiveauLargeHeap)) application.AjouteAttribut(u"android:largeHeap", u"true");
        if (m_appli.bDebogage) application.AjouteAttribut(u"android:debuggable", u"true");

        if (m_appli.eCarte == ECarte::Api2) {
            // The second Maps API reads its key from this entry of the application, while the
            // first one needs the shared library declared below.
            application.AjouteFils(u"meta-data", u"com.google.android.maps.v2.API_KEY")
                .AjouteAttribut(u"android:value", m_appli.sCleCarte);
        }
        if (m_appli.bAvecLanceur) AjouteLanceur(application);
        for (const auto& fenetre : m_appli.tabActivites) AjouteActivite(application, fenetre);
        if (m_appli.eCarte == ECarte::Api1) {
            // If the library is not required, the application can also be installed on devices
            // that lack it.
            FixeRequis(application.AjouteFils(u"uses-library", u"com.google.android.maps"), m_appli.bCarteRequise);
        }
        for (const CNoeud& activite : m_appli.tabActivitesFramework) application.tabFils.push_back(activite);
        AjouteRecepteurs(application);
        AjouteServices(application);
        return application;
    }

    void AjouteLanceur(CNoeud& application) const {
        const EOrientation eOrientation = m_appli.eOrientationLanceur;
        CNoeud& activite = application.AjouteFils(u"activity", sClasseInterne(m_appli.sClasseProjet, u"VXLanceur"));
        activite.AjouteAttribut(u"android:label", kNomApplication)
            .AjouteAttribut(u"android:theme", u"@android:style/Theme.Translucent")
            .AjouteAttribut(u"android:configChanges", sChangementsGeres(eOrientation));
        // Only the free orientation writes "sensor", and FixeOrientation adds nothing in that
        // case, so the attribute is never written twice.
        if (eOrientation == EOrientation::Libre) activite.AjouteAttribut(u"android:screenOrientation", u"sensor");
        FixeOrientation(activite, eOrientation);
        // This filter puts the application in the device's launcher. The window activities get
        // none, so without this activity they add no entry there.
        AjouteFiltre(activite, u"android.intent.action.MAIN", u"android.intent.category.LAUNCHER");
    }

    void AjouteActivite(CNoeud& application, const stDescriptionManifeste::stActivite& fenetre) const {
        CNoeud& activite = application.AjouteFils(u"activity", sClasseInterne(fenetre.sClasse, u"VXActiviteFenetre"));
        activite.AjouteAttribut(u"android:configChanges", sChangementsGeres(fenetre.eOrientation))
            .AjouteAttribut(u"android:theme", bEstDialogue(fenetre.nTypeFenetre) ? u"@android:style/Theme.Dialog"
                                                                                 : u"@android:style/Theme");
        FixeOrientation(activite, fenetre.eOrientation);
    }

    void AjouteRecepteurs(CNoeud& application) const {
        if (m_appli.bDemarrageAuBoot) {
            CNoeud& recepteur =
                application.AjouteFils(u"receiver", sClasseInterne(m_appli.sClasseProjet, u"BootReceiver"));
            // On a receiver, android:permission restricts who may send to it; it does not request
            // the permission for the application. That request has to come from tabPermissions.
            recepteur.AjouteAttribut(u"android:enabled", u"true")
                .AjouteAttribut(u"android:permission", u"android.permission.RECEIVE_BOOT_COMPLETED");
            AjouteFiltre(recepteur, u"android.intent.action.BOOT_COMPLETED", u"android.intent.category.DEFAULT");
        }
        for (const auto& [sClasse, sRessource] : m_appli.tabWidgets) {
            CNoeud& recepteur = application.AjouteFils(u"receiver", sClasseInterne(sClasse, u"WidgetProvider"));
            // The leading colon names a process private to the application. The widget's service
            // is given the same name, so the two share their static state with each other but not
            // with the activities.
            recepteur.AjouteAttribut(u"android:process", u":widget");
            AjouteFiltre(recepteur, u"android.appwidget.action.APPWIDGET_UPDATE");
            recepteur.AjouteFils(u"meta-data", u"android.appwidget.provider")
                .AjouteAttribut(u"android:resource", sRessource);
        }
    }

    void AjouteServices(CNoeud& application) const {
        // The framework's service is declared for every application and stays in the main process,
        // unlike those of the widgets.
        application.AjouteFils(u"service", m_appli.sClasseService);
        for (const auto& widget : m_appli.tabWidgets) {
            application.AjouteFils(u"service", sClasseInterne(widget.sClasse, u"ServiceWidget"))
                .AjouteAttribut(u"android:process", u":widget");
        }
    }

    const stDescriptionManifeste& m_appli;
};

}  // namespace

CNoeudManifestAndroid ConstruitManifesteAndroid(const stDescriptionManifeste& description) {
    return CManifestBuilderAndroid(description).Manifeste();
}

}  // namespace vxjava

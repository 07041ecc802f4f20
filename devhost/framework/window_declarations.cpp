/*
 * Writes Java sources for window classes from a table of names, bases, interfaces and member
 * texts. DeclareWindowClasses walks the table and has AddClass render each row into one map by
 * path; a row may also bring a user interface and two derived classes for data files. Nothing is
 * kept between calls. In contrast to the functions in declarations.cpp, the members here do not
 * throw: they do nothing or return this, null or 0, so code that builds a window from them can run
 * through.
 */
#include "devhost/framework/window_declarations.h"

namespace devhost {

using namespace vxjava;

namespace {

// The fields after the name have defaults, so a row such as VXJauge with only a name becomes an
// empty class that extends VXChamp. Rows are filled by position, so a new field belongs at the
// end.
struct WindowClass {
    CTStringView name;
    CTStringView base = u"VXChamp";
    CTStringView user_interface = {};  // how a user class sees it
    // A view of an array, not a container. The arrays behind the rows of kClasses last as long as
    // that constant does; a WindowClass that is built elsewhere must not outlive its own list.
    std::initializer_list<CTStringView> members = {};
    bool has_file_forms = false;  // two subclasses, for controls that are filled from a data file
};

// Member texts that several rows share. Like the members spelled out in the table, they start
// without "public" and without indentation, both of which AddClass adds.
constexpr CTStringView kAddNamedControl = u"void ajouterChamp(String name, VXChamp control) {}";
constexpr CTStringView kAddOption = u"void ajouterOption(VXChamp option) {}";
constexpr CTStringView kPlaceOptions = u"void positionnerOptions() {}";

// clang-format off
constexpr WindowClass kClasses[] = {
    {u"VXFenetreWidget", u"VXFenetre"},
    {u"VXFenetreInterne", u"VXChamp", {},
     {u"VXFenetreInterne getVXFenetreInterneThis() { return this; }",
      u"void ajouterMenuPrincipal(VXMenuPrincipal menu) {}", u"void ajouterMenuContextuel(VXMenuContextuel menu) {}"}},
    {u"VXFenetreUtilisateur", u"Object", {}, {u"VXFenetreUtilisateur(IVXWindow window) {}"}},
    {u"VXGroupe", u"VXChamp", {}, {u"void init(String name) {}"}},

    {u"VXChampSaisieSimple", u"VXChamp", u"IVXTextField"},
    {u"VXChampSaisieMultiLigne", u"VXChampSaisieSimple"},
    {u"VXLibelle", u"VXChamp", u"IVXLabel"},
    {u"VXLibelleWidget"},
    {u"VXBouton", u"VXChamp", u"IVXButton"},
    {u"VXBoutonWidget"},
    {u"VXChampImage", u"VXChamp", u"IVXImage"},
    {u"VXChampImageWidget"},
    {u"VXInterrupteur", u"VXChamp", u"IVXCheckBox", {kAddOption, kPlaceOptions}},
    {u"VXSelecteur", u"VXChamp", u"IVXRadioButton", {kAddOption, kPlaceOptions}},
    {u"VXCaseACocher"},
    {u"VXBoutonRadio"},
    {u"VXListe", u"VXChamp", u"IVXList", {}, true},
    {u"VXCombo", u"VXChamp", u"IVXCombo", {}, true},
    {u"VXListeImage", u"VXChamp", {}, {}, true},
    {u"VXArbre", u"VXChamp", u"IVXTreeView"},
    {u"VXJauge"},
    {u"VXSpinner"},
    {u"VXForme"},
    {u"VXSplitter"},
    {u"VXCalendrier"},
    {u"VXSuperChamp", u"VXChamp", u"IVXSuperControl"},
    {u"VXModeleChamp"},
    {u"VXChampFenetreInterne"},
    {u"VXChampFenetreInterneExt"},
    {u"VXChampFenetreInterneFichier"},

    {u"VXOnglet", u"VXChamp", u"IVXTabbedPane",
     {u"VXOnglet getVXOngletThis() { return this; }", u"void ajouterVolet(VXVoletOnglet pane) {}"}},
    {u"VXVoletOnglet", u"VXChamp", {},
     {u"void setOnglet(VXOnglet tabs) {}", u"void ajouterFils(String name, VXChamp control) {}"}},

    {u"VXTable", u"VXChamp", u"IVXTable", {u"void ajouterColonne(String name, VXColonne column) {}"}, true},
    {u"VXTableHierarchique", u"VXTable"},
    {u"VXColonne", u"VXChamp", u"IVXColumn"},
    {u"VXColonneTexteSimple", u"VXColonne"},
    {u"VXColonneTexteMultiLigne", u"VXColonne"},
    {u"VXColonneInterrupteur", u"VXColonne"},
    {u"VXColonneImage", u"VXColonne"},
    {u"VXColonneCombo", u"VXColonne", {}, {}, true},
    {u"VXColonneConteneur", u"VXColonne", {}, {kAddNamedControl}},

    {u"VXZoneRepetee", u"VXChamp", {},
     {u"VXZoneRepetee getVXZRThis() { return this; }", kAddNamedControl,
      u"void ajouterAttributZR(VXAttributZR attribute) {}", u"void creerAttributAuto() {}",
      u"void declarerLiaisonRupture(VXRuptureZR header, VXChamp footer, String item) {}"}, true},
    {u"VXAttributZR"},
    {u"VXRuptureZR", u"VXChamp", {}, {u"void setZoneRepetee(VXZoneRepetee looper) {}", kAddNamedControl}},

    {u"VXMenu", u"VXChamp", {}, {u"void ajouterMenu(VXOptionMenu option) {}"}},
    {u"VXMenuPrincipal", u"VXMenu"},
    {u"VXMenuContextuel", u"VXMenu"},
    {u"VXOptionMenu", u"VXChamp", {},
     {u"VXOptionMenu(boolean isLeaf) {}", u"VXOptionMenu(boolean isLeaf, boolean isInBar) {}",
      u"void setConteneurMenu(VXMenu menu) {}", u"void ajouterOptionMenu(VXOptionMenu option) {}"}},
    {u"VXOptionMenuSeparateur", u"VXOptionMenu", {}, {u"VXOptionMenuSeparateur(boolean isLeaf) { super(isLeaf); }"}},

    {u"VXChampCamera"},
    {u"VXChampHTML"},
    {u"VXChampCarte"},
    {u"VXChampCarteV2"},
    {u"VXChampMultimedia"},
    {u"VXChampPub", u"VXChamp", {}, {u"int calculerTailleBanniere(int width, int height) { return 0; }"}},
    {u"VXActionBar", u"VXChamp", {}, {u"void ajouterVolet(VXVoletActionBar pane) {}"}},
    {u"VXZoneActionBar"},
    {u"VXVoletActionBar"},
    {u"VXZoneMultiligne", u"VXChamp", {}, {u"void ajouterLigne(LigneZMLStatique line) {}"}},
    {u"LigneZMLStatique", u"VXChamp", {}, {u"void ajouterChamp(VXChamp control) {}"}},
    {u"LigneZMLDynamique", u"VXChamp", {}, {u"void ajouterChamp(VXChamp control) {}"}},

    {u"VXCadreFactory", u"Object", {},
     {u"static Styles.Frame creerCadre_GEN(int type, int light, int dark, Object fill, int w, int h) { return null; }"}},
    {u"VXDegradeFactory", u"Object", {},
     {u"static IVXDegrade creerDegrade_GEN(int[] colors, int angle, int[] stops) { return null; }"}},
    {u"VXActionPredefinie", u"Object", {}, {u"static void executeActionPredefinie(int action, VXObjet[] arguments) {}"}},
};
// clang-format on

void AddInterface(JavaSources& sources, CTStringView name) {
    // The interface is empty because classes only have to name it. Asking for the same name twice
    // stores the same text again.
    sources[Formate(u"fr/brimlow/vxjava/ext/ui/{0}.java", name)] =
        Formate(u"package fr.brimlow.vxjava.ext.ui;\n\npublic interface {0} {}\n", name);
}

// Puts the source together from left to right, so the row for VXBouton begins "public class
// VXBouton extends VXChamp implements IVXButton {".
void AddClass(JavaSources& sources, const WindowClass& type) {
    // Both imports are written for each class, needed or not. Java rejects an import of a package
    // that does not exist, so at least one interface has to be declared in ext.ui.
    CTString java =
        u"package fr.brimlow.vxjava.framework.ihm;\n\n"
        u"import fr.brimlow.vxjava.core.*;\nimport fr.brimlow.vxjava.ext.ui.*;\n\n";
    AjouteFormate(java, u"public class {0} extends {1}", type.name, type.base);
    // A row without an interface gets no "implements" and no interface file. Its class can still
    // inherit one from its base, as VXChampSaisieMultiLigne does from VXChampSaisieSimple.
    if (!type.user_interface.empty()) {
        AddInterface(sources, type.user_interface);
        AjouteFormate(java, u" implements {0}", type.user_interface);
    }
    java += u" {\n";
    // Constructors are written like methods and get the same prefix. A class with a listed
    // constructor has no implicit one without parameters, so a row derived from it must call super
    // itself, as VXOptionMenuSeparateur does.
    for (const CTStringView member : type.members) AjouteFormate(java, u"    public {0}\n", member);
    sources[Formate(u"fr/brimlow/vxjava/framework/ihm/{0}.java", type.name)] = java + u"}\n";
}

}  // namespace

JavaSources DeclareWindowClasses() {
    JavaSources sources;
    // No row names this interface as its own, yet the constructor of VXFenetreUtilisateur takes it
    // as a parameter, so it has to be added separately.
    AddInterface(sources, u"IVXWindow");
    // The order of the rows is free: the result is sorted by path, and javac finds a base class
    // wherever it is declared.
    for (const WindowClass& type : kClasses) {
        AddClass(sources, type);
        if (!type.has_file_forms) continue;
        // VXListe, for example, also yields VXListeFichierAccesDirect and VXListeFichierEnMemoire.
        for (const CTStringView form : {u"FichierAccesDirect", u"FichierEnMemoire"}) {
            // Only name and base are given, since interface and members are inherited from the
            // base. The name is a view of the joined string, a temporary that lives until this
            // call returns; AddClass copies it into the text before then.
            AddClass(sources, {Concatene(type.name, form), type.name});
        }
    }
    return sources;
}

}  // namespace devhost

// The classes of windows, controls and menus, and how they are put together.
#include "javagen/java_generator.h"
#include "tests/javagen/windows/fixture.h"

namespace vxjava {
namespace {

using testing::ElementsAre;
using testing::Not;

// The button is a member of "Other,G", but the window declares G alone, so G is the one group that
// reaches setGroupe and Other leaves no trace in the class.
TEST(WindowClasses, AWindowWithAGroupAndAButton) {
    // Of the three events, the last has an empty body and must produce no method. The other two
    // share a single activerEcouteurClic call, since one listener serves both mouse buttons.
    const Translation result =
        TranslateWindow(R"("groups": ["G"], )" + WithControl(R"("kind": "button", "memberOf": "Other,G")"), kDesktop,
                        "EVENEMENT Clic DE C; C = 1; FIN\nEVENEMENT 1.516 DE C; C = 2; FIN\nEVENEMENT 1.256 DE C; FIN");
    // This is the whole class, so an added or reordered property shows up here first. The group is
    // created, initialised and added ahead of the button, whose initialiserObjet passes mVX_G to
    // setGroupe. terminerInitialisation stays last in both initialiserObjet methods.
    EXPECT_THAT(result.Class(u"GVXFW"), HasLines(uR"(
        public class GVXFW extends VXFenetre
        {
            public VXGroupe mVX_G;
            class GVXC extends VXBouton
            {
                public void initialiserSousObjets()
                {
                    super.initialiserSousObjets();
                }
                public  void initialiserObjet()
                {
                    super.initialiserObjet();
                    setFenetre( getVXFenetreThis() );
                    setGroupe(mVX_G);
                    setNom("C");
                    setType(4);
                    setBulle("");
                    setLibelle("");
                    setMenuContextuelSysteme();
                    setNote("");
                    activerEcoute();
                    terminerInitialisation();
                }
                public void clicSurBoutonGauche()
                {
                    this.setValeur(1);
                }
                public void appuiSurBoutonDroit()
                {
                    this.setValeur(2);
                }
                public void activerEcoute()
                {
                    activerEcouteurClic();
                }
            }
            public GVXC mVX_C;
            public void activerEcoute()
            {
            }
            protected void creerChamps()
            {
                mVX_G = new VXGroupe();
                mVX_C = new GVXC();
            }
            public  void initialiserObjet()
            {
                setNom("W");
                setType(1);
                setBulle("");
                setMenuContextuelSysteme();
                setNote("");
                setTitre("");
                activerEcoute();
                mVX_G.init("G");
                ajouter("G", mVX_G);
                mVX_C.initialiserObjet();
                ajouter("C", mVX_C);
                terminerInitialisation();
            }
        })"));
}

TEST(WindowClasses, AWindowGeneratedAloneIsTheSameAsInAProjectRun) {
    const std::string window = WithControl(R"("kind": "label", "caption": "a")");
    const auto alone = [](auto& generator) {
        // Both calls must return true, or succeeded would be false below. None is not a window of
        // this project: asking for it is no failure, and the single class expected shows that
        // nothing is written for it.
        return generator.bGenereFenetre(u"W") && generator.bGenereFenetre(u"None");
    };
    const Translation result = TranslateWindow(window, kActivity, "", {.run = alone});
    EXPECT_TRUE(result.succeeded);
    EXPECT_EQ(result.classes.size(), 1);
    EXPECT_EQ(result.Class(u"GVXFW"), TranslateWindow(window, kActivity).Class(u"GVXFW"));
}

TEST(WindowClasses, TheBaseClassDependsOnPropertiesAndPlatform) {
    // One description used for two rows: with the same dataSource, the looper reads its file
    // directly on the default platform but from memory on the activity.
    const std::string looper = R"("kind": "looper", "dataSource": 1, "vertical": false)";
    // A row holds the control's properties, the lines wanted, a text that must be absent and the
    // platform; the last two may be left out. The two text fields differ by inputType: multiline
    // selects the multi-line class when inputType is 0, and has no such effect when inputType is
    // not given.
    ExpectControls({
        {R"("kind": "comboBox", "dataSource": 2)", u"class GVXC extends VXComboFichierEnMemoire"},
        {R"("kind": "textField", "inputType": 0, "multiline": true)", u"class GVXC extends VXChampSaisieMultiLigne"},
        {R"("kind": "textField", "multiline": true)", u"class GVXC extends VXChampSaisieSimple"},
        {looper, u"class GVXC extends VXZoneRepeteeFichierAccesDirect", u"isHorizontale"},
        {looper, u"class GVXC extends VXZoneRepeteeFichierEnMemoire", {}, kActivity},
        {R"("kind": "internalWindow", "swipeScrolling": true)", u"class GVXC extends VXChampFenetreInterneExt"},
        {R"("kind": "label")", u"class GVXC extends VXLibelleWidget", {}, kWidget},
    });
}

TEST(WindowClasses, EachParentTakesItsChildrenInItsOwnWay) {
    // dynamicLine counts from one, so 2 makes the second line dynamic. The static line is added
    // with ajouterLigne and its label A is declared outside the line's class. The dynamic line is
    // returned by creerLigneDynamique instead, and the class of its label B is nested inside it,
    // so that each new line has a B of its own.
    const std::string zone = R"("kind": "multilineZone", "dynamicLine": 2, "controls": [
        {"controls": [{"kind": "label", "name": "A"}]}, {"controls": [{"kind": "label", "name": "B"}]}])";
    // Numbering differs by parent: radio options count from 0 (mVX_C_Option_0), tab panes from 1
    // (GVXC_Volet1). The column named K" keeps its quote, escaped, in the Java string but loses it
    // in the identifier mVX_K. Column L is repeated and therefore not added: the method closes
    // right after K. In the looper, the links to breaks come after all children are initialised,
    // and B2 and B3, which name no breakAttribute, get none.
    ExpectControls({
        {R"("kind": "radioButtons", "options": [{}, {}])",
         u"ajouterOption(mVX_C_Option_0);\najouterOption(mVX_C_Option_1);\npositionnerOptions();"},
        {R"("kind": "table", "controls": [{"name": "K\"", "holds": "checkBox"}, {"name": "L", "repeatCount": 2}])",
         u"ajouterColonne(\"K\\\"\",mVX_K);\nmVX_K.initialiserObjet();\n}", u"positionnerOptions"},
        {R"("kind": "tabs", "controls": [{"controls": [{"kind": "label", "name": "T"}]}])",
         uR"(public GVXT mVX_T = new GVXT();
             class GVXC_Volet1 extends VXVoletOnglet
             {
             public void initialiserSousObjets()
             {
             super.initialiserSousObjets();
             mVX_T.initialiserObjet();
             ajouterFils("T", mVX_T);)"},
        {R"("kind": "looper", "controls": [{"kind": "attribute", "name": "A"},
            {"kind": "break", "name": "B", "breakAttribute": 0}, {"kind": "attribute", "name": "A2"},
            {"kind": "label", "name": "T"}, {"kind": "break", "name": "B2"}, {"kind": "break", "name": "B3"}])",
         uR"(ajouterChamp("T",mVX_T);
             mVX_B2.initialiserObjet();
             mVX_B3.initialiserObjet();
             creerAttributAuto();
             declarerLiaisonRupture(mVX_B, mVX_A2, "A");
             })",
         {},
         kActivity},
        {zone, u"public GVXA mVX_A = new GVXA();\nclass GVXC_Ligne1 extends LigneZMLStatique", {}, kActivity},
        {zone, u"class GVXC_Ligne2 extends LigneZMLDynamique\n{\nclass GVXB extends VXLibelle", {}, kActivity},
        {zone,
         u"ajouterLigne(mVX_C_Ligne1);\n}\nprotected LigneZMLDynamique creerLigneDynamique()\n{\nreturn new "
         u"GVXC_Ligne2();",
         {},
         kActivity},
    });
    // The default platform adds the controls in the order they are listed, A then B. The activity
    // sorts by zOrder and puts a control without one last: C (1), B (2), A. Reordering these calls
    // would change which control covers which.
    const std::string layers = R"("controls": [{"kind": "label", "name": "A"},
        {"kind": "label", "name": "B", "zOrder": 2}, {"kind": "label", "name": "C", "zOrder": 1}])";
    // An action bar exists on the activity alone, and is added there even when it has no controls.
    ExpectWindows({
        {layers, u"ajouter(\"A\", mVX_A);\nmVX_B.initialiserObjet();"},
        {layers,
         u"ajouter(\"C\", mVX_C);\nmVX_B.initialiserObjet();\najouter(\"B\", mVX_B);\nmVX_A.initialiserObjet();",
         {},
         kActivity},
        {R"("actionBar": {"name": "A", "controls": [{}]})", u"ajouterVolet(mVX_A_Option_0);", {}, kActivity},
        {R"("actionBar": {"name": "A"})", u"mVX_A.initialiserObjet();\najouterActionBar(mVX_A);", {}, kActivity},
        {R"("actionBar": {"name": "A"})", {}, u"mVX_A"},
    });
}

TEST(WindowClasses, SomeKindsHaveRectanglesOrMethodsOfTheirOwn) {
    // Used twice: the default platform gives the field a popup calendar built as an anonymous
    // class, while the activity must not mention VXCalendrier at all.
    const std::string date = R"("kind": "textField", "inputType": 2, "calendar": {})";
    // Rectangles are given as left, top, right, bottom and written as position relative to the
    // control, then width and height. For the list at (10, 20), caption 11, 22, 41, 62 becomes 1,
    // 2, 30, 40. A caption without width writes no setRectLibelle. A looper's header break is
    // taken off the top: 30 - 20 = 10, with the height left at 9. isModeMultiColonne appears for
    // two columns but not for one, and a banner without a height passes 0.
    ExpectControls({
        {R"("kind": "list", "x": 10, "y": 20, "geometry": {"caption": [11, 22, 41, 62], "main": [50, 20, 90, 30]})",
         u"setRectLibelle(1,2,30,40);\nsetRectCompPrincipal(40,0,40,10);"},
        {R"("kind": "looper", "geometry": {"caption": [0, 0, 0, 9], "main": [0, 30, 9, 39]},
            "controls": [{"kind": "break", "name": "B", "header": true, "breakHeight": 20}])",
         u"setRectCompPrincipal(0,10,9,9);", u"setRectLibelle", kActivity},
        {date,
         uR"(public VXCalendrier creerChampCalendrierPopup()
                   {
                   return new VXCalendrier()
                   {
                   public void initialiserObjet()
                   {
                   super.initialiserObjet();
                   setFenetre( getVXFenetreThis() );
                   setNom("Calendrier1");)"},
        {date, {}, u"VXCalendrier", kActivity},
        {R"("kind": "looper", "layoutColumns": 2, "columnMode": 0)",
         u"protected boolean isModeMultiColonne()",
         {},
         kActivity},
        {R"("kind": "looper", "layoutColumns": 1, "columnMode": 0)", {}, u"isModeMultiColonne", kActivity},
        {R"("kind": "banner", "width": 320)", u"return calculerTailleBanniere(320, 0);", {}, kActivity},
        {R"("kind": "internalWindow", "autoScrollBars": false, "swipeScrolling": true, "dataSource": 1)",
         u"protected boolean isAvecAscenseurAuto()\n{\nreturn false;\n}\nprotected boolean isAccesDirect()",
         {},
         kActivity},
    });
}

TEST(WindowClasses, TheCalendarOfAFieldIsAnnouncedUnderTheFieldsOwnName) {
    const std::string field = WithControl(R"("kind": "textField", "inputType": 2, "calendar": {})");
    // The calendar's Java object is called Calendrier1, but the comment must show C, the name a
    // reader knows from the window. The comments option is needed because the line looked for is
    // itself a comment.
    const CTString java = TranslateWindow(field, kDesktop, "", {.comments = true}).Class(u"GVXFW");
    EXPECT_THAT(java, HasLines(u"// Initialisation du bouton calendrier de C"));
}

TEST(WindowClasses, AnInternalWindowExtendsItsClassOnEveryPlatform) {
    for (const Platform platform : {kDesktop, kActivity}) {
        // An internal window marked as a widget must still extend VXFenetreInterne and not the
        // widget's window class.
        for (const char* internal : {"{}", R"({"widget": true})"}) {
            // The control refers to "i" while the file is I.json, so the name has to be matched
            // regardless of case.
            const Translation result =
                TranslateWindow(WithControl(R"("kind": "internalWindow", "internalWindow": "i")"), platform, "",
                                {.imports = true}, {{u"internal-windows/I.json", internal}});
            EXPECT_THAT(result.Class(u"GVXFII"), HasLines(u"public class GVXFII extends VXFenetreInterne")) << internal;
            EXPECT_THAT(result.Class(u"GVXFII"), HasLines(u"import fr.brimlow.vxjava.framework.ihm.*;")) << internal;
        }
    }
}

TEST(WindowClasses, AControlThatCannotBeGeneratedLeavesOnlyComments) {
    // Four ways to be refused: a kind that is not handled, an unknown kind number, a repeated
    // control, and an S inside an S. Java forbids a nested class from having the name of a class
    // around it, so the inner S cannot be generated while the outer one can.
    const std::string window = R"("controls": [{"kind": "camera", "name": "A\nB"}, {"kind": 77, "name": "U"},
        {"kind": "label", "name": "R", "repeatCount": 2},
        {"kind": "superControl", "name": "S", "controls": [{"kind": "label", "name": "S"}]}])";
    const CTString java = TranslateWindow(window, kDesktop, "", {.comments = true}).Class(u"GVXFW");
    // The line break in the name A\nB comes out as a space. Left as it is, it would end the //
    // comment and turn the rest of the message into Java code.
    for (const CTStringView reason :
         {u"Type de champ non géré (caméra) : Champ <A B>", u"Type de champ non géré (77) : Champ <U>",
          u"Les champs indicés ne sont pas gérés dans cette version : Champ <R>"}) {
        EXPECT_THAT(java, HasLines(Formate(u"// {0} ignoré ! Message d'erreur inséré dans le code d'init.", reason)));
    }
    // One for each refused control: the camera, U, R and the inner S.
    EXPECT_EQ(nCompteOccurrences(java, u"// Erreur d'initialisation du champ"), 4);

    // Without the comments option the refused controls leave nothing in the class. Of the four,
    // the inner S alone is reported as an error, because renaming it solves the problem.
    const Translation bare = TranslateWindow(window);
    EXPECT_EQ(nCompteOccurrences(bare.Class(u"GVXFW"), u"mVX_"),
              4);  // the outer S: declared, created, initialised, added
    ASSERT_EQ(bare.errors.size(), 1);
    EXPECT_THAT(bare.errors[0].sMessage, HasText(u"Renommez le champ <S>"));
}

TEST(WindowClasses, ListenersFollowTheEventsAndThePlatform) {
    // Three events belong to C; event 17 names no control and so belongs to the window.
    const auto java = [](Platform platform) {
        return TranslateWindow(WithControl(R"("kind": "textField")"), platform, R"(
            EVENEMENT Modification DE C; C = 1; FIN
            EVENEMENT DoubleClic DE C; C = 1; FIN
            EVENEMENT Sortie DE C; C = 1; FIN
            EVENEMENT 17; C = 1; FIN)")
            .Class(u"GVXFW");
    };
    // The calls follow a fixed order and not that of the events: Modification is written first but
    // listened to last. The braces on both sides show that the body holds nothing else.
    EXPECT_THAT(java(kDesktop),
                HasLines(u"{\nactiverEcouteurClic();\nactiverEcouteurFocus();\nactiverEcouteurModification();\n}"));
    // The same DoubleClic needs the click listener on the desktop and a double-tap listener here.
    EXPECT_THAT(java(kActivity), HasLines(u"{\nactiverEcouteurDoubleTape();\nactiverEcouteurFocus();"));
    // This empty body is the window's: its event 17 needs no listener, although it has code.
    EXPECT_THAT(java(kDesktop), HasLines(u"public void activerEcoute()\n{\n}"));
}

TEST(WindowClasses, APredefinedActionEndsItsEventOrIsReported) {
    // The action names no event, so it belongs to the button's click. Number 6 is among the
    // desktop's predefined actions and not among the activity's, which is why the same window
    // gives a call on one and an error on the other.
    const auto translate = [](Platform platform) {
        return TranslateWindow(WithControl(R"("kind": "button", "actions": [{"number": 6}])"), platform,
                               "EVENEMENT Clic DE C; C = 1; FIN\nEVENEMENT Initialisation DE C; C = 2; FIN");
    };
    const CTString desktop = translate(kDesktop).Class(u"GVXFW");
    // The call comes after the event's own code, as its last statement.
    EXPECT_THAT(desktop, HasLines(u"this.setValeur(1);\nVXActionPredefinie.executeActionPredefinie(6, null);\n}"));
    // The closing brace directly after the assignment shows that Initialisation did not receive
    // the action as well.
    EXPECT_THAT(desktop, HasLines(u"this.setValeur(2);\n}"));

    const Translation android = translate(kActivity);
    // The problem is told twice, as an error code and as a text inside the class, and no call to
    // VXActionPredefinie is written.
    EXPECT_THAT(android.codes, ElementsAre(1000067));
    EXPECT_THAT(android.Class(u"GVXFW"), HasText(u"action prédéfinie n'est pas disponible en Android"));
    EXPECT_THAT(android.Class(u"GVXFW"), Not(HasText(u"VXActionPredefinie")));
}

TEST(WindowClasses, AnAncestorDoesNotRepeatThePredefinedAction) {
    // Event 34 is the window's init. The ancestor's code goes into a method of its own,
    // init_Ancestor_1, which init calls before the action; if that method ended with the action
    // too, it would run twice.
    const CTString java = TranslateWindow(R"("actions": [{"event": 34, "number": 6}])", kDesktop,
                                          "PROCEDURE A(); Trace(1); FIN\nEVENEMENT Initialisation; FIN",
                                          {.ancestors = {{u"Initialisation de W", {u"A"}}}})
                              .Class(u"GVXFW");
    EXPECT_THAT(java, HasLines(u"init_Ancestor_1();\nVXActionPredefinie.executeActionPredefinie(6, null);"));
    // First and last occurrence coincide, so there is exactly one. The check above has already
    // shown that there is one, so two failed searches cannot pass as equal.
    EXPECT_EQ(java.find(u"executeActionPredefinie"), java.rfind(u"executeActionPredefinie"));
}

// Shared by the two tests below. Bad has an unreadable type and must not reach the Java code.
// menuX and the hover style are there to be found again as setPositionMenu(3, 0) and
// setStyleOptionSurvol(0x1, 0x2, null).
const std::string kMenus = R"("menuX": 3, "popupMenus": [{"name": "P", "options": [{"name": "Cut"}]}],
    "menuBar": {"name": "M", "style": {"hover": {"color": 1, "background": 2}}, "options": [
        {"name": "File", "options": [{"name": "Open"}, {"name": "Line", "separator": true},
                                     {"name": "Bad", "unreadable": ["type"]}]}]})";

TEST(Menus, NestAsTheirOptionsDo) {
    // Options below the first level get the suffix _SUB0, while File, at the first level, has
    // none. The constructor's boolean tells a separator: Line is created with true, File with
    // false. An option with options of its own passes a second true to super. Sub-objects are
    // initialised last, after the style, the listeners and the position. On the activity the popup
    // remains but the menu bar's Line is gone; a widget has no menus at all.
    ExpectWindows({
        {kMenus,
         uR"(class GVXMM extends VXMenuPrincipal
                     {
                     class GVXMFile extends VXOptionMenu
                     {
                     class GVXMOpen_SUB0 extends VXOptionMenu
                     {
                     public GVXMOpen_SUB0(boolean b)
                     {
                     super(b);
                     }
                     public void initialiserObjet()
                     {
                     super.initialiserObjet();
                     setFenetre( getVXFenetreThis() );
                     setConteneurMenu(GVXMM.this);)",
         u"Bad"},
        {kMenus,
         uR"(public GVXMLine_SUB0 mVX_Line_SUB0 = new GVXMLine_SUB0(true);
                     public void initialiserSousObjets()
                     {
                     mVX_Open_SUB0.initialiserObjet();
                     ajouterOptionMenu(mVX_Open_SUB0);
                     mVX_Line_SUB0.initialiserObjet();
                     ajouterOptionMenu(mVX_Line_SUB0);
                     }
                     public GVXMFile(boolean b)
                     {
                     super(b, true);)"},
        {kMenus, u"public GVXMFile mVX_File = new GVXMFile(false);"},
        {kMenus,
         u"setStyleOptionSurvol(0x1, 0x2, null);\nactiverEcoute();\nsetPositionMenu(3, 0);\ninitialiserSousObjets();",
         u"isModeActionBar"},
        {kMenus, u"public GVXMCut(boolean b)\n{\nsuper(b);"},
        {kMenus, u"ajouterMenuPrincipal(mVX_M);\nmVX_P.initialiserObjet();\najouterMenuContextuel(mVX_P);"},
        {kMenus, u"public boolean isModeActionBar()\n{\nreturn false;\n}\n}\npublic GVXMP mVX_P;", u"Line", kActivity},
        {kMenus, {}, u"VXMenu", kWidget},
    });
}

TEST(Menus, OnlyAnOptionWithCodeListens) {
    const CTString java =
        TranslateWindow(kMenus, kDesktop,
                        "EVENEMENT SélectionMenu DE M.File.Open; P.Cut = 1; FIN\nEVENEMENT SélectionMenu DE P.Cut; FIN")
            .Class(u"GVXFW");
    EXPECT_THAT(java, HasLines(uR"(public void selectionOptionMenu()
                                   {
                                   super.selectionOptionMenu();
                                   mVX_P.mVX_Cut.setValeur(1);
                                   }
                                   public void activerEcoute()
                                   {
                                   activerEcouteurSelectionMenu();)"));
    // The search includes "void" so that the call to super.selectionOptionMenu() is not counted
    // with the definition.
    EXPECT_EQ(nCompteOccurrences(java, u"void selectionOptionMenu"), 1);
    EXPECT_EQ(nCompteOccurrences(java, u"activerEcouteurSelectionMenu"), 1);
}

TEST(Menus, ANameTooLongForAClassFileEndsItsLevel) {
    // A nested class is stored in a file named after all the classes around it, joined by dollar
    // signs, so 230 characters are already too many for a limit of 255.
    const Translation result = TranslateWindow(R"("menuBar": {"name": "M", "options": [{"name": "First"}, {"name": ")" +
                                               std::string(230, 'x') + R"("}, {"name": "Last"}]})");
    ASSERT_EQ(result.errors.size(), 1);
    EXPECT_THAT(result.errors[0].sMessage, HasText(u"dépassera 255 caractères"));
    // The empty method shows that no option is added, not even First, which comes before the long
    // name and is acceptable by itself.
    EXPECT_THAT(result.Class(u"GVXFW"), HasLines(u"public void initialiserSousObjets()\n{\n}"));
    EXPECT_THAT(result.Class(u"GVXFW"), Not(HasText(u"Last")));
}

TEST(AndroidWindows, AnActivityTellsItsDisplayMode) {
    // Gives the answers of three methods in the order listed in the loop. A method that returns
    // false and one that is not generated both count as false.
    const auto answers = [](const std::string& window) {
        const CTString java = TranslateWindow(window, kActivity).Class(u"GVXFW");
        std::vector<bool> answers;
        for (const CTStringView method : {u"isMaximisee", u"isAvecBarreDeTitre", u"isAvecBarreSysteme"}) {
            answers.push_back(bContient(java, Formate(u"public boolean {0}()\n{\nreturn true;", method)));
        }
        return answers;
    };
    // The title bar depends on the mode and on the property: mode 4 has none even when titleBar is
    // true, mode 3 has one when nothing is said, and mode 9 loses it when titleBar is false. The
    // system bar disappears in mode 3 alone of these.
    EXPECT_THAT(answers(R"("displayMode": 4, "titleBar": true)"), ElementsAre(false, false, true));
    EXPECT_THAT(answers(R"("displayMode": 3)"), ElementsAre(true, true, false));
    EXPECT_THAT(answers(R"("displayMode": 9, "titleBar": false)"), ElementsAre(true, false, true));
}

TEST(AndroidWindows, AMapInAnInternalWindowMarksTheWindowThatShowsIt) {
    const Translation result = TranslateWindow(
        R"("orientation": 3, )" + WithControl(R"("kind": "internalWindow", "internalWindow": "i")"), kActivity, "",
        {.maps_version = 1}, {{u"internal-windows/I.json", "{" + WithControl(R"("kind": "map")") + "}"}});
    EXPECT_THAT(result.Class(u"GVXFII"), HasLines(u"class GVXC extends VXChampCarte"));
    // A control inside an internal window is tied to that window, where one in an ordinary window
    // calls setFenetre.
    EXPECT_THAT(result.Class(u"GVXFII"), HasLines(u"setFenetreInterne( getVXFenetreInterneThis() );"));
    EXPECT_THAT(result.Class(u"GVXFII"), Not(HasText(u"VXActiviteFenetre")));
    EXPECT_THAT(result.Class(u"GVXFW"), HasLines(uR"(public boolean isAvecChampCarteV1()
                                                     {
                                                     return true;
                                                     }
                                                     public static class VXActiviteFenetre extends VXMapActivite
                                                     {
                                                     protected VXFenetre getFenetre()
                                                     {
                                                     return GVXPEssai.ms_Project.mVX_W;)"));
    // The facts kept about the window must agree with its class: bAvecCarte is set although the
    // map is one level down.
    EXPECT_TRUE(result.windows.at(u"W").bAvecCarte);
    EXPECT_EQ(result.windows.at(u"W").nOrientation, 3);
}

TEST(AndroidWindows, AWidgetHasAProviderAServiceAndViewIds) {
    const Translation result = TranslateWindow(WithControl(R"("kind": "label")"), kWidget);
    const CTString java = result.Class(u"GVXFW");
    EXPECT_THAT(java, HasLines(u"public class GVXFW extends VXFenetreWidget"));
    // The label is the first element to ask for a resource id, hence _id1.
    EXPECT_THAT(java, HasLines(u"public int getViewId()\n{\nreturn com.exemple.essai.R.id._id1;"));
    EXPECT_THAT(java,
                HasLines(u"GVXPEssai.GVXPEssai_InitProjet(null);\n}\nprotected Class getClasseServiceWidget()\n{\n"
                         u"return  ServiceWidget.class;"));
    EXPECT_THAT(java, HasLines(u"protected int getWidgetLayoutId()\n{\nreturn com.exemple.essai.R.layout.widget;"));
    // A widget is driven by its provider and its service, so no activity class may be written.
    EXPECT_THAT(java, Not(HasText(u"VXActiviteFenetre")));
    EXPECT_TRUE(result.windows.at(u"W").bWidget);
}

TEST(UserClasses, HoldTheControlsThatHaveAnInterface) {
    // The shape F has no interface for user code and must be left out of the adapter. The column
    // Clé tests the naming: its field is prefixed with the table's name and loses its accent,
    // giving T_Cle.
    const Translation result = TranslateWindow(
        R"("controls": [{"kind": "shape", "name": "F"}, {"kind": "table", "name": "T", "controls": [{"name": "Clé"}]}])",
        kDesktop, "", {.comments = true, .sources_only = true});
    const CTString adapter = result.Class(u"WAdapter");
    EXPECT_THAT(adapter, HasLines(u"public abstract class WAdapter extends VXFenetreUtilisateur"));
    EXPECT_THAT(adapter, HasLines(u"protected IVXColumn T_Cle;"));
    // The adapter's field is only another way to reach the generated column, found through the
    // project, the window and the table.
    EXPECT_THAT(adapter, HasLines(u"T_Cle = GVXPEssai.ms_Project.mVX_W.mVX_T.mVX_Cle;"));
    EXPECT_THAT(adapter, Not(HasText(u"mVX_F")));
    // The generated window creates its adapter through the project's factory and passes itself,
    // which is how W, derived from WAdapter, receives its IVXWindow.
    EXPECT_THAT(result.Class(u"GVXFW"),
                HasLines(u"GVXPEssai.ms_Project.mVX_WAdapter = GVXPEssai.ms_ProjectAdapter.newWAdapter(this);"));
    EXPECT_THAT(result.Class(u"W"), HasText(u"par Ostrane lors de la première exportation en Java du projet."));
    EXPECT_THAT(result.Class(u"W"), HasLines(u"public class W extends WAdapter\n{\npublic W(IVXWindow window)"));
}

TEST(UnsupportedElements, AreReportedOnceEachUnlessExcluded) {
    // Two reports and two components must give one message per sort of element, not one per
    // element. H is excluded by the project and gives none.
    const Translation result =
        Translate({{u"project.json", R"({"name": "P", "components": ["A", "B"], "excluded": ["H"]})"},
                   {u"reports/R1", ""},
                   {u"reports/R2", ""},
                   {u"help/H", ""}});
    // Unsupported elements are reported without making the translation fail.
    EXPECT_TRUE(result.succeeded);
    ASSERT_EQ(result.errors.size(), 2);
    EXPECT_EQ(result.errors[0].sMessage, u"Les états ne sont pas encore disponibles dans cette version.");
    EXPECT_EQ(result.errors[1].sMessage, u"Les composants ne sont pas encore disponibles en Java.");
    // The codes come in the order of the messages: 13 for the reports, -1 for the components.
    EXPECT_THAT(result.codes, ElementsAre(13, -1));
    // The same help page without the exclusion is reported, which shows that the silence above was
    // due to the excluded list.
    const Translation help = Translate({{u"help/H", ""}});
    EXPECT_THAT(help.codes, ElementsAre(-1));
    ASSERT_EQ(help.errors.size(), 1);
    EXPECT_EQ(help.errors[0].sMessage, u"Les pages d'aide ne sont pas disponibles dans cette version.");
}

}  // namespace
}  // namespace vxjava

/*
 * Generates the Android resources of a project with a single widget window and compares them with
 * expected text. Constructing a Widget runs the whole generation without compiling; its methods
 * then parse the generated XML or read the Java source. Show flattens an element to one line, so
 * the comparisons cover the order of attributes as well as their values.
 */
#include "android/resources/widget.h"

#include "hostapi/xml.h"
#include "tests/harness/android_export.h"
#include "tests/harness/printers.h"

namespace vxjava {
namespace {

// name(attribute=value ...), without the "android:" and "layout_" prefixes.
std::string Show(const IElementXML& element) {
    CTStringArray attributes;
    for (const auto& [name, value] : element.Attributs()) {
        // Only the name is shortened: android:layout_width with 120dp becomes width=120dp, while a
        // value such as @layout/x keeps its prefix.
        attributes.push_back(sRemplace(sRemplace(name, u"android:", u""), u"layout_", u"") + u'=' + value);
    }
    return sVersUtf8(Formate(u"{0}({1})", element.sGetNom(), sJoint(attributes, u" ")));
}

// The generated resources of a project whose one window, "W", is a widget.
class Widget {
public:
    // The text is inserted after a comma in a JSON object, so it must hold at least one member and
    // no comma at either end.
    explicit Widget(std::string_view window, int level = 19)
        : export_({{u"project.json", R"({"name": "Essai", "android": {}})"},
                   {u"windows/W.json", R"({"widget": true, "width": 200, "height": 100, )" + std::string(window) + "}"},
                   {u"i.png", "image"}}) {
        // The level and the output folder must be set before the generation below; Java() reads
        // from that folder.
        export_->Parametres().sNiveauPlateforme = sDecimal(level);
        export_->Reglages().sDebugOutDir = export_.folder().Path(u"java");
        EXPECT_TRUE(export_->bGenereSansCompilation()) << sVersUtf8(export_.Errors());
    }

    std::string Description() { return Show(*Parse(CExportXMLWidget::sGetNomFichierDescription(u"W"))->pGetRacine()); }

    // The window's element, then those of its controls.
    std::vector<std::string> Layout() {
        const auto document = Parse(CExportXMLWidget::sGetNomFichierLayout(u"W"));
        // The root only wraps the window's element, which is its first child.
        const auto window = std::move(document->pGetRacine()->Fils().at(0));
        std::vector<std::string> elements{Show(*window)};
        for (const auto& control : window->Fils()) elements.push_back(Show(*control));
        return elements;
    }

    CTString Java() { return export_.folder().ReadText(u"java/GVXFW.java"); }

private:
    std::unique_ptr<IDocumentXML> Parse(CTStringView key) {
        // The key must name a generated file held in memory: the entry is used without a null
        // check, and the cast throws for another kind.
        const auto* entry = export_->FichiersGeneres().pChercheFichierGenere(key);
        return export_.ide().pAccesGestionnaireXML()->pAnalyse(
            dynamic_cast<const CDependanceMemoire&>(*entry).Octets());
    }

    AndroidExport export_;
};

TEST(Widget, LaysOutItsControlsUnderTheIdentifiersOfTheGeneratedCode) {
    // The window is 200 wide. L ends at 4 + 190, which leaves a right margin of 6, and it
    // stretches between its margins. B is anchored to the right, so it keeps its width and a
    // margin of 200 - 70 - 120 = 10.
    Widget widget(R"("backgroundImage": "", "backgroundColor": "none", "controls": [
        {"kind": "label", "name": "L", "x": 4, "y": 5, "width": 190, "height": 20, "ellipsis": 32768,
         "anchor": 8, "anchorWidth": 1000,
         "style": {"label": {"bold": true, "italic": false, "horizontalAlignment": 1, "verticalAlignment": 1}}},
        {"kind": "list", "name": "Unsupported"},
        {"kind": "button", "name": "B", "x": 70, "y": 30, "width": 120, "height": 40, "backgroundColor": "#996633",
         "anchor": 4, "anchorRight": 1000},
        {"kind": "button", "name": "C", "backgroundImage": "i.png", "backgroundImageStates": 4},
        {"kind": "image", "name": "I", "drawing": {"mode": 3}}])");
    const auto elements = widget.Layout();
    // The window and four controls: the list is skipped without failing the generation.
    ASSERT_EQ(elements.size(), 5u);
    using testing::AllOf, testing::EndsWith, testing::StartsWith;
    EXPECT_THAT(elements[0], AllOf(StartsWith("RelativeLayout(id=@+id/_id"), EndsWith(" background=#00000000)")));
    EXPECT_THAT(elements[1],
                AllOf(StartsWith("TextView(typeface=normal id="),
                      EndsWith(" textStyle=bold gravity=center_vertical|center_horizontal ellipsize=end "
                               "height=20dp width=fill_parent marginLeft=4dp marginRight=6dp marginTop=5dp)")));
    EXPECT_THAT(elements[2], EndsWith(" height=40dp width=120dp marginRight=10dp marginTop=30dp alignParentRight=true "
                                      "background=#996633)"));
    EXPECT_THAT(elements[3], EndsWith(" background=@drawable/i_1_selector)"));
    EXPECT_THAT(elements[4], AllOf(StartsWith("ImageView(id="), EndsWith(" scaleType=fitXY)")));

    // Controls are generated in the order of the window, each with one identifier.
    const std::string java = sVersUtf8(widget.Java());
    size_t position = 0;
    for (size_t i = 1; i < elements.size(); ++i) {
        const size_t start = elements[i].find("_id");
        // The identifier runs from "_id" to the next space. The semicolon keeps _id1 from matching
        // _id12, and searching from the last position found checks the order.
        position = java.find("R.id." + elements[i].substr(start, elements[i].find(' ', start) - start) + ';', position);
        ASSERT_NE(position, std::string::npos) << elements[i];
    }
}

TEST(Widget, DescribesItsSizePeriodAndPreview) {
    // A period below 30 minutes is raised to it: 10 gives 30 * 60000 = 1800000 ms, 45 gives
    // 2700000, and 0 leaves the attribute out. The preview appears at level 11 but not at 10.
    const struct {
        std::string_view window;
        int level;
        std::string expected;
    } cases[] = {
        {R"("updateMinutes": 10, "previewImage": "i.png")", 11,
         "updatePeriodMillis=1800000 previewImage=@drawable/i_1 initialLayout=@layout/layoutgvxfw_2"},
        {R"("updateMinutes": 45, "previewImage": "i.png")", 10,
         "updatePeriodMillis=2700000 initialLayout=@layout/layoutgvxfw_2"},
        {R"("updateMinutes": 0)", 19, "initialLayout=@layout/layoutgvxfw_1"},
    };
    for (const auto& [window, level, expected] : cases) {
        // Each size is the window's plus 8: 100 gives 108dp and 200 gives 208dp.
        EXPECT_EQ(Widget(window, level).Description(),
                  "appwidget-provider(minHeight=108dp minWidth=208dp " + expected + ")");
    }
}

}  // namespace
}  // namespace vxjava

#include "devhost/windows/window_reader.h"

#include <algorithm>

#include "devhost/project/project.h"
#include "devhost/windows/style_reader.h"
#include "devhost/windows/vocabulary.h"
#include "hostapi/code/routine.h"

namespace devhost {

using namespace vxjava;

namespace {

using enum EGenreChamp;

constexpr int kMaxDepth = 50;
constexpr int kClickEvent = 18;

// The keys that are not properties.
constexpr CTStringView kCommonKeys[] = {u"controls", u"drawing", u"geometry", u"actions", u"unreadable"};
constexpr CTStringView kControlKeys[] = {u"kind", u"holds", u"style", u"animation", u"calendar", u"options"};
constexpr CTStringView kWindowKeys[] = {u"styles", u"groups", u"menuBar", u"popupMenus", u"actionBar", u"queries"};

// The kind that a control's children have without saying so.
std::optional<EGenreChamp> ImpliedKind(EGenreChamp parent) {
    switch (parent) {
        case Interrupteur: return OptionInterrupteur;
        case Selecteur: return OptionSelecteur;
        case Onglet: return VoletOnglet;
        case Table:
        case TableHierarchique: return Colonne;
        case ActionBar: return VoletActionBar;
        case ZoneMultiligne: return LigneZoneMultiligne;
        case Menu: return Menu;
        default: return std::nullopt;
    }
}

stImage ReadDrawing(const Json& drawing) {
    drawing.AllowOnly({"mode", "flipHorizontally", "flipVertically", "transparency"});
    return {drawing.Integer("mode"), drawing.Boolean("flipHorizontally"), drawing.Boolean("flipVertically"),
            drawing.Integer("transparency")};
}

stAnimation ReadAnimation(const Json& json) {
    json.AllowOnly({"type", "Direction", "Color", "Duration", "NumberOfPixels"});
    stAnimation animation{json.Integer("type")};
    for (const auto& [name, value] : json.Members()) {
        animation.tabParametres[name] = name == u"Color" ? static_cast<int>(ReadColour(value)) : value.Integer();
    }
    return animation;
}

stGeometrieChamp ReadGeometry(const Json& control) {
    const auto number = [&](std::string_view key) {
        const auto value = control.Find(key);
        return value && !value->IsNull() ? std::clamp(value->Integer(), -0x3FFFFFFF, 0x3FFFFFFF) : 0;
    };
    const stRectangle bounds{number("x"), number("y"), number("x") + number("width"), number("y") + number("height")};
    const auto json = control.Find("geometry");
    if (json) json->AllowOnly({"inner", "main", "caption", "zone", "cell", "arrow"});
    const auto rectangle = [&](std::string_view key) -> std::optional<stRectangle> {
        if (!json || !json->Find(key)) return std::nullopt;
        const std::vector<int> sides = ReadIntegers((*json)[key], 4);
        return stRectangle{sides[0], sides[1], sides[2], sides[3]};
    };
    const stRectangle arrow = rectangle("arrow").value_or(bounds);
    return {.exterieur = bounds,
            .interieur = rectangle("inner").value_or(bounds),
            .principal = rectangle("main").value_or(bounds),
            .libelle = rectangle("caption"),
            .zone = rectangle("zone"),
            .colonne = rectangle("cell").value_or(bounds),
            .debutFleche = {arrow.nGauche, arrow.nHaut},
            .finFleche = {arrow.nDroite, arrow.nBas}};
}

void ReadActions(const Json& json, Control& control) {
    for (const Json& action : json.Items("actions")) {
        action.AllowOnly({"event", "number", "text", "parameters"});
        const int event = action.Integer("event", control.kind == Menu ? int{kSelectionMenu} : kClickEvent);
        control.actions[event] = {action["number"].Integer(), action.Text("text"), action.Texts("parameters")};
    }
}

class WindowReader {
public:
    WindowReader(const Json& file, const Project& project, Window& window)
        : file_(file), project_(project), window_(window), values_(project, window.image_files) {}

    void Read() {
        Control& root = window_.root();
        ReadDescription(file_, root, kWindowKeys);
        window_.groups = file_.Texts("groups");
        if (const auto queries = file_.Find("queries")) {
            for (const auto& [name, query] : queries->Members()) window_.queries.emplace_back(name, query);
        }
        Control* content = &root;
        if (window_.is_internal()) {
            content = &window_.Add(root, FenetreInterne, root.name);
            content->properties = root.properties;
            root.children.push_back(content);
        }
        ReadChildren(file_, *content, 0);

        if (const auto bar = file_.Find("actionBar")) {
            window_.action_bar = &ReadControl(*bar, root, ActionBar, 0);
            root.properties.Add(EPropChamp::AvecActionBar, {CAny::Booleen(true)});
        }
        if (const auto menu = file_.Find("menuBar")) window_.menu_bar = &ReadMenu(*menu, EGenreMenu::Barre);
        for (const Json& menu : file_.Items("popupMenus")) {
            window_.popup_menus.push_back(&ReadMenu(menu, EGenreMenu::Contextuel));
        }
    }

private:
    const Control& ReadMenu(const Json& json, EGenreMenu kind) {
        Control& menu = ReadControl(json, window_.root(), Menu, 0);
        menu.subtype = static_cast<int>(kind);
        return menu;
    }

    void ReadChildren(const Json& json, Control& parent, int depth) {
        if (depth > kMaxDepth) json.Fail(u"controls are nested too deeply");
        const auto implied = ImpliedKind(parent.kind);
        for (const auto* key : {"controls", "options"}) {
            for (const Json& child : json.Items(key)) {
                const EGenreChamp kind = implied && !child.Find("kind") ? *implied : ReadKind(child["kind"]);
                parent.children.push_back(&ReadControl(child, parent, kind, depth + 1));
            }
        }
    }

    Control& ReadControl(const Json& json, const Control& parent, EGenreChamp kind, int depth) {
        Control& control = window_.Add(parent, kind, parent.name);
        if (control.IsNameable()) Name(json["name"], control);
        if (kind == Menu) {
            control.subtype = static_cast<int>(EGenreMenu::Option);
            control.properties[EPropChamp::Separateur] = {CAny::Booleen(false)};
        } else if (bEstColonne(kind)) {
            control.subtype = static_cast<int>(json.Find("holds") ? ReadKind(json["holds"]) : Saisie);
        }
        ReadDescription(json, control, kControlKeys);
        ReadLook(json, control);
        if (const auto calendar = json.Find("calendar")) {
            Control& popup = window_.Add(control, Calendrier, u"Calendrier1");
            control.calendar = &popup;
            ReadDescription(*calendar, popup, kControlKeys);
            ReadLook(*calendar, popup);
        }
        ReadChildren(json, control, depth);
        return control;
    }

    void Name(const Json& name, Control& control) {
        control.name = name.Text();
        if (control.name.empty() || bContient(control.name, u".")) name.Fail(u"expected a name, without a point");
        if (!names_.insert(sCleSansCasse(control.QualifiedName())).second) name.Fail(u"this name is already taken");
    }

    void ReadDescription(const Json& json, Control& control, std::span<const CTStringView> other_keys) {
        control.properties[EPropChamp::Nom] = {CAny::Chaine(control.name)};
        control.properties[EPropChamp::Type] = {
            CAny::Entier(bEstColonne(control.kind) ? control.subtype : static_cast<int>(control.kind))};
        const auto own = [&](CTStringView key) {
            return std::ranges::count(kCommonKeys, key) || std::ranges::count(other_keys, key);
        };
        json.AllowOnly([&](CTStringView key) { return own(key) || FindProperty(key); }, u"unknown property",
                       u"unknown properties");
        for (const auto& [key, value] : json.Members()) {
            if (own(key)) continue;
            const PropertyName& name = Known(key, value);
            const bool is_picture = control.kind == Image && name.property == EPropChamp::ValeurInitiale;
            control.properties[name.property] = ReadProperty(value, is_picture ? Format::Image : name.format);
            if (is_picture || name.format == Format::Image) control.image.emplace();
        }
        for (const Json& key : json.Items("unreadable")) control.properties.Remove(Known(key.Text(), key).property);
        if (const auto drawing = json.Find("drawing")) control.image = ReadDrawing(*drawing);
        if (control.image) control.properties.Add(EPropChamp::ModeImage, {CAny::Entier(control.image->nMode)});
        control.geometry = ReadGeometry(json);
        ReadActions(json, control);
    }

    static const PropertyName& Known(CTStringView key, const Json& place) {
        const PropertyName* name = FindProperty(key);
        if (!name) place.Fail(u"unknown property");
        return *name;
    }

    // A list gives one value per language of the project.
    Property ReadProperty(const Json& json, Format format) const {
        if (!json.IsList() || format == Format::Margins) return {values_.Read(json, format)};
        const std::vector<int> languages = project_.Langues();
        const std::vector<Json> items = json.Items();
        if (items.size() != languages.size()) json.Fail(u"expected one value for each language of the project");
        Property property{values_.Read(items.front(), format)};
        for (size_t i = 0; i < items.size(); ++i) property.translations[languages[i]] = values_.Read(items[i], format);
        return property;
    }

    void ReadLook(const Json& json, Control& control) {
        if (const auto animation = json.Find("animation")) control.animation = ReadAnimation(*animation);
        if (const auto style = json.Find("style")) control.style = WithOwnImages(StyleOf(*style), control);
    }

    // The parts of a control's style show its own image, and its own background image, in place of the style's.
    static std::shared_ptr<const Style> WithOwnImages(std::shared_ptr<const Style> style, const Control& control) {
        const bool has_image = control.properties.Contains(EPropChamp::Image);
        const bool has_background = control.properties.Contains(EPropChamp::ImageFond);
        if (!has_image && !has_background) return style;
        auto own = std::make_shared<Style>(*style);
        if (has_image) own->parts.image = control.image;
        if (has_background) own->parts.imageFond = control.image;
        return own;
    }

    // A named style is read once, and shared.
    std::shared_ptr<const Style> StyleOf(const Json& json) {
        if (!json.IsText()) return std::make_shared<Style>(ReadStyle(json, values_));
        std::shared_ptr<const Style>& style = styles_[json.Text()];
        if (!style) style = std::make_shared<Style>(ReadStyle(file_["styles"][sVersUtf8(json.Text())], values_));
        return style;
    }

    const Json& file_;
    const Project& project_;
    Window& window_;
    ValueReader values_;
    std::set<CTString> names_;
    std::map<CTString, std::shared_ptr<const Style>> styles_;
};

}  // namespace

void ReadWindow(const Json& file, const Project& project, Window& window) {
    WindowReader(file, project, window).Read();
}

}  // namespace devhost

#include "devhost/windows/open_window.h"

#include <stb/stb_image_write.h>

#include "devhost/project/project.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost {

using namespace vxjava;

namespace {

template <class Map>
const typename Map::mapped_type* Lookup(const Map& map, const typename Map::key_type& key) {
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : &entry->second;
}

std::optional<TIdChamp> IdOf(const Control* control) {
    return control ? std::optional(control->id) : std::nullopt;
}

std::vector<TIdChamp> IdsOf(const std::vector<const Control*>& controls) {
    std::vector<TIdChamp> ids;
    ids.reserve(controls.size());
    for (const Control* control : controls) ids.push_back(control->id);
    return ids;
}

class OpenStyle final : public IStyleHote {
public:
    explicit OpenStyle(const Style& style) : style_(style) {}

    std::optional<CAny> LitProprieteStyle(stCodeStyle code) const override {
        const CAny* value = Lookup(style_.values, {code.ePartie, code.ePropriete});
        return value ? std::optional(*value) : std::nullopt;
    }
    bool bImagesSysteme() const override { return !style_.system_images.empty(); }
    bool bEstImageSysteme(CTStringView file, EPropChamp) const override { return style_.system_images.contains(file); }
    bool bEstImageStyleSysteme(stCodeStyle code) const override {
        return style_.system_images.contains(sLitTexte(code));
    }

private:
    const Style& style_;
};

class OpenWindow final : public IFenetreHote {
public:
    OpenWindow(const Window& window, const Project& project) : window_(window), project_(project) {}

    stGenreChamp GetGenre(TIdChamp id) const override { return {At(id).kind, At(id).subtype}; }
    std::vector<TIdChamp> tabFils(TIdChamp id) const override {
        return At(id).kind == EGenreChamp::Menu ? std::vector<TIdChamp>() : IdsOf(At(id).children);
    }
    TIdChamp nGetConteneur(TIdChamp id) const override { return IdOf(At(id).parent).value_or(kIdFenetre); }
    std::optional<TIdChamp> nChercheChamp(CTStringView path) const override { return IdOf(window_.Find(path)); }
    std::optional<TIdChamp> nGetActionBar() const override { return IdOf(window_.action_bar); }
    std::optional<TIdChamp> nGetChampCalendrier(TIdChamp id) const override { return IdOf(At(id).calendar); }
    std::optional<TIdChamp> nGetMenuPrincipal() const override { return IdOf(window_.menu_bar); }
    std::vector<TIdChamp> tabMenusContextuels() const override { return IdsOf(window_.popup_menus); }
    std::vector<TIdChamp> tabOptionsMenu(TIdChamp id) const override { return IdsOf(At(id).children); }
    std::vector<CTString> tabNomsGroupes() const override { return window_.groups; }
    std::vector<CTString> tabFichiers() const override {
        return {window_.image_files.begin(), window_.image_files.end()};
    }
    std::vector<const IRequeteHote*> tabRequetes() const override {
        std::vector<const IRequeteHote*> queries;
        queries.reserve(window_.queries.size());
        for (const Query& query : window_.queries) queries.push_back(&query);
        return queries;
    }
    // Nothing is drawn here: the picture is a grey sheet of the window's size.
    bool bEnregistreImage(CTStringView path) const override {
        constexpr int kLargestSide = 8192;
        constexpr unsigned char kGrey = 0xF0;
        const stRectangle& frame = window_.root().geometry.exterieur;
        const int width = std::clamp(frame.nLargeur(), 1, kLargestSide);
        const int height = std::clamp(frame.nHauteur(), 1, kLargestSide);
        const std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height, kGrey);
        // Written as every file of the project is, through its root, with no link on the way.
        std::string bytes;
        const auto append = [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        };
        return stbi_write_bmp_to_func(append, &bytes, width, height, 1, pixels.data()) != 0 &&
               bEcritFichier(project_.Place(path), bytes);
    }

    std::optional<CAny> LitPropriete(TIdChamp id, EPropChamp number) const override {
        const Property* property = At(id).properties.Find(number);
        return property ? std::optional(property->value) : std::nullopt;
    }
    std::optional<CAny> LitProprieteMultilangue(TIdChamp id, EPropChamp number, int language) const override {
        const Property* property = At(id).properties.Find(number);
        if (!property) return std::nullopt;
        const CAny* translation = Lookup(property->translations, language);
        return translation ? *translation : property->value;
    }
    stGeometrieChamp GetGeometrie(TIdChamp id) const override { return At(id).geometry; }

    std::unique_ptr<IStyleHote> pGetStyle(TIdChamp id) const override {
        return At(id).style ? std::make_unique<OpenStyle>(*At(id).style) : nullptr;
    }
    const stStyleChamp* pGetStyleChamp(TIdChamp id) const override {
        return At(id).style ? &At(id).style->parts : nullptr;
    }
    std::optional<stStyleMenu> GetStyleOptionMenu(TIdChamp id) const override {
        return At(id).style ? std::optional(At(id).style->menu) : std::nullopt;
    }
    std::optional<stImage> GetDescriptionImage(TIdChamp id, EPropChamp) const override { return At(id).image; }
    std::optional<stAnimation> GetAnimationChamp(TIdChamp id) const override { return At(id).animation; }

private:
    const Control& At(TIdChamp id) const { return window_.controls().at(id); }

    const Window& window_;
    const Project& project_;
};

}  // namespace

std::unique_ptr<IFenetreHote> Open(const Window& window, const Project& project) {
    return std::make_unique<OpenWindow>(window, project);
}

}  // namespace devhost

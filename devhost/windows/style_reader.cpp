#include "devhost/windows/style_reader.h"

#include <algorithm>
#include <array>

namespace devhost {

using namespace vxjava;

namespace {

struct PartName {
    std::string_view key;
    std::optional<EPartieStyle> number = {};
};

constexpr PartName kParts[] = {
    {"label", EPartieStyle::Libelle},
    {"frame", EPartieStyle::CadreExterieur},
    {"general", EPartieStyle::General},
    {"innerFrame", EPartieStyle::CadreInterne},
    {"column", EPartieStyle::Colonne},
    {"selection", EPartieStyle::Selection},
    {"hover", EPartieStyle::Survol},
    {"columnTitle", EPartieStyle::TitreColonne},
    {"evenRow", EPartieStyle::LignePaire},
    {"oddRow", EPartieStyle::LigneImpaire},
    {"todayButton", EPartieStyle::BoutonAujourdhui},
    {"cell", EPartieStyle::Cellule},
    {"selectedCell", EPartieStyle::CelluleSelection},
    {"hoverCell", EPartieStyle::CelluleSurvol},
    {"inactivePane", EPartieStyle::VoletInactif},
    {"activePane", EPartieStyle::VoletActif},
    {"hoverFrame", EPartieStyle::CadreSurvol},
    {"pressedFrame", EPartieStyle::CadreEnfonce},
    {"day", EPartieStyle::Jour},
    {"saturday", EPartieStyle::Samedi},
    {"sunday", EPartieStyle::Dimanche},
    {"outOfRange", EPartieStyle::JourHorsBorne},
    {"otherMonth", EPartieStyle::JourHorsMois},
    {"today", EPartieStyle::Aujourdhui},
    {"holiday", EPartieStyle::JourFerie},
    {"weekdayLabel", EPartieStyle::LibelleJourSemaine},
    {"monthLabel", EPartieStyle::LibelleMois},
    {"selectionBand", EPartieStyle::BandeauSelection},
    {"break", EPartieStyle::Rupture},
    {"tabImages", EPartieStyle::ImagesOnglet},
    {"text"},
    {"hint"},
    {"subOption"},
    {"button"},
    {"check"},
    {"scrollTrack"},
    {"scrollThumb"},
};

struct KeyName {
    std::string_view key;
    std::optional<EPropStyle> number = {};
    Format format = Format::Plain;
};

constexpr KeyName kKeys[] = {
    {"font", EPropStyle::PoliceNom},
    {"fontSize", EPropStyle::PoliceTaille},
    {"bold", EPropStyle::PoliceGras},
    {"underline", EPropStyle::PoliceSoulignee},
    {"italic", EPropStyle::PoliceItalique},
    {"strikeOut", EPropStyle::PoliceBarree},
    {"effect", EPropStyle::PoliceEffet},
    {"color", EPropStyle::Couleur, Format::Colour},
    {"type", EPropStyle::TypeCadre},
    {"cornerHeight", EPropStyle::HauteurCoin},
    {"cornerWidth", EPropStyle::LargeurCoin},
    {"image", EPropStyle::ImageCadre, Format::Image},
    {"nineImage", EPropStyle::Decoupe9Images, Format::NineImage},
    {"states", EPropStyle::NombreEtats},
    {"gradient", EPropStyle::Degrade, Format::Gradient},
    {"opacity", EPropStyle::Opacite},
    {"light", EPropStyle::CouleurClaire, Format::Colour},
    {"dark", EPropStyle::CouleurSombre, Format::Colour},
    {"background", EPropStyle::CouleurFond, Format::Colour},
    {"position", EPropStyle::Position},
    {"horizontalAlignment", EPropStyle::CadrageHorizontal},
    {"verticalAlignment", EPropStyle::CadrageVertical},
    {"imageAlignment", EPropStyle::CadrageImage},
    {"separatorColor", EPropStyle::CouleurSeparateur, Format::Colour},
    {"imagePosition", EPropStyle::PositionImage},
    {"hasImage", EPropStyle::AvecImage},
    {"focusRing", EPropStyle::LisereFocus},
    {"top", EPropStyle::ImageOngletsHaut, Format::Image},
    {"bottom", EPropStyle::ImageOngletsBas, Format::Image},
    {"left", EPropStyle::ImageOngletsGauche, Format::Image},
    {"right", EPropStyle::ImageOngletsDroite, Format::Image},
    {"topBar", EPropStyle::ImageBarreHaut, Format::Image},
    {"bottomBar", EPropStyle::ImageBarreBas, Format::Image},
    {"hasStates", EPropStyle::ImageOngletsAEtats},
    {"fontAttributes"},
    {"colors"},
    {"height"},
    {"visible"},
    {"multiline"},
    {"fill"},
    {"rowHeight"},
    {"scrollBarWidth"},
    {"topSeparator"},
    {"bottomSeparator"},
    {"verticalSeparator"},
    {"verticalSeparatorColor"},
    {"emptyRows"},
    {"rootHandle"},
    {"titleIcons"},
    {"systemImages"},
};

template <class Rows>
void AllowOnly(const Json& object, const Rows& rows) {
    std::array<std::string_view, std::extent_v<Rows>> keys;
    std::ranges::transform(rows, keys.begin(), [](const auto& row) { return row.key; });
    object.AllowOnly(keys);
}

TCouleur Colour(const Json& part, std::string_view key) {
    const auto colour = part.Find(key);
    return colour ? ReadColour(*colour) : kCouleurNonRenseignee;
}

void ReadColours(const Json& part, std::span<TCouleur> colours) {
    const std::vector<Json> items = part.Items("colors");
    for (size_t i = 0; i < std::min(items.size(), colours.size()); ++i) colours[i] = ReadColour(items[i]);
}

class StyleReader {
public:
    StyleReader(const Json& style, const ValueReader& values) : style_(style), values_(values) {}

    Style Read() const {
        AllowOnly(style_, kParts);
        Style style{.parts = Parts(), .menu = {Text("text"), Text("hover")}};
        for (const auto& [name, number] : kParts) {
            const auto part = style_.Find(name);
            if (!part) continue;
            AllowOnly(*part, kKeys);
            if (!number) continue;
            ReadNumbered(*part, *number, style);
            style.parts.tabCellulesCalendrier[*number] = *Frame(name);
        }
        for (const Json& image : Part("general").Items("systemImages"))
            style.system_images.insert(values_.ReadImage(image));
        return style;
    }

private:
    // An absent part reads as an empty one.
    Json Part(std::string_view name) const {
        static const Json empty = Json::Parse("{}", u"");
        return style_.Find(name).value_or(empty);
    }

    CTString Image(const Json& part, std::string_view key) const {
        const auto image = part.Find(key);
        return image ? values_.ReadImage(*image) : u"";
    }

    void ReadNumbered(const Json& part, EPartieStyle number, Style& style) const {
        for (const KeyName& key : kKeys) {
            const auto value = key.number ? part.Find(key.key) : std::nullopt;
            if (value) style.values[{number, *key.number}] = values_.Read(*value, key.format);
        }
        style.values[{number, EPropStyle::AvecDegrade}] = CAny::Booleen(part.Find("gradient").has_value());
    }

    std::optional<stStyleTexte> Text(std::string_view name) const {
        const Json part = Part(name);
        if (!part.Find("color") && !part.Find("font")) return std::nullopt;
        stStyleTexte text{Colour(part, "color"), Colour(part, "background"), {}, part.Integer("position")};
        if (part.Find("font")) {
            text.police = {part.Text("font"),
                           part.Integer("fontSize"),
                           part.Boolean("bold") ? stPolice::kGrasse : stPolice::kNormale,
                           part.Boolean("italic"),
                           part.Boolean("underline"),
                           part.Boolean("strikeOut")};
        }
        return text;
    }

    // A frame's caption is described with it, unless another part is named.
    std::optional<stCadre> Frame(std::string_view name, std::string_view caption_name = {}) const {
        if (caption_name.empty()) caption_name = name;
        if (!style_.Find(name) && !style_.Find(caption_name)) return std::nullopt;
        const Json part = Part(name);
        const Json caption = Part(caption_name);
        stCadre frame{.nType = part.Integer("type"),
                      .nCouleurClaire = Colour(part, "light"),
                      .nCouleurSombre = Colour(part, "dark"),
                      .nCouleurFond = Colour(part, "background"),
                      .nLargeurCoin = part.Integer("cornerWidth"),
                      .nHauteurCoin = part.Integer("cornerHeight"),
                      .sImage = Image(part, "image"),
                      .nNombreEtats = part.Integer("states", 1),
                      .texte = Text(caption_name),
                      .nCadrageHorizontal = caption.Integer("horizontalAlignment"),
                      .nCadrageVertical = caption.Integer("verticalAlignment"),
                      .nAttributsPolice = static_cast<unsigned>(caption.Integer("fontAttributes"))};
        frame.bAvecLibelle = frame.texte && frame.texte->nPosition != -1;
        if (const auto cut = part.Find("nineImage")) frame.decoupe = Lit9Images(values_.Read(*cut, Format::NineImage));
        if (const auto opacity = part.Find("opacity")) frame.nOpacite = opacity->Integer();
        return frame;
    }

    stStyleCoche Check() const {
        stStyleCoche check{.nType = Part("check").Integer("type"),
                           .nCouleur = Colour(Part("check"), "color"),
                           .bandeau = Frame("selectionBand"),
                           .option = Text("text"),
                           .sousOption = Text("subOption")};
        ReadColours(Part("check"), check.tabCouleursCase);
        return check;
    }

    stStyleLignes Rows() const {
        const Json general = Part("general");
        const auto row = [&](std::string_view name) {
            return stCouleursLigne{Colour(Part(name), "background"), Colour(Part(name), "color")};
        };
        return {.paire = row("evenRow"),
                .impaire = row("oddRow"),
                .survol = row("hover"),
                .selection = row("selection"),
                .cellule = Frame("cell"),
                .celluleSurvol = Frame("hoverCell"),
                .celluleSelection = Frame("selectedCell"),
                .bSeparateurHaut = general.Boolean("topSeparator"),
                .bSeparateurBas = general.Boolean("bottomSeparator"),
                .bSeparateurVertical = general.Boolean("verticalSeparator"),
                .nCouleurSeparateurHorizontal = Colour(general, "separatorColor"),
                .nCouleurSeparateurVertical = Colour(general, "verticalSeparatorColor"),
                .bDessineLignesVides = general.Boolean("emptyRows")};
    }

    stStyleChamp Parts() const {
        const Json general = Part("general");
        const auto main_frame = Frame("frame", "label");
        stStyleChamp parts{
            .cadre = main_frame,
            .cadreInterne = Frame("innerFrame"),
            .cadreOnglet = Frame("frame"),
            .cadreBouton = Frame("button"),
            .nCouleurBouton = Colour(Part("button"), "color"),
            .nCouleurRemplissage = Colour(general, "fill"),
            .saisie = Text("text").value_or(stStyleTexte()),
            .indication = Text("hint"),
            .selection = Text("selection"),
            .liste = stStyleListe{general.Integer("rowHeight"), general.Integer("scrollBarWidth"), Text("text")},
            .bouton = {main_frame && main_frame->bAvecLibelle,
                       {Text("label"), Frame("frame")},
                       {Text("hoverFrame"), Frame("hoverFrame")},
                       {Text("pressedFrame"), Frame("pressedFrame")}},
            .coche = Check(),
            .lignes = Rows(),
            .sPictosTitre = Image(general, "titleIcons"),
            .bPoigneeSurRacine = general.Boolean("rootHandle")};
        ReadColours(general, parts.tabCouleursJauge);
        if (const auto thumb = Frame("scrollThumb")) {
            const stCadre track = Frame("scrollTrack").value_or(stCadre());
            parts.ascenseur = {track, *thumb, thumb->sImage, track.sImage};
        }
        if (const auto title = style_.Find("columnTitle")) {
            parts.titreColonnes = {*Frame("columnTitle"), title->Integer("height"), title->Boolean("visible", true),
                                   title->Boolean("multiline")};
        }
        return parts;
    }

    const Json& style_;
    const ValueReader& values_;
};

}  // namespace

Style ReadStyle(const Json& style, const ValueReader& values) {
    return StyleReader(style, values).Read();
}

}  // namespace devhost

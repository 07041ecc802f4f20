#include "devhost/windows/value_reader.h"

#include "devhost/project/project.h"
#include "support/streams/bounded_reader.h"

namespace devhost {

using namespace vxjava;

namespace {

CAny Block(const std::vector<int>& words) {
    std::string bytes;
    for (const int word : words) bytes += sVersOctets(static_cast<uint32_t>(word), sizeof(uint32_t));
    return CAny::Binaire(bytes);
}

CAny ReadPlain(const Json& value) {
    if (value.IsBoolean()) return CAny::Booleen(value.Boolean());
    if (!value.IsInteger()) return CAny::Chaine(value.Text());
    const int64_t number = value.Integer64();
    return CAny::Entier(number, std::in_range<int32_t>(number) ? ZKI4 : ZKI8);
}

CAny ReadNineImage(const Json& cut) {
    constexpr size_t kParts = 9;
    cut.AllowOnly({"parts", "margins", "tileTopBottom", "tileCentre", "tileLeftRight"});
    const auto parts = cut.Find("parts");
    std::vector<int> words = parts ? ReadIntegers(*parts, kParts) : std::vector(kParts, 1);
    for (const int margin : ReadIntegers(cut["margins"], 4)) words.push_back(margin);
    for (const auto* flag : {"tileTopBottom", "tileCentre", "tileLeftRight"}) words.push_back(cut.Boolean(flag));
    return Block(words);
}

CAny ReadGradient(const Json& gradient) {
    gradient.AllowOnly({"colors", "angle", "stops"});
    std::vector<int> colours;
    for (const Json& colour : gradient["colors"].Items()) colours.push_back(static_cast<int>(ReadColour(colour)));
    const int count = static_cast<int>(colours.size());
    if (count < 2 || count > 4) gradient["colors"].Fail(u"expected two to four colours");
    std::vector<int> stops = count > 2 ? ReadIntegers(gradient["stops"], count - 2) : std::vector<int>();
    std::vector<int> between(colours.begin() + 1, colours.end() - 1);
    stops.resize(2);
    between.resize(2);
    return Block({colours.front(), colours.back(), between[0], between[1], gradient.Integer("angle"), count, stops[0],
                  stops[1], 0});
}

}  // namespace

TCouleur ReadColour(const Json& colour) {
    constexpr TCouleur kNone = 0xFFFFFFFF;
    if (colour.IsInteger()) return static_cast<TCouleur>(colour.Integer64());
    const CTString text = colour.Text();
    if (text == u"none") return kNone;
    if (text.size() != 7 || text[0] != u'#' || text.find_first_not_of(u"0123456789ABCDEFabcdef", 1) != kIntrouvable) {
        colour.Fail(u"expected a colour, such as \"#1A2B3C\" or \"none\"");
    }
    return static_cast<TCouleur>(*LitEntier(text.substr(5, 2) + text.substr(3, 2) + text.substr(1, 2), 16));
}

std::vector<int> ReadIntegers(const Json& list, size_t count) {
    std::vector<int> numbers;
    for (const Json& item : list.Items()) numbers.push_back(item.Integer());
    if (numbers.size() != count) list.Fail(Formate(u"expected {0} integers", count));
    return numbers;
}

CAny ValueReader::Read(const Json& value, Format format) const {
    if (value.IsNull()) return {};
    switch (format) {
        case Format::Colour: return CAny::Entier(static_cast<int32_t>(ReadColour(value)));
        case Format::Image: return CAny::Chaine(ReadImage(value));
        case Format::NineImage: return ReadNineImage(value);
        case Format::Margins: return Block(ReadIntegers(value, 4));
        case Format::Gradient: return ReadGradient(value);
        case Format::Plain: break;
    }
    return ReadPlain(value);
}

CTString ValueReader::ReadImage(const Json& path) const {
    return path.Text().empty() ? u"" : *image_files_.insert(project_.Resolve(path.Text())).first;
}

}  // namespace devhost

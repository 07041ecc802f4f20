#include "devhost/common/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "support/files/file_operations.h"

namespace devhost {

using namespace vxjava;
using Value = nlohmann::ordered_json;

struct Json::Document {
    CTString name;
    Value root;
};

namespace {

// Readers of a document recurse over it.
constexpr int kMaxDepth = 100;

// How deeply lists and objects nest in the text. Where the text is JSON, this is how deeply the parser finds them.
int Nesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// The path from one value down to another, such as "/controls/2"; worked out only when there is a problem to report.
std::optional<std::string> PathTo(const Value& from, const Value& target) {
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(item.value(), target)) return '/' + item.key() + *rest;
    }
    return std::nullopt;
}

// "line:column: problem", from the library's "[code] parse error at line L, column C: problem".
CTString DescribeSyntaxError(std::string_view text, const Value::parse_error& error) {
    const CTString before = sDepuisUtf8(text.substr(0, error.byte - 1));
    const size_t line_start = before.rfind(u'\n') + 1;
    const std::string_view what = error.what();
    return Formate(u"{0}:{1}: {2}", std::ranges::count(before, u'\n') + 1, before.size() - line_start + 1,
                   sDepuisUtf8(what.substr(what.find(": ") + 2)));
}

}  // namespace

Json Json::Load(CTStringView path) {
    std::string text;
    if (CXError error; !bChargeFichierBinaire(path, text, EGenreFichier::Code, error)) throw Failure(path, error);
    return Parse(text, path);
}

Json Json::Parse(std::string_view text, CTStringView name) {
    const auto limit_depth = [&](int depth, Value::parse_event_t, Value&) {
        if (depth > kMaxDepth) throw Failure(Formate(u"{0}: nested more than {1} deep", name, kMaxDepth));
        return true;
    };
    try {
        // Watching the depth of every value makes parsing a quarter slower, so a text that is not nested that deeply
        // is parsed without it.
        const auto document = std::make_shared<Document>(
            CTString(name), Nesting(text) <= kMaxDepth ? Value::parse(text) : Value::parse(text, limit_depth));
        return {document, document->root};
    } catch (const Value::parse_error& error) {
        throw Failure::Placed(Formate(u"{0}:{1}", name, DescribeSyntaxError(text, error)));
    } catch (const Value::exception& error) {
        throw Failure(Formate(u"{0}: {1}", name, sDepuisUtf8(error.what())));
    }
}

bool Json::IsText() const {
    return value_->is_string();
}

bool Json::IsInteger() const {
    return value_->is_number_integer();
}

bool Json::IsNumber() const {
    return value_->is_number();
}

bool Json::IsBoolean() const {
    return value_->is_boolean();
}

bool Json::IsList() const {
    return value_->is_array();
}

bool Json::IsObject() const {
    return value_->is_object();
}

bool Json::IsNull() const {
    return value_->is_null();
}

CTString Json::Text() const {
    Expect(IsText(), u"a text");
    return sDepuisUtf8(value_->get_ref<const std::string&>());
}

int Json::Integer() const {
    const int64_t number = Integer64();
    Expect(std::in_range<int>(number), u"an integer of 32 bits");
    return static_cast<int>(number);
}

int64_t Json::Integer64() const {
    Expect(IsInteger(), u"an integer");
    Expect(!value_->is_number_unsigned() || std::in_range<int64_t>(value_->get<uint64_t>()), u"an integer of 64 bits");
    return value_->get<int64_t>();
}

double Json::Number() const {
    Expect(IsNumber(), u"a number");
    return value_->get<double>();
}

bool Json::Boolean() const {
    Expect(IsBoolean(), u"true or false");
    return value_->get<bool>();
}

std::vector<Json> Json::Items() const {
    Expect(IsList(), u"a list");
    std::vector<Json> items;
    for (const Value& item : *value_) items.push_back({document_, item});
    return items;
}

std::vector<std::pair<CTString, Json>> Json::Members() const {
    Expect(IsObject(), u"an object");
    std::vector<std::pair<CTString, Json>> members;
    members.reserve(value_->size());
    for (const auto& [key, member] : value_->get_ref<const Value::object_t&>()) {
        members.emplace_back(sDepuisUtf8(key), Json(document_, member));
    }
    return members;
}

Json Json::operator[](std::string_view key) const {
    if (const auto member = Find(key)) return *member;
    Fail(Formate(u"\"{0}\" is missing", sDepuisUtf8(key)));
}

std::optional<Json> Json::Find(std::string_view key) const {
    Expect(IsObject(), u"an object");
    const auto member = value_->find(key);
    if (member == value_->end()) return std::nullopt;
    return Json(document_, *member);
}

CTString Json::Text(std::string_view key, CTStringView fallback) const {
    const auto member = Find(key);
    return member ? member->Text() : CTString(fallback);
}

int Json::Integer(std::string_view key, int fallback) const {
    const auto member = Find(key);
    return member ? member->Integer() : fallback;
}

bool Json::Boolean(std::string_view key, bool fallback) const {
    const auto member = Find(key);
    return member ? member->Boolean() : fallback;
}

std::vector<Json> Json::Items(std::string_view key) const {
    const auto member = Find(key);
    return member ? member->Items() : std::vector<Json>();
}

std::vector<CTString> Json::Texts(std::string_view key) const {
    std::vector<CTString> texts;
    for (const Json& item : Items(key)) texts.push_back(item.Text());
    return texts;
}

void Json::AllowOnly(std::span<const std::string_view> keys) const {
    Expect(IsObject(), u"an object");
    for (const auto& [key, member] : value_->get_ref<const Value::object_t&>()) {
        if (std::ranges::find(keys, key) == keys.end()) Json(document_, member).Fail(u"unknown key");
    }
}

void Json::Fail(CTStringView problem) const {
    const CTString place = sDepuisUtf8(PathTo(document_->root, *value_).value_or(""));
    throw Failure(
        Formate(CTStringView(place.empty() ? u"{0}: {2}" : u"{0}: {1}: {2}"), document_->name, place, problem));
}

void Json::Expect(bool holds, CTStringView what) const {
    if (!holds) Fail(Formate(u"expected {0}", what));
}

}  // namespace devhost

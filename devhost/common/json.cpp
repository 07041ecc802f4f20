#include "devhost/common/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "support/files/file_operations.h"
#include "support/text/shown_value.h"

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
// Enough to find a misspelling among them; the others are counted.
constexpr size_t kUnknownKeysNamed = 10;

// "line:column" of a byte of the text, the column in units of UTF-16 as the code editor counts them.
CTString LineColumn(std::string_view text, size_t byte) {
    const std::string_view before = text.substr(0, std::min(byte, text.size()));
    const size_t line_start = before.rfind('\n') + 1;
    return Formate(u"{0}:{1}", std::ranges::count(before, '\n') + 1, sDepuisUtf8(before.substr(line_start)).size() + 1);
}

// "line:column: problem", from the library's "[code] parse error at line L, column C: problem".
CTString DescribeSyntaxError(std::string_view text, const nlohmann::detail::exception& error, size_t byte) {
    const std::string_view what = error.what();
    // The library quotes what it last read, as it stands in the file.
    return Formate(u"{0}: {1}", LineColumn(text, byte - 1),
                   CValeurAffichee::Texte(sDepuisUtf8(what.substr(what.find(": ") + 2))).sTexte());
}

// The path from one value down to another, such as "/controls/2", each key cut as messages show values; worked out
// only when there is a problem to report.
std::optional<std::string> PathTo(const Value& from, const Value& target) {
    if (&from == &target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& item : from.items()) {
        if (const auto rest = PathTo(item.value(), target)) {
            return '/' +
                   (from.is_object() ? sVersUtf8(CValeurAffichee::Texte(sDepuisUtf8(item.key())).sTexte())
                                     : item.key()) +
                   *rest;
        }
    }
    return std::nullopt;
}

// An iterator over the text that tells how far the library has read it, so that a key or a text can be placed once it
// has been read.
class TrackedInput {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackedInput(const char* at, const char** furthest) : at_(at), furthest_(furthest) {}
    const char& operator*() const { return *at_; }
    TrackedInput& operator++() {
        *furthest_ = ++at_;
        return *this;
    }
    TrackedInput operator++(int) {
        TrackedInput before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TrackedInput& other) const { return at_ == other.at_; }

private:
    const char* at_;
    const char** furthest_;
};

// Builds the document as the library reads it: each member is added at the end of its object, and each key is looked
// for among those of its object by hashing, so that reading is linear in the text. The library's own reader looks for
// each new key among all of those before it.
class Builder {
public:
    Builder(std::string_view text, CTStringView name, const JsonLimits& limits, Value& root)
        : text_(text), name_(name), limits_(limits), root_(root), read_to_(text.data()) {}

    const char** read_to() { return &read_to_; }

    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(Value::number_integer_t value) { return Add(value); }
    bool number_unsigned(Value::number_unsigned_t value) { return Add(value); }
    bool number_float(Value::number_float_t value, const std::string&) { return Add(value); }
    bool string(std::string& value) {
        CheckLength(value);
        return Add(std::move(value));
    }
    bool binary(Value::binary_t& value) { return Add(Value::binary(std::move(value))); }

    bool start_object(size_t) { return Open(Value::object()); }
    bool start_array(size_t) { return Open(Value::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& key) {
        CheckLength(key);
        if (!open_.back().keys.insert(key).second) {
            throw Failure::Placed(Formate(u"{0}:{1}: the key \"{2}\" is given twice", name_,
                                          LineColumn(text_, TextStart()),
                                          CValeurAffichee::Texte(sDepuisUtf8(key)).sTexte()));
        }
        key_ = std::move(key);
        return true;
    }

    bool parse_error(size_t byte, const std::string&, const nlohmann::detail::exception& error) {
        throw Failure::Placed(Formate(u"{0}:{1}", name_, DescribeSyntaxError(text_, error, byte)));
    }

private:
    struct Frame {
        Value* value;
        std::unordered_set<std::string> keys;  // of an object
    };

    // The opening quote of the key or text just read: the library has read up to its closing one.
    size_t TextStart() const {
        size_t quote = read_to_ - text_.data() - 1;
        while (quote > 0) {
            --quote;
            size_t backslashes = 0;
            while (quote > backslashes && text_[quote - backslashes - 1] == '\\') ++backslashes;
            if (text_[quote] == '"' && backslashes % 2 == 0) break;
        }
        return quote;
    }

    void CheckLength(const std::string& text) const {
        if (text.size() <= limits_.text_bytes) return;
        throw Failure::Placed(Formate(u"{0}:{1}: longer than {2} bytes, the limit for a text of this file", name_,
                                      LineColumn(text_, TextStart()), limits_.text_bytes));
    }

    Value* Add(Value value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Value& container = *open_.back().value;
        if (container.is_array()) {
            auto& items = container.get_ref<Value::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        auto& members = container.get_ref<Value::object_t&>();
        members.Container::emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    bool Open(Value value) {
        if (open_.size() == kMaxDepth) throw Failure(Formate(u"{0}: nested more than {1} deep", name_, kMaxDepth));
        Value* added = Add(std::move(value));
        open_.push_back({added, {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    std::string_view text_;
    CTStringView name_;
    const JsonLimits& limits_;
    Value& root_;
    const char* read_to_;
    std::vector<Frame> open_;
    std::string key_;
};

[[noreturn]] void TooLarge(CTStringView path, const JsonLimits& limits) {
    throw Failure(Formate(u"{0}: Larger than {1} MiB, the limit for a file of its kind",
                          CValeurAffichee::Texte(path).sTexte(), limits.file_bytes / kMiB));
}

}  // namespace

Json Json::Load(const stLieu& file, const JsonLimits& limits) {
    const CTStringView path = file.sChemin;
    // The size that the system gives refuses a large file before anything is read; what is read is weighed again.
    if (const auto size = nTailleFichier(file); size && *size > limits.file_bytes) TooLarge(path, limits);
    std::string text;
    if (CXError error; !bChargeFichierBinaire(file, text, EGenreFichier::Code, error)) throw Failure(path, error);
    if (text.size() > limits.file_bytes) TooLarge(path, limits);
    return Parse(text, path, limits);
}

Json Json::Parse(std::string_view text, CTStringView path, const JsonLimits& limits) {
    // Every problem of the file names it, as every path is shown.
    const CTString name = CValeurAffichee::Texte(path).sTexte();
    const auto document = std::make_shared<Document>(name, Value());
    Builder builder(text, name, limits, document->root);
    try {
        Value::sax_parse(TrackedInput(text.data(), builder.read_to()),
                         TrackedInput(text.data() + text.size(), builder.read_to()), &builder);
    } catch (const Value::exception& error) {
        throw Failure(Formate(u"{0}: {1}", name, sDepuisUtf8(error.what())));
    }
    return {document, document->root};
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
    AllowOnly([&](CTStringView key) { return std::ranges::find(keys, sVersUtf8(key)) != keys.end(); }, u"unknown key",
              u"unknown keys");
}

void Json::AllowOnly(const std::function<bool(CTStringView key)>& known, CTStringView problem,
                     CTStringView problems) const {
    Expect(IsObject(), u"an object");
    std::vector<std::pair<CTString, const Value*>> named;
    size_t count = 0;
    for (const auto& [key, member] : value_->get_ref<const Value::object_t&>()) {
        CTString text = sDepuisUtf8(key);
        if (known(text)) continue;
        if (count++ < kUnknownKeysNamed) named.emplace_back(std::move(text), &member);
    }
    if (count == 0) return;
    if (count == 1) Json(document_, *named.front().second).Fail(problem);
    const CTString place = Place();
    CTString list;
    for (const auto& [key, member] : named) {
        AjouteFormate(list, CTStringView(list.empty() ? u"{0}/{1}" : u", {0}/{1}"), place,
                      CValeurAffichee::Texte(key).sTexte());
    }
    if (count > named.size()) AjouteFormate(list, u" and {0} more", count - named.size());
    throw Failure(Formate(u"{0}: {1}: {2}", document_->name, problems, list));
}

void Json::Fail(CTStringView problem) const {
    const CTString place = Place();
    throw Failure(
        Formate(CTStringView(place.empty() ? u"{0}: {2}" : u"{0}: {1}: {2}"), document_->name, place, problem));
}

CTString Json::Place() const {
    return sDepuisUtf8(PathTo(document_->root, *value_).value_or(""));
}
void Json::Expect(bool holds, CTStringView what) const {
    if (!holds) Fail(Formate(u"expected {0}", what));
}

}  // namespace devhost

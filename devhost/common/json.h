// Checked reading of a JSON file. A value of the wrong kind throws a Failure that names the file and the place:
//
//     windows/Main.json: /controls/2/width: expected an integer
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <utility>

#include "devhost/common/failure.h"

namespace devhost {

// A place in a document, which it keeps alive. Cheap to copy.
class Json {
public:
    static Json Load(CTStringView path);
    static Json Parse(std::string_view text, CTStringView name);

    bool IsText() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsBoolean() const;
    bool IsList() const;
    bool IsObject() const;
    bool IsNull() const;

    CTString Text() const;
    int Integer() const;
    int64_t Integer64() const;
    double Number() const;
    bool Boolean() const;
    std::vector<Json> Items() const;
    // In the order of the file.
    std::vector<std::pair<CTString, Json>> Members() const;

    // Members of an object: a required one, an optional one, and optional ones with a default.
    Json operator[](std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    CTString Text(std::string_view key, CTStringView fallback = {}) const;
    int Integer(std::string_view key, int fallback = 0) const;
    bool Boolean(std::string_view key, bool fallback = false) const;
    std::vector<Json> Items(std::string_view key) const;
    std::vector<CTString> Texts(std::string_view key) const;

    // Refuses any other member, so that a misspelt one is not silently ignored.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly({keys.begin(), keys.end()}); }

    [[noreturn]] void Fail(CTStringView problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document_(std::move(document)), value_(&value) {}
    void Expect(bool holds, CTStringView what) const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

}  // namespace devhost

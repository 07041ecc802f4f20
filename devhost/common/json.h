// Checked reading of a JSON file. A value of the wrong kind throws a Failure that names the file and the place:
//
//     windows/Main.json: /controls/2/width: expected an integer
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <utility>

#include "devhost/common/failure.h"
#include "support/files/project_root.h"

namespace devhost {

// How much a kind of description may hold: a file larger than its limit is refused before it is read, and a key or a
// text longer than its own at its place, so that a received project costs no more than its kind needs.
struct JsonLimits {
    std::uint64_t file_bytes;
    std::size_t text_bytes;  // in UTF-8, as in the file
};

inline constexpr std::uint64_t kKiB = 1024;
inline constexpr std::uint64_t kMiB = 1024 * kKiB;
// A text of a project, a service or the devices names a file, an element or a setting: the longest path a system takes.
inline constexpr JsonLimits kProjectLimits{4 * kMiB, 4 * kKiB};
inline constexpr JsonLimits kServiceLimits{kMiB, 4 * kKiB};
inline constexpr JsonLimits kDevicesLimits{kMiB, 4 * kKiB};
// Windows and queries hold texts that users write: captions, list contents, SQL.
inline constexpr JsonLimits kWindowLimits{16 * kMiB, kMiB};
inline constexpr JsonLimits kQueryLimits{4 * kMiB, kMiB};
// Data files of a project's own database are as large as code may be.
inline constexpr JsonLimits kDataLimits{256 * kMiB, 256 * kMiB};

// A place in a document, which it keeps alive. Cheap to copy.
//
// Reading costs time and memory in proportion to the text. A key given twice in an object is refused at its place.
class Json {
public:
    // A file of the project is named with the project's root (Project::Place), and read through it.
    static Json Load(const vxjava::stLieu& file, const JsonLimits& limits);
    static Json Parse(std::string_view text, CTStringView name, const JsonLimits& limits = kDataLimits);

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

    // Refuses any other member, so that a misspelt one is not silently ignored; names all of them, up to ten.
    void AllowOnly(std::span<const std::string_view> keys) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const { AllowOnly({keys.begin(), keys.end()}); }
    // The same where a key is known when `known` says so, which names what one unknown key is, and several.
    void AllowOnly(const std::function<bool(CTStringView key)>& known, CTStringView problem,
                   CTStringView problems) const;

    [[noreturn]] void Fail(CTStringView problem) const;

private:
    struct Document;

    Json(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value)
        : document_(std::move(document)), value_(&value) {}
    void Expect(bool holds, CTStringView what) const;
    CTString Place() const;

    std::shared_ptr<const Document> document_;
    const nlohmann::ordered_json* value_;
};

}  // namespace devhost

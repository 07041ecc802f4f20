/*
 * Turns the runtime options, the languages and a web service's description into structures of the
 * host interface. The first two work on project JSON that is already loaded, and a language's
 * number ties its formats to its entry in the list. The third loads its own JSON, then the files
 * that this names, asking the caller for the place of each.
 */
#include "devhost/project/runtime_description.h"

#include <algorithm>

#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/locale/languages.h"

namespace devhost {

using namespace vxjava;

namespace {

// An absent key gives nothing, which differs from a key present with an empty text.
std::optional<CTString> OptionalText(const Json& object, std::string_view key) {
    const auto text = object.Find(key);
    return text ? std::optional(text->Text()) : std::nullopt;
}

std::optional<stFormatNombre> ReadNumberFormat(const std::optional<Json>& format) {
    if (!format) return std::nullopt;
    format->AllowOnly({"thousands", "decimal", "symbol"});
    return stFormatNombre{format->Text("thousands"), format->Text("decimal"), format->Text("symbol")};
}

void ReadFormats(const Json& formats, stInfoLangue& language) {
    formats.AllowOnly({"date", "time", "fileSizeUnits", "number", "currency"});
    if (const auto date = formats.Find("date")) {
        date->AllowOnly({"mask", "days", "months"});
        language.Date = {date->Text("mask"), date->Text("days"), date->Text("months")};
    }
    language.sMasqueHeure = OptionalText(formats, "time");
    language.sUnitesTailleFichier = OptionalText(formats, "fileSizeUnits");
    language.Nombre = ReadNumberFormat(formats.Find("number"));
    language.Monetaire = ReadNumberFormat(formats.Find("currency"));
}

stServiceWeb::stFichier ReadServiceFile(const stLieu& place) {
    stServiceWeb::stFichier file{sFichierDe(place.sChemin)};
    CXError error;
    if (!bChargeFichierBinaire(place, file.Octets, EGenreFichier::Code, error)) throw Failure(place.sChemin, error);
    return file;
}

}  // namespace

stParametresExecution ReadRuntimeOptions(const Json& project) {
    const auto runtime = project.Find("runtime");
    if (!runtime) return {};
    runtime->AllowOnly({"identification", "manageDataFiles", "createDataFiles", "copyArrays"});
    // Kept in three states: an absent key passes nothing on, where false is an explicit answer.
    const auto copy_arrays = runtime->Find("copyArrays");
    return {runtime->Text("identification"), runtime->Boolean("manageDataFiles"), runtime->Boolean("createDataFiles"),
            copy_arrays ? std::optional(copy_arrays->Boolean()) : std::nullopt};
}

std::vector<stInfoLangue> ReadLanguages(const Json& project, std::span<const int> languages) {
    std::vector<stInfoLangue> result;
    // The entries are made before the formats are read, so a language that "formats" leaves out
    // keeps its number and character set alone.
    for (const int number : languages) result.push_back({number, static_cast<int>(nCharsetLangue(number))});
    if (const auto formats = project.Find("formats")) {
        for (const auto& [key, own] : formats->Members()) {
            // A key that is no integer becomes -1. With languages 5 and 3, key "3" fills the
            // second entry, while "7" and "abc" both fail.
            const auto language = std::ranges::find(result, LitEntier(key).value_or(-1), &stInfoLangue::nLangue);
            if (language == result.end()) own.Fail(u"not a language of the project");
            ReadFormats(own, *language);
        }
    }
    return result;
}

std::optional<stServiceWeb> ReadWebService(const stLieu& place,
                                           const std::function<std::optional<stLieu>(CTStringView file)>& place_of) {
    const Json description = Json::Load(place, kServiceLimits);
    description.AllowOnly({"description", "imports"});
    const CTString folder = sDossierDe(place.sChemin);
    const auto read = [&](const Json& name) {
        // Names in the description are relative to the folder that holds it, and place_of decides
        // on the joined path.
        const CTString file = sJointChemin(folder, name.Text());
        const auto file_place = place_of(file);
        return file_place ? std::optional(ReadServiceFile(*file_place)) : std::nullopt;
    };
    const Json main = description["description"];
    const auto imports = description.Items("imports");
    auto own = read(main);
    if (!own) return std::nullopt;
    stServiceWeb service{std::move(*own)};
    for (const Json& name : imports) {
        // A declined import is skipped and the others keep their order; one that has a place but
        // cannot be read still throws.
        if (auto annex = read(name)) service.tabAnnexes.push_back(std::move(*annex));
    }
    return service;
}

}  // namespace devhost

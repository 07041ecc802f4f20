/*
 * Turns the "android" section of the project's description into a binary settings record, and into
 * the names and the signature that a generation takes as parameters. RecordWriter appends the
 * fields to one buffer; they carry no names, so their order and number are the format. Most texts
 * meant for a tool pass through Obeying, which makes a bad one fail at its place in the
 * description. The signature takes a path of its own: Signing finds and checks the section,
 * UsesKeyStore asks whether the run accepts the key store, and ImposedSignature adds the
 * passwords, which never enter the record.
 */
#include "devhost/android/initial_settings.h"

#include <functional>

#include "devhost/ide/environment.h"
#include "support/locale/multilingual_text.h"
#include "support/streams/buffer.h"
#include "support/text/value_rules.h"

namespace devhost {

using namespace vxjava;

namespace {

// The numbers of the record.
constexpr uint32_t kRecordVersion = 28, kOldestReader = 18, kAndroidTarget = 5;
constexpr uint32_t kGenerateOnly = 3, kDebugKey = 2, kAutomaticLocation = 2;
// How many empty texts Identity writes in a row: another number would shift every field after
// them.
constexpr int kToolAndKeyTexts = 10;
constexpr uint32_t kAnyOrientation = 0;
// Bits of one number: a splash screen with a title and an image is written as 0x1 | 0x40 = 0x41.
enum SplashFlag : uint32_t { kTitle = 0x1, kVersion = 0x2, kMessage = 0x4, kLogo = 0x8, kImage = 0x40 };
enum ManifestState : uint32_t { kAdded = 0, kGenerated = 2 };

// A value that reaches a tool is refused at its place when it breaks the tool's rule, before any tool runs.
CTString Obeying(const Json& value, std::optional<CTString> (*broken)(CTStringView)) {
    CTString text = value.Text();
    // The rule answers the message to fail with, or nothing when the text obeys it.
    if (const auto rule = broken(text)) value.Fail(*rule);
    return text;
}

CTString TextObeying(const Json& section, std::string_view key, std::optional<CTString> (*broken)(CTStringView),
                     CTStringView fallback = {}) {
    // Only a value from the description is checked; the fallback is taken as it is.
    const auto value = section.Find(key);
    return value ? Obeying(*value, broken) : CTString(fallback);
}

std::vector<CTString> TextsObeying(const Json& section, std::string_view key,
                                   std::optional<CTString> (*broken)(CTStringView)) {
    std::vector<CTString> texts;
    for (const Json& item : section.Items(key)) texts.push_back(Obeying(item, broken));
    return texts;
}

// An empty package stands for the one that the export derives.
std::optional<CTString> BrokenPackageRule(CTStringView package) {
    return package.empty() ? std::nullopt : RegleNomPackage(package);
}

// The platform of the stand-in IDE's own SDK.
constexpr CTStringView kPlatform = u"Android 4.4.2";
constexpr int kPlatformLevel = 19;

// Writes one record. All the methods append to out_, which none of them clears, so the order of
// the calls is the order of the bytes, and each record needs a new writer.
class RecordWriter {
public:
    RecordWriter(const Project& project, Json section) : project_(project), section_(std::move(section)) {}

    std::string Write() {
        // The list also holds keys that no method of this class writes: TargetPlatform reads "sdk"
        // and "screen", and Signing reads "signing". A new key has to be added here, whoever reads
        // it.
        section_.AllowOnly({"package", "company", "name", "versionCode", "sdk", "platform", "level", "minLevel",
                            "screen", "signing", "icon", "splash", "permissions", "archives", "files", "manifest"});
        Object(kRecordVersion, kOldestReader, [&] {
            Identity();
            Application();
            Additions();
        });
        return out_.sOctets();
    }

private:
    void Identity() {
        out_.EcritU32(kAndroidTarget).EcritChaine(project_.sGetNom());
        out_.EcritChaine(TextObeying(section_, "company", RegleTexteSansControle));
        // The empty texts, here and in the loop below, hold the places of fields that the section
        // does not set.
        out_.EcritChaine({}).EcritChaine({}).EcritChaine(project_.sGetVersion()).EcritU32(true);
        for (int n = 0; n < kToolAndKeyTexts; ++n) out_.EcritChaine({});
        Texts(section_.Texts("archives"));
        out_.EcritU32(static_cast<uint32_t>(EModeVersion::Texte)).EcritU64(0).EcritChaine({});
    }

    void Application() {
        const int level = section_.Integer("level", kPlatformLevel);
        out_.EcritChaine(TextObeying(section_, "package", BrokenPackageRule));
        out_.EcritChaine(TextObeying(section_, "platform", RegleTexteSansControle, kPlatform));
        out_.EcritU32(kGenerateOnly).EcritU32(kDebugKey).EcritU32(VersionCode());
        Texts(TextsObeying(section_, "permissions", RegleTexteSansControle));
        // The level goes in as decimal text, while the minimum level below goes in as a number.
        out_.EcritChaine(sDecimal(level));
        Texts({});  // no permission removed
        // Without "minLevel" the level itself is the minimum: a section that only says "level": 21
        // gets 21, not kPlatformLevel.
        out_.EcritU32(section_.Integer("minLevel", level));
        Images(section_.Find("icon"));
        out_.EcritU32(kAutomaticLocation);
    }

    uint32_t VersionCode() const {
        const auto code = section_.Find("versionCode");
        if (!code) return 1;
        // The rule sees the whole 64-bit number before the cast narrows it: 4294967297 would
        // otherwise arrive as 1.
        if (const auto rule = RegleCodeVersion(code->Integer64())) code->Fail(*rule);
        return static_cast<uint32_t>(code->Integer64());
    }

    void Additions() {
        out_.EcritBloc([&] { out_.EcritU32(1).EcritU32(true).EcritU32(0); });  // no Maps key
        out_.EcritChaine({}).EcritU32(0).EcritU32(0);                          // no advertising, no choice of features
        out_.EcritU32(0).EcritU32(false);  // native library by default, no start at boot
        Splash(section_.Find("splash"));
        Multilingual(NameObeying(section_.Find("name")), project_.sGetNom());
        out_.EcritU32(true);  // a project of widgets alone has no launcher
        Object(1, 1, [&] {
            const auto edits = section_.Find("manifest");
            // Tells whether a root element follows, since nothing else is written without
            // "manifest".
            out_.EcritU32(edits.has_value());
            if (edits) ManifestElement(*edits, u"manifest", kGenerated);
        });
    }

    // The application's name is a resource of each language, which holds no control character.
    static const std::optional<Json>& NameObeying(const std::optional<Json>& name) {
        // An object is checked in all its languages, even those that the project lacks. Obeying is
        // called for its check alone: Multilingual reads the texts again.
        if (name && name->IsObject()) {
            for (const auto& [language, text] : name->Members()) Obeying(text, RegleTexteSansControle);
        } else if (name) {
            Obeying(*name, RegleTexteSansControle);
        }
        // Refers to the caller's temporary, which lives until the end of the statement that calls
        // Multilingual; the result cannot be kept for a later one.
        return name;
    }

    void Splash(const std::optional<Json>& splash) {
        if (splash) splash->AllowOnly({"title", "version", "message", "logo", "image", "textColor", "background"});
        // Without a splash screen each part is missing, and the fields below are still written,
        // with their empty or default values, so the record keeps its shape.
        const auto part = [&](std::string_view key) { return splash ? splash->Find(key) : std::nullopt; };
        // The presence of the key sets the bit, whatever its value: an empty title still counts as
        // a title.
        const auto flag = [&](std::string_view key, SplashFlag value) { return part(key) ? value : SplashFlag{}; };
        Object(1, 1, [&] {
            out_.EcritU32(splash.has_value());
            out_.EcritU32(flag("title", kTitle) | flag("version", kVersion) | flag("message", kMessage) |
                          flag("logo", kLogo) | flag("image", kImage));
            for (const std::string_view text : {"title", "version", "message"}) Multilingual(part(text), {});
            Images(part("logo"));
            out_.EcritU32(Colour(part("textColor"), 0x000000)).EcritU32(Colour(part("background"), 0xFFFFFF));
            Images(part("image"));
        });
    }

    // "#RRGGBB", as the host's 0xBBGGRR.
    static uint32_t Colour(const std::optional<Json>& colour, uint32_t fallback) {
        // The fallback is already in the host's order and is not converted; black and white read
        // the same both ways.
        if (!colour) return fallback;
        const CTString text = colour->Text();
        // Seven characters are not proof enough: "#-12345" has as many, so a number read as
        // negative is refused too.
        const auto rgb = text.size() == 7 && text[0] == u'#' ? LitEntier(text.substr(1), 16) : std::nullopt;
        if (!rgb || *rgb < 0) colour->Fail(u"expected a colour such as \"#336699\"");
        // Swaps red and blue around green: "#336699" gives 0x990000 | 0x6600 | 0x33 = 0x996633.
        return (*rgb & 0xFF) << 16 | (*rgb & 0xFF00) | *rgb >> 16;
    }

    // One value for every key, or an object that gives each number its own.
    static CTString TextFor(const std::optional<Json>& texts, int key, CTStringView fallback) {
        if (!texts) return CTString(fallback);
        // The object's keys are the numbers as text. With {"240": "big.png"}, the density 240 gets
        // the file and 120 and 160 get the fallback.
        return texts->IsObject() ? texts->Text(std::to_string(key), fallback) : texts->Text();
    }

    void Multilingual(const std::optional<Json>& texts, CTStringView fallback) {
        // The main language is settled first, because its text is the fallback of the others: with
        // a main language 5 and {"5": "Colis"}, language 3 also gets "Colis". Only a missing main
        // text falls back to the caller's.
        const CTString main = TextFor(texts, project_.nGetLanguePrincipale(), fallback);
        CTStringPL result;
        for (const int language : project_.Langues()) {
            result.AffecteTexteLangue(language, TextFor(texts, language, main));
        }
        result.bEcrit(out_);
    }

    void Images(const std::optional<Json>& paths) {
        constexpr int kDensities[] = {120, 160, 240};
        out_.EcritBloc([&] {
            out_.EcritU32(1).EcritU32(std::size(kDensities));
            // Each density gets its entry, with an empty path when no image is given, so the count
            // above holds in every case.
            for (const int density : kDensities) {
                out_.EcritBloc([&] {
                    out_.EcritU32(2)
                        .EcritU32(density)
                        .EcritChaine(TextFor(paths, density, {}))
                        .EcritU32(kAnyOrientation);
                });
            }
        });
    }

    // Writes an element and, by recursion, its children. Those under "in" are marked as generated,
    // like the root, and only lead to the changes below them; those under "add", and all the
    // attributes, are marked as added.
    void ManifestElement(const Json& element, CTStringView name, ManifestState state) {
        element.AllowOnly({"element", "name", "set", "add", "in"});
        Object(1, 1, [&] {
            out_.EcritTexteUtf8(name).EcritTexteUtf8(element.Text("name")).EcritU32(state);
            // One count covers both loops below, so a child must not be skipped in either.
            out_.EcritU32(element.Items("in").size() + element.Items("add").size());
            for (const Json& child : element.Items("in")) ManifestElement(child, child["element"].Text(), kGenerated);
            for (const Json& child : element.Items("add")) ManifestElement(child, child["element"].Text(), kAdded);

            const auto set = element.Find("set");
            // Without "set", an empty list of the same type, so that a count of 0 is still
            // written.
            const auto attributes = set ? set->Members() : decltype(set->Members())();
            out_.EcritU32(attributes.size());
            for (const auto& attribute : attributes) {
                Object(1, 1, [&] {
                    out_.EcritU32(0).EcritTexteUtf8(attribute.first).EcritTexteUtf8(attribute.second.Text());
                    out_.EcritU32(kAdded);
                });
            }
        });
    }

    void Texts(const std::vector<CTString>& texts) {
        // Nothing marks the end of the list, so its size goes first; an empty list is a 0 alone.
        out_.EcritU32(texts.size());
        for (const CTString& text : texts) out_.EcritChaine(text);
    }

    void Object(uint32_t version, uint32_t oldest_reader, const std::function<void()>& write_fields) {
        // The header stands before the block, not inside it, and nested objects carry version
        // numbers of their own.
        out_.EcritEntete(version, oldest_reader);
        out_.EcritBloc(write_fields);
    }

    const Project& project_;
    Json section_;
    CVXBuffer out_;
};

}  // namespace

std::string InitialAndroidSettings(const Project& project) {
    const auto section = project.description().Find("android");
    return section ? RecordWriter(project, *section).Write() : std::string();
}

stParametresGeneration ImposedNames(const Project& project) {
    stParametresGeneration names;
    const auto section = project.description().Find("android");
    if (!section) return names;
    // The same rules as in the record, so that both ways refuse the same values. A key that is
    // missing leaves the field as the structure initialises it.
    if (const auto package = section->Find("package")) names.sNomPackage = Obeying(*package, BrokenPackageRule);
    if (const auto company = section->Find("company")) names.sSociete = Obeying(*company, RegleTexteSansControle);
    return names;
}

namespace {

std::optional<Json> Signing(const Project& project) {
    const auto section = project.description().Find("android");
    const auto signing = section ? section->Find("signing") : std::nullopt;
    if (signing) signing->AllowOnly({"keyStore", "alias"});
    // Checked here because UsesKeyStore and ImposedSignature both start with this function: a bad
    // alias fails even in a run that then sets the key store aside.
    if (const auto alias = signing ? signing->Find("alias") : std::nullopt) Obeying(*alias, RegleTexteSansControle);
    return signing;
}

}  // namespace

// A key store that is not there signs nothing: the export says that it is missing.
bool UsesKeyStore(const Project& project, ReceivedValues& received) {
    const auto signing = Signing(project);
    // True only says that nothing is set aside, which is why ImposedSignature tests the section
    // itself first.
    if (!signing) return true;
    const CTString store = project.Resolve((*signing)["keyStore"].Text());
    return received.Uses(politique::kFichierClesProjet, u"android.signing.keyStore", store);
}

std::optional<stSignatureImposee> ImposedSignature(const Project& project, ReceivedValues& received) {
    const auto signing = Signing(project);
    // Comes before the passwords, so that a run that signs with the debug key does not need the
    // variables.
    if (!signing || !UsesKeyStore(project, received)) return std::nullopt;

    const CTString store_password = SecretVariable("VX_STORE_PASSWORD");
    if (store_password.empty()) signing->Fail(u"put the key store's password in the variable VX_STORE_PASSWORD");
    // May be empty, unlike the store's password, which then serves for the key as well.
    const CTString key_password = SecretVariable("VX_KEY_PASSWORD");
    return stSignatureImposee{.sFichierCles = project.Resolve((*signing)["keyStore"].Text()),
                              .sMotDePasseFichierCles = store_password,
                              .sNomCle = (*signing)["alias"].Text(),
                              .sMotDePasseCle = key_password.empty() ? store_password : key_password};
}

}  // namespace devhost

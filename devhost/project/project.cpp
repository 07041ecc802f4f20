/*
 * Loads a project folder into memory and answers the host's questions about it. The constructor
 * opens the root and the description, lists the element folders, interprets the description
 * against that list, and reads the web services last. Elements live in one vector, with an index
 * by name beside it, and the service tables are keyed by the elements' addresses. Files that a
 * service names are left unread in this first pass; AdmitWebServices reads them once the decisions
 * on received values are available, and AdmitAnalysis settles the analysis in the same way. Other
 * paths are resolved against the folder, then turned into places through the shared table of
 * decisions.
 */
#include "devhost/project/project.h"

#include "platform/system_error.h"

#include "devhost/common/parallel.h"
#include "devhost/project/received_values.h"
#include "devhost/project/runtime_description.h"
#include "support/files/folder_listing.h"
#include "support/files/path.h"
#include "support/locale/languages.h"
#include "support/text/shown_value.h"
#include "support/text/value_rules.h"

namespace devhost {

using namespace vxjava;

namespace {

constexpr CTStringView kDescriptionFile = u"project.json";
constexpr CTStringView kResultsFolder = u"Exe";
// Four numbers, with room for how people write them.
constexpr size_t kVersionBytes = 64;

// clang-format off
constexpr std::string_view kKeys[] = {
    "name",
    "version",
    "languages",
    "formats",
    "runtime",
    "firstWindow",
    "labelling",
    "localsEndWithBlock",
    "analysis",
    "data",
    "excluded",
    "components",
    "android",
    "automatisms",
};
// clang-format on

struct ElementFolder {
    CTStringView name;
    CTStringView mask;
    ETypeElement type;
    // Defaults to the ordinary type, so only the two kinds of windows need a second one.
    ETypeElement android_type = type;
};

// The order fixes the order of the elements, and which of two files with the same name is reported
// as the one that already has it.
constexpr ElementFolder kElementFolders[] = {
    {u"collections", u"*.zk", ETypeElement::Collection},
    {u"classes", u"*.zk", ETypeElement::Classe},
    {u"windows", u"*.json", ETypeElement::Fenetre, ETypeElement::FenetreAndroid},
    {u"internal-windows", u"*.json", ETypeElement::FenetreInterne, ETypeElement::FenetreInterneAndroid},
    {u"queries", u"*.json", ETypeElement::Requete},
    {u"reports", u"*", ETypeElement::Etat},
    {u"help", u"*", ETypeElement::PageAide},
    {u"services", u"*.json", ETypeElement::ServiceWeb},
};

std::vector<int> Integers(const std::vector<Json>& items) {
    std::vector<int> integers;
    integers.reserve(items.size());
    for (const Json& item : items) integers.push_back(item.Integer());
    return integers;
}

stDonneesProjet ReadData(const Json& data) {
    data.AllowOnly({"connections", "features", "fileTypes"});
    stDonneesProjet result{Integers(data.Items("connections")), Integers(data.Items("features"))};
    if (const auto types = data.Find("fileTypes")) result.tabTypesFichiers = Integers(types->Items());
    return result;
}

// The project's folder is opened before anything of it is read: one that cannot be opened stops everything.
Json OpenAndDescribe(vxjava::CRacineProjet& root, const CTString& folder) {
    // A non-zero result is a system error code. For a missing folder the description is loaded by
    // its plain path only to raise that reader's failure; the other codes reach the message below.
    if (const int code = root.nOuvre(folder)) {
        // What is missing is told as the description's reader tells it.
        if (code == ENOENT || code == ENOTDIR)
            Json::Load(vxjava::stLieu::HorsProjet(sJointChemin(folder, kDescriptionFile)), kProjectLimits);
        throw Failure(Concatene(CValeurAffichee::Texte(folder).sTexte(), u": the project's folder cannot be opened: ",
                                sTexteErreurSysteme(code)));
    }
    const CTString description = sJointChemin(folder, kDescriptionFile);
    return Json::Load(stLieu(root, description), kProjectLimits);
}

}  // namespace

Project::Project(CTStringView folder, EModeHote mode)
    : folder_(sCheminComplet(folder)), description_(OpenAndDescribe(root_, folder_)) {
    // Elements come first because the description names some of them, and an unknown name is an
    // error. After this call the vector no longer grows, which keeps valid the addresses used as
    // keys for the services.
    ListElements(mode);
    ReadDescription();
    for (const Element& element : elements_) {
        if (element.type == ETypeElement::ServiceWeb) ReadService(element, nullptr);
    }
}

// What a service names is read only once the policy lets the run use it: its bytes would ship. Before the received
// values are known, none of it is read.
void Project::ReadService(const Element& element, ReceivedValues* received) {
    // The reference stays valid while the callback below sets it, since the map is not changed in
    // between.
    bool& unread = services_unread_[&element];
    unread = false;
    auto service = ReadWebService(Place(element.file), [&](CTStringView file) -> std::optional<stLieu> {
        if (!received) {
            // Without the received values the file is refused and the service marked, so that
            // AdmitWebServices comes back to it. A service that names no file is complete after
            // the first pass.
            unread = true;
            return std::nullopt;
        }
        // The service's own file, written relative to the project, is the name under which a
        // refused file is reported.
        if (!MayUse(*received, politique::kFichiersElement, NameInProject(folder_, element.file), file))
            return std::nullopt;
        return Place(file);
    });
    if (service) {
        web_services_[&element] = std::move(*service);
    } else {
        // A second reading may fail where the first gave a result, so the earlier one must not
        // remain.
        web_services_.erase(&element);
    }
}

void Project::AdmitWebServices(ReceivedValues& received) {
    for (const Element& element : elements_) {
        // Reading with the received values clears the mark, so a second call does not read the
        // same service again.
        if (const auto found = services_unread_.find(&element); found != services_unread_.end() && found->second) {
            ReadService(element, &received);
        }
    }
}

void Project::ListElements(EModeHote mode) {
    // Listing a folder can look at some of its files, so the folders are listed at the same time, and taken in order.
    std::vector<std::vector<CTString>> listings(std::size(kElementFolders));
    // Each task writes only its own slot of a vector that is already sized, so no lock is needed.
    ForEachInParallel(listings.size(), [&](size_t i) {
        const CTString folder = Resolve(kElementFolders[i].name);
        listings[i] = ListeNomsFichiers(Place(folder), kElementFolders[i].mask);
    });
    for (size_t i = 0; i < listings.size(); ++i) {
        const ElementFolder& kind = kElementFolders[i];
        const CTString folder = Resolve(kind.name);
        for (const CTString& file_name : listings[i]) {
            const CTString name = sNomDe(file_name);
            const CTString file = sJointChemin(folder, file_name);
            // Names are unique across all the folders, not just within one: Main.json in both
            // windows and queries is refused, because lookups by name give a single element.
            if (const Element* other = Find(name)) {
                throw Failure(Formate(u"{0}: this name is already that of {1}", file, other->file));
            }
            // The size before the push is the position that the new element is about to take.
            index_[name] = elements_.size();
            elements_.push_back({name, mode == EModeHote::Android ? kind.android_type : kind.type, file});
        }
    }
}

void Project::ReadDescription() {
    description_.AllowOnly(kKeys);

    const Json name = description_["name"];
    // Both start equal, but FixeNomSortie later changes only the output name.
    name_ = output_name_ = name.Text();
    // The length is given because the set ends with a null character, which would otherwise end
    // the string and be left out.
    constexpr CTStringView kNotInAName(u"\\/:\r\n\0", 6);
    if (name_.empty() || name_.starts_with(u'.') || name_.find_first_of(kNotInAName) != kIntrouvable) {
        name.Fail(u"expected a name that a file can have");
    }
    if (const auto version = description_.Find("version")) {
        version_ = version->Text();
        // The limit counts UTF-8 bytes, not characters: an accented letter such as é takes two.
        if (nOctetsUtf8(version_) > kVersionBytes) {
            version->Fail(Formate(u"longer than {0} bytes, the limit for a version", kVersionBytes));
        }
        if (const auto broken = RegleTexteSansControle(version_)) version->Fail(*broken);
    }
    results_folder_ = Resolve(kResultsFolder);

    for (const Json& language : description_.Items("languages")) {
        if (!bLangueConnue(language.Integer())) language.Fail(u"expected the number of a language, such as 1 or 2");
        languages_.push_back(language.Integer());
    }
    // The list must not stay empty, since the main language is its first item.
    if (languages_.empty()) languages_.push_back(kLangueFrancais);

    // Needs the final list of languages, including the default added above.
    language_formats_ = ReadLanguages(description_, languages_);
    runtime_options_ = ReadRuntimeOptions(description_);

    // The element's own name is kept rather than the text written in the description.
    if (const auto window = description_.Find("firstWindow")) first_window_ = elements_[IndexOf(*window)].name;
    if (const auto analysis = description_.Find("analysis")) analysis_ = Resolve(analysis->Text());
    description_.Texts("components");  // a mistake shows now, not during an export
    if (const auto data = description_.Find("data")) data_ = ReadData(*data);
    for (const Json& element : description_.Items("excluded")) elements_[IndexOf(element)].excluded = true;
}

// Tries the analysis folder, the analysis itself, then its companion files with the same stem. For
// data/Shop.x these are data, data/Shop.x, then Shop with each extension, in both cases because
// some file systems tell them apart. The first one not inside the project decides for the whole
// analysis; if all are inside, the path is kept without asking further.
void Project::AdmitAnalysis(ReceivedValues& received) {
    if (analysis_.empty()) return;
    // Its folder, or one of its files there through a link.
    const CTString folder = sDossierDe(analysis_);
    const CTString stem = folder + sNomDe(analysis_);
    for (const CTString& path :
         {folder, CTString(analysis_), stem + u".XDD", stem + u".xdd", stem + u".VXD", stem + u".vxd"}) {
        if (received.Decide(politique::kAnalyse, path) == EDecision::DansLeProjet) continue;
        // The first place outside stands for the analysis.
        if (!received.Uses(politique::kAnalyse, u"analysis", path)) analysis_.clear();
        return;
    }
}

// Turns an element's name in the description into its position, and reports an unknown name at
// that spot in the file.
size_t Project::IndexOf(const Json& name) const {
    const Element* element = Find(name.Text());
    if (!element)
        name.Fail(Formate(u"the project has no element \"{0}\"", CValeurAffichee::Texte(name.Text()).sTexte()));
    // The pointer comes from the same vector, so the subtraction gives the index.
    return element - elements_.data();
}

const Element* Project::Find(CTStringView name) const {
    const auto entry = index_.find(name);
    return entry == index_.end() ? nullptr : &elements_[entry->second];
}

vxjava::stLieu Project::Place(CTStringView path) const {
    return places_.Lieu(path);
}

bool Project::MayUse(ReceivedValues& received, const stLignePolitique& row, CTStringView name,
                     CTStringView path) const {
    // The place is recorded only after the policy agreed, and later calls to Place for this path
    // look it up there. The table is mutable, which is why a const method can fill it.
    return received.Uses(row, name, path) && received.MakePlace(row, path, places_);
}

CTString Project::Resolve(CTStringView path) const {
    // With the folder /p, "Exe" gives /p/Exe, while a full path is not joined to the folder. Both
    // are put in full form, so they can be compared as text.
    return sCheminComplet(bEstCheminRelatif(path) ? sJointChemin(folder_, path) : CTString(path));
}

CTString Project::sGetFichier() const {
    return Resolve(kDescriptionFile);
}

std::optional<stServiceWeb> Project::LitServiceWeb(CTStringView name) const {
    // An unknown name looks up a null pointer, which is not a key of the map, and so gives
    // nullopt.
    const auto service = web_services_.find(Find(name));
    return service == web_services_.end() ? std::nullopt : std::optional(service->second);
}

bool Project::bElementDansConfiguration(CTStringView name, ETypeElement type) const {
    return eGetTypeElement(name) == type;
}

std::vector<CTString> Project::ListeElements(ETypeElement type) const {
    std::vector<CTString> names;
    for (const Element& element : elements_) {
        if (element.type == type) names.push_back(element.name);
    }
    return names;
}

ETypeElement Project::eGetTypeElement(CTStringView name) const {
    const Element* element = Find(name);
    // Aucun stands for an unknown name, so the other queries need no separate test for it.
    return element ? element->type : ETypeElement::Aucun;
}

CTString Project::sGetFichierElement(CTStringView name) const {
    const Element* element = Find(name);
    return element ? element->file : u"";
}

bool Project::bEstExclu(CTStringView name) const {
    const Element* element = Find(name);
    return element && element->excluded;
}

}  // namespace devhost

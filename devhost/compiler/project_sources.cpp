#include "devhost/compiler/project_sources.h"

#include <algorithm>
#include <span>

#include "devhost/common/parallel.h"
#include "devhost/project/project.h"
#include "devhost/windows/window.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;

void ReadText(ElementSource& source) {
    const CTString file = sDepuisUtf8(source.file);
    if (CXError error; bCheminExiste(file) && !bChargeFichierTexte(file, source.text, error))
        throw Failure(file, error);
}

std::vector<ControlOutline> Outline(const Window& window) {
    // A control comes after its parent, so going backwards finishes the children first.
    const auto& controls = window.controls();
    std::vector<std::vector<ControlOutline>> children(controls.size());
    for (std::size_t id = controls.size() - 1; id > 0; --id) {
        const Control& control = controls[id];
        auto& siblings = children[control.parent->id];
        if (control.IsNameable()) {
            siblings.push_back({control.name, static_cast<int>(control.kind), std::move(children[id])});
        } else {
            std::ranges::move(children[id], std::back_inserter(siblings));
        }
    }
    for (const CTString& group : window.groups) children[0].push_back({group, static_cast<int>(EGenreChamp::Groupe)});
    return std::move(children[0]);
}

struct Reaction {
    std::string_view name;
    EReaction reaction;
};

constexpr Reaction kErrorReactions[] = {
    {"ignore", EReaction::Ignore},
    {"exit", EReaction::QuitteTraitement},
    {"exitWithMessage", EReaction::QuitteAvecMessage},
    {"return", EReaction::RenvoieValeur},
    {"procedure", EReaction::ExecuteProcedure},
    {"cancel", EReaction::ProposeAnnulation},
    {"message", EReaction::AfficheMessage},
    {"retry", EReaction::ProposeNouvelEssai},
    {"returnAndPropagate", EReaction::RenvoieEtPropage},
};
constexpr Reaction kExceptionReactions[] = {{"procedure", EReaction::ExecuteProcedure}};

std::uint32_t ReadReaction(const Json& settings, std::string_view key, std::span<const Reaction> reactions) {
    const std::optional<Json> value = settings.Find(key);
    if (!value) return 0;
    const std::string name = sVersUtf8(value->Text());
    std::vector<CTString> names;
    for (const Reaction& row : reactions) {
        if (row.name == name) return static_cast<std::uint32_t>(row.reaction);
        names.push_back(sDepuisUtf8(row.name));
    }
    value->Fail(u"expected one of " + sJoint(names, u", "));
}

UstAutomatismes ReadAutomatisms(const Json& settings) {
    settings.AllowOnly(
        {"onError", "propagate", "value", "procedure", "onException", "exceptionProcedure", "automaticExecution"});
    return {.nExecution = settings.Boolean("automaticExecution") ? kExecutionAutomatique : 0,
            .nSiErreur = ReadReaction(settings, "onError", kErrorReactions) |
                         (settings.Boolean("propagate") ? kPropageErreur : 0),
            .sValeurSiErreur = settings.Text("value"),
            .sProcedureSiErreur = settings.Text("procedure"),
            .nSiException = ReadReaction(settings, "onException", kExceptionReactions),
            .sProcedureSiException = settings.Text("exceptionProcedure")};
}

// By element name, then by routine name.
void ReadAutomatisms(const Project& project, std::vector<ElementSource>& sources) {
    const std::optional<Json> automatisms = project.description().Find("automatisms");
    if (!automatisms) return;
    for (const auto& [element, routines] : automatisms->Members()) {
        const auto source = std::ranges::find_if(sources, [&](const ElementSource& source) {
            return bEgalSansCasse(source.name, element) && source.type != ETypeElement::Requete;
        });
        if (source == sources.end()) routines.Fail(u"no element with code has this name");
        for (const auto& [routine, settings] : routines.Members()) {
            source->automatisms.emplace_back(routine, ReadAutomatisms(settings));
        }
    }
}

}  // namespace

std::vector<ElementSource> ReadSources(const Project& project, const WindowFinder& find_window) {
    std::vector<ElementSource> sources;
    std::vector<ElementSource*> with_code;
    const auto add_code = [&](ETypeElement type, CTStringView name, CTStringView file) -> ElementSource& {
        with_code.push_back(&sources.emplace_back(type, CTString(name), sVersUtf8(file)));
        return *with_code.back();
    };
    sources.reserve(project.elements().size() + 1);
    add_code(ETypeElement::Projet, project.sGetNom(), project.Resolve(u"project.zk"));
    for (const auto& [name, type, file, excluded] : project.elements()) {
        if (type == ETypeElement::Collection || type == ETypeElement::Classe) {
            add_code(type, name, file);
        } else if (type == ETypeElement::Requete) {
            sources.push_back({type, name, sVersUtf8(file)});
        } else if (const Window* window = find_window(name)) {
            const CTString code_file = file.substr(0, file.size() - sExtensionDe(file).size()) + u".zk";
            add_code(type, name, code_file).controls = Outline(*window);
        }
    }
    ForEachInParallel(with_code.size(), [&](size_t i) { ReadText(*with_code[i]); });
    ReadAutomatisms(project, sources);
    return sources;
}

}  // namespace devhost::zelkan

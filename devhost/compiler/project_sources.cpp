#include "devhost/compiler/project_sources.h"

#include <algorithm>

#include "devhost/common/parallel.h"
#include "devhost/compiler/automatisms.h"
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

}  // namespace

std::vector<ElementSource> ReadSources(const Project& project, const WindowFinder& find_window) {
    std::vector<ElementSource> sources;
    std::vector<std::pair<ElementSource*, const Window*>> with_code;  // a window's code with its window
    const auto add_code = [&](ETypeElement type, CTStringView name, CTStringView file, const Window* window = nullptr) {
        with_code.emplace_back(&sources.emplace_back(type, CTString(name), sVersUtf8(file)), window);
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
            add_code(type, name, code_file, window);
        }
    }
    // A window's controls are outlined by the thread that reads its code.
    ForEachInParallel(with_code.size(), [&](size_t i) {
        const auto [source, window] = with_code[i];
        if (window) source->controls = Outline(*window);
        ReadText(*source);
    });
    ReadAutomatisms(project, sources);
    return sources;
}

}  // namespace devhost::zelkan

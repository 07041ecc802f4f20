/*
 * Reads the project's windows once, when the store is built, and answers later lookups from the
 * map they leave. The constructor works in three passes: the first makes the entries, the second
 * fills them in parallel, and the third drops the images that the policy refuses. Opening a window
 * and looking up an action both start from Find, so an unknown name gives null or no value instead
 * of a failure.
 */
#include "devhost/windows/window_store.h"

#include "devhost/common/parallel.h"
#include "devhost/project/project.h"
#include "devhost/project/received_values.h"
#include "devhost/windows/open_window.h"
#include "devhost/windows/vocabulary.h"
#include "devhost/windows/window_reader.h"
#include "support/text/conversions.h"

namespace devhost {

using namespace vxjava;

WindowStore::WindowStore(const Project& project, ReceivedValues& received) : project_(project) {
    using enum ETypeElement;
    std::vector<std::pair<Window*, const Element*>> read;
    for (const Element& element : project.elements()) {
        const bool is_internal = element.type == FenetreInterne || element.type == FenetreInterneAndroid;
        if (!is_internal && element.type != Fenetre && element.type != FenetreAndroid) continue;
        // All entries are made before any thread starts, so the map does not change under the
        // readers. The pointers kept in read need entries that stay in place as the map grows.
        Window& window = windows_.try_emplace(element.name, element.name, is_internal).first->second;
        read.emplace_back(&window, &element);
    }
    // No two elements have the same name, so each window is read by one thread.
    ForEachInParallel(read.size(), [&](size_t i) {
        ReadWindow(Json::Load(project.Place(read[i].second->file), kWindowLimits), project, *read[i].first);
    });
    // A window received from elsewhere could name any file of this user's as an image, which the export would pack.
    for (const auto& [window, element] : read) {
        const CTString origin = NameInProject(project.folder(), element->file);
        std::erase_if(window->image_files, [&](const CTString& image) {
            return !project.MayUse(received, politique::kFichiersElement, origin, image);
        });
    }
}

const Window* WindowStore::Find(CTStringView name) const {
    const auto entry = windows_.find(name);
    return entry == windows_.end() ? nullptr : &entry->second;
}

std::unique_ptr<IFenetreHote> WindowStore::pOuvreElement(CTStringView name, CTStringView) {
    const Window* window = Find(name);
    return window ? Open(*window, project_) : nullptr;
}

CTString WindowStore::sGetNomGenre(EGenreChamp kind) const {
    return CTString(DisplayName(kind));
}

std::optional<stActionPredefinie> WindowStore::GetAction(CTStringView owner, std::uint32_t event) const {
    // For "Main.Panel.Ok" the window is Main and the control Panel.Ok, since only the first point
    // splits. With no point the whole text names the window, and its root control answers.
    const size_t point = owner.find(u'.');
    const Window* window = Find(owner.substr(0, point));
    if (!window) return std::nullopt;
    const Control* control = point == kIntrouvable ? &window->root() : window->Find(owner.substr(point + 1));
    if (!control || !control->actions.contains(event)) return std::nullopt;
    return control->actions.at(event);
}

}  // namespace devhost

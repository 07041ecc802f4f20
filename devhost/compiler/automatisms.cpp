/*
 * Reads the "automatisms" object of a project's description and appends what it holds to the
 * matching element sources. The walk goes from element to routine to settings, and the two tables
 * turn the reaction names of the settings into EReaction values. An element must exist here,
 * whereas a routine's name is stored as written and is compared with the code later, by CodeHost's
 * constructor.
 */
#include "devhost/compiler/automatisms.h"

#include <algorithm>
#include <span>

#include "devhost/project/project.h"

namespace devhost::zelkan {
namespace {

using namespace vxjava;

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

// A missing key gives 0, so no reaction is set. Names are compared exactly, case included, and are
// gathered on the way, so that a value that matches none fails with the whole table listed in its
// order.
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
    // The propagate flag is added to the reaction in the same integer: "return" with "propagate"
    // gives RenvoieValeur | kPropageErreur, and "propagate" alone gives just the flag.
    return {.nExecution = settings.Boolean("automaticExecution") ? kExecutionAutomatique : 0,
            .nSiErreur = ReadReaction(settings, "onError", kErrorReactions) |
                         (settings.Boolean("propagate") ? kPropageErreur : 0),
            .sValeurSiErreur = settings.Text("value"),
            .sProcedureSiErreur = settings.Text("procedure"),
            .nSiException = ReadReaction(settings, "onException", kExceptionReactions),
            .sProcedureSiException = settings.Text("exceptionProcedure")};
}

}  // namespace

void ReadAutomatisms(const Project& project, std::vector<ElementSource>& sources) {
    const std::optional<Json> automatisms = project.description().Find("automatisms");
    if (!automatisms) return;
    for (const auto& [element, routines] : automatisms->Members()) {
        // The first source with this name, ignoring case, wins. Queries are passed over, so an
        // element with code is still found when a query shares its name.
        const auto source = std::ranges::find_if(sources, [&](const ElementSource& source) {
            return bEgalSansCasse(source.name, element) && source.type != ETypeElement::Requete;
        });
        // Fail does not return, so the loop below can rely on a valid iterator.
        if (source == sources.end()) routines.Fail(u"no element with code has this name");
        for (const auto& [routine, settings] : routines.Members()) {
            source->automatisms.emplace_back(routine, ReadAutomatisms(settings));
        }
    }
}

}  // namespace devhost::zelkan

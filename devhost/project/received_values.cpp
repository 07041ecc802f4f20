/*
 * Decides, for one run, which of the values named by a project may be used, and remembers the
 * restricted ones. Uses asks the policy and records each restricted value with its answer; Warning
 * lists those that were refused, and ConfirmAll confirms them for the user. The recorded list is
 * what keeps the answers consistent during the run.
 */
#include "devhost/project/received_values.h"

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "devhost/common/failure.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/files/places.h"
#include "support/text/format.h"
#include "support/trust/confirmations.h"

namespace devhost {

using namespace vxjava;

// Works on the text of the paths and does not look at the disk: /p/services/a.json in the folder
// /p gives services/a.json, with forward slashes on every platform.
CTString NameInProject(CTStringView folder, CTStringView file) {
    return sDepuisUtf8(std::filesystem::path(sVersUtf8(file)).lexically_relative(sVersUtf8(folder)).generic_string());
}

bool ReceivedValues::Uses(const stLignePolitique& row, CTStringView name, CTStringView path, CTStringView instead) {
    // Asked again in the same run, a value keeps its first answer, whatever its path leads to by then: what the
    // warning says is set aside is what the run leaves out.
    const auto named = std::ranges::find_if(
        values_, [&](const RestrictedValue& value) { return value.row == &row && value.named == path; });
    if (named != values_.end()) return named->confirmed;
    const EDecision decision = policy_.eDecide(row, path);
    // Values that need no confirmation are not recorded, so they are not listed in the warning.
    if (decision == EDecision::ParDefaut || decision == EDecision::DansLeProjet) return true;
    const CTString meaning = policy_.sSens(row, path);
    // Two paths may mean the same thing to the policy. The second takes the first one's answer and
    // adds no line to the warning. The row is compared too, since confirming a value for one use
    // does not cover another.
    const auto known = std::ranges::find_if(
        values_, [&](const RestrictedValue& value) { return value.row == &row && value.value == meaning; });
    if (known != values_.end()) return known->confirmed;
    values_.push_back({&row, CValeurAffichee::Texte(name), meaning, CValeurAffichee::Texte(meaning),
                       CTString(instead.empty() ? row.sAuLieu : instead), decision == EDecision::Confirmee,
                       CTString(path)});
    return values_.back().confirmed;
}

bool ReceivedValues::Confirm(const stLignePolitique& row, CTStringView path, CErreurFacultative error) {
    // Nothing is written if the value is already usable. The recorded values are not changed, so
    // one that Uses has refused stays refused for the rest of the run.
    return bUtilisable(policy_.eDecide(row, path)) || policy_.bConfirme(row, path, error);
}

void ReceivedValues::ConfirmAll() {
    for (RestrictedValue& value : values_) {
        // Confirms the meaning that the policy gave, not the path as the project wrote it. The
        // first failure stops the loop, and the values before it stay confirmed.
        if (CXError error; !value.confirmed && !policy_.bConfirme(*value.row, value.value, error)) {
            throw Failure(sFichierConfirmations(policy_.sRepertoireProfil()), error);
        }
        value.confirmed = true;
    }
}

CTString ReceivedValues::Warning(CTStringView project_folder) const {
    const auto set_aside = [](const RestrictedValue& value) { return !value.confirmed; };
    // Empty text tells the caller that there is nothing to warn about.
    if (std::ranges::none_of(values_, set_aside)) return {};

    // A received project names its values, and may name its files, as it likes: each is shown escaped.
    const CTString shown_folder = CValeurAffichee::Texte(project_folder).sTexte();
    // The values are refused for one of two reasons, which the text keeps apart: the user has not
    // confirmed them, or the confirmations could not be read.
    CTString warning =
        !policy_.bIllisible()
            ? Formate(
                  u"warning: {0}: this run sets aside what the project names that could run a program or reach "
                  u"outside its folder, since the project comes from another machine and this user has not "
                  u"confirmed it:",
                  shown_folder)
            : Formate(
                  u"warning: {0}: this run sets aside what the project names that could run a program or reach "
                  u"outside its folder, since this user's confirmations cannot be read ({1}):",
                  shown_folder, policy_.RaisonIllisible().sFormate());
    std::vector<stValeurListee> listed;
    for (const RestrictedValue& value : values_ | std::views::filter(set_aside)) {
        listed.push_back({value.name.sTexte(), value.shown, value.instead});
    }
    warning += sListeValeurs(listed, EFormeListe::Hote);
    AjouteFormate(warning, u"\nTo use them, confirm them for this user: vxhost confirm {0}", shown_folder);
    return warning;
}

}  // namespace devhost

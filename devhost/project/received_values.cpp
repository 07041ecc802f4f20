#include "devhost/project/received_values.h"

#include <algorithm>
#include <filesystem>
#include <ranges>

#include "devhost/common/failure.h"
#include "support/errors/error.h"
#include "support/files/file_operations.h"
#include "support/files/path.h"
#include "support/files/places.h"
#include "support/text/format.h"
#include "support/trust/confirmations.h"

namespace devhost {

using namespace vxjava;

namespace {

// The kind of the stand-in's own values among the digests that the user confirmed.
constexpr CTStringView kKind = u"project";

// One confirmation serves wherever the project stores the value.
CTStringView DigestName(Restricted kind) {
    switch (kind) {
        case Restricted::Sdk: return u"android.sdk";
        case Restricted::KeyStore: return u"android.signing.keyStore";
        case Restricted::File: return u"android.files";
        case Restricted::Analysis: return u"analysis";
    }
    return {};
}

CValeursRestreintes Digest(Restricted kind, CTStringView path) {
    CValeursRestreintes values(kKind);
    values.Ajoute(DigestName(kind), path);
    // The first version took the same key and real path: what it confirmed still holds.
    values.AjouteVersion1(DigestName(kind), path, false);
    return values;
}

}  // namespace

CTString RealPath(CTStringView path) {
    return bCheminExiste(path) ? sCheminReel(path) : CTString();
}

CTString NameInProject(CTStringView folder, CTStringView file) {
    return sDepuisUtf8(std::filesystem::path(sVersUtf8(file)).lexically_relative(sVersUtf8(folder)).generic_string());
}

bool LiesOutside(CTStringView folder, CTStringView path) {
    return bCheminExiste(path) && !bEstDansLeDossier(folder, path);
}

bool ReceivedValues::Admits(Restricted kind, CTStringView name, CTStringView path, CTStringView instead) {
    const CTString real = RealPath(path);
    const auto known = std::ranges::find_if(
        values_, [&](const RestrictedValue& value) { return value.kind == kind && value.value == real; });
    if (known != values_.end()) return known->confirmed;

    CXError error;
    const EConfiance trust = eLitConfiance(user_folder_, Digest(kind, real), error);
    if (trust == EConfiance::Illisible && unreadable_.empty()) unreadable_ = error.sFormate();
    values_.push_back({kind, CTString(name), real, CTString(instead), trust == EConfiance::Confirme});
    return values_.back().confirmed;
}

bool ReceivedValues::Confirm(Restricted kind, CTStringView path, CErreurFacultative error) {
    const CTString real = RealPath(path);
    return !real.empty() && bConfirme(user_folder_, Digest(kind, real).sEmpreinte(), error);
}

void ReceivedValues::ConfirmAll() {
    for (RestrictedValue& value : values_) {
        if (CXError error; !bConfirme(user_folder_, Digest(value.kind, value.value).sEmpreinte(), error)) {
            throw Failure(sFichierConfirmations(user_folder_), error);
        }
        value.confirmed = true;
    }
}

CTString ReceivedValues::Warning(CTStringView project_folder) const {
    const auto set_aside = [](const RestrictedValue& value) { return !value.confirmed; };
    if (std::ranges::none_of(values_, set_aside)) return {};

    // A received project names its values, and may name its files, as it likes: each is shown escaped.
    const CTString shown_folder = sEchappeControles(project_folder);
    CTString warning =
        unreadable_.empty()
            ? Formate(
                  u"warning: {0}: this run sets aside what the project names that could run a program or reach "
                  u"outside its folder, since the project comes from another machine and this user has not "
                  u"confirmed it:",
                  shown_folder)
            : Formate(
                  u"warning: {0}: this run sets aside what the project names that could run a program or reach "
                  u"outside its folder, since this user's confirmations cannot be read ({1}):",
                  shown_folder, unreadable_);
    for (const RestrictedValue& value : values_ | std::views::filter(set_aside)) {
        AjouteFormate(warning, u"\n  {0}: {1} ({2})", sEchappeControles(value.name), sEchappeControles(value.value),
                      value.instead);
    }
    AjouteFormate(warning, u"\nTo use them, confirm them for this user: vxhost confirm {0}", shown_folder);
    return warning;
}

}  // namespace devhost

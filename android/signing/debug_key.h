// The debug key store of the user's profile, which signs every package that no key of the user's signs. All the
// exports of one user sign with the same one, even those that start together on a profile that has none yet.
#pragma once

#include <cstdint>
#include <optional>

namespace vxjava {

class CExportAndroid;

// Makes the store when nothing stands in its place. Each export makes its own beside it and moves it in only where
// there is still none, in one step: the first one in stays, the others are thrown away, and every export then signs
// with the store in place. Anything that stands there already, a link included, is left as it is. The folders that
// exports killed meanwhile left beside the store go with the next export, those of live ones stay.
bool bAssureCleDeDebogage(CExportAndroid& exporteur);

// When the tool has found the key expired: a new store in place of the one that bore the given date. Another export
// that met the same key may have renewed it already; its store is kept.
bool bRenouvelleCleDeDebogage(CExportAndroid& exporteur, std::optional<std::int64_t> nDateExpiree);

}  // namespace vxjava

// Reads the tree of a query from JSON. Every mistake is found here, so that exporting the tree cannot fail.
#pragma once

#include "devhost/queries/query.h"

namespace devhost {

// Throws a Failure that names the place.
QueryTree ReadQueryTree(const Json& description);

}  // namespace devhost

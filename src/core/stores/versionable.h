// The base of a stored record that carries the version it was saved with, so a reader can tell a
// record of another version from its own.
#pragma once

#include <cstdint>

#include "engine/records/record.h"

namespace Zentri {

struct Versionable {
  std::int32_t version = -1;

  KORDO_FIELDS(version)
};

}  // namespace Zentri

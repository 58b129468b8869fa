// A picture for a user who has none of their own: a symmetric pattern of blocks in a colour,
// both drawn from the user's id, so the same user always looks the same.
#pragma once

#include <cstdint>

#include "platform/user/online_service.h"

namespace platform {

/// A `size` by `size` picture (at least 5 pixels): a 5 by 5 pattern mirrored left to right on a
/// light background. Throws std::invalid_argument for a smaller size.
UserPicture MakeUserPicture(std::uint64_t userId, int size = 64);

}  // namespace platform

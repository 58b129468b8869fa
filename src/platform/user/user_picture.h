// A picture for a user who has none of their own: a light head-and-shoulders figure on a colour
// drawn from the user's id, so the same user always looks the same.
#pragma once

#include <cstdint>

#include "platform/user/online_service.h"

namespace platform {

/// A `size` by `size` opaque picture (at least 5 pixels), the same left and right. Throws
/// std::invalid_argument for a smaller size.
UserPicture MakeUserPicture(std::uint64_t userId, int size = 64);

}  // namespace platform

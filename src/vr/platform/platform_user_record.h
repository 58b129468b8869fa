// Where the platform manager puts the signed-in user: the profiles floor's user record (id,
// name, picture reference and picture). The record registers itself in `instance` while it
// lives; the manager waits until one does.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/statics.h"
#include "platform/user/online_service.h"

namespace Vorta {

class PlatformUserRecord {
 public:
  static inline engine::Static<PlatformUserRecord*> instance;

  virtual ~PlatformUserRecord() = default;
  virtual void SetUser(std::uint64_t userId, const std::string& userName,
                       const std::string& iconId) = 0;
  virtual const std::string& IconId() const = 0;
  virtual void SetUserIcon(const platform::UserPicture& picture) = 0;
};

}  // namespace Vorta

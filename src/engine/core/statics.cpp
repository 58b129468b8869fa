/*
 * Keeps a list of addresses, each with a reset function that knows its type, and resets them in
 * registration order.
 */
#include "engine/core/statics.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

struct Registered {
  void* self;
  void (*reset)(void*);
};

// Made on first use, so globals in other files can register during start-up.
std::vector<Registered>& Registry() {
  static std::vector<Registered> registry;
  return registry;
}

}  // namespace

namespace detail {

void RegisterStatic(void* self, void (*reset)(void*)) {
  Registry().push_back({self, reset});
}

void UnregisterStatic(void* self) {
  std::erase_if(Registry(), [self](const Registered& r) { return r.self == self; });
}

}  // namespace detail

void ResetStatics() {
  for (const auto& r : Registry()) r.reset(r.self);
}

}  // namespace engine

// While one exists, copies of objects listed in it take the slots reserved for them, and copies
// of refs to them point at those copies: this is how a cloned hierarchy keeps its inner wiring.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Object;

class CloneMap {
 public:
  struct Target {
    std::uint32_t generation;  // of the source, to tell a stale ref from a live one
    std::uint32_t slot;        // reserved for the copy
  };

  CloneMap();
  ~CloneMap();
  CloneMap(const CloneMap&) = delete;
  CloneMap& operator=(const CloneMap&) = delete;

  /// Reserves a slot for the copy of `source`; call for every object before copying any.
  void Add(const Object& source);
  const Target* Find(std::uint32_t sourceSlot) const;

 private:
  std::unordered_map<std::uint32_t, Target> entries_;
};

}  // namespace engine

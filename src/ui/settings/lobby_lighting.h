// The locker room in the profile's light: with dark menus (the default) it keeps the room's own
// dim light, with light menus its ambient light is lifted so the panels stand in a bright room.
// It follows the room whenever the room is built again and touches nothing outside the lobby.
#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Zentri {

class LobbyLighting : public engine::Component {
 public:
  /// How much brighter the ambient light is in the light setting.
  static constexpr float kLightLift = 6;

  void LateUpdate() override;

 private:
  struct Ambient {
    glm::vec3 sky, equator, ground;
    bool operator==(const Ambient&) const = default;
  };
  /// The room's own light, and what this last wrote over it.
  std::optional<Ambient> base_, written_;
};

}  // namespace Zentri

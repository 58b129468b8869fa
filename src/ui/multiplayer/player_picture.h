// A room player's picture as the other games show it. The bytes come from a peer, so they are
// decoded only as a small JPEG within tight limits; anything else leaves the stand-in icon.
#pragma once

#include <cstdint>
#include <span>

#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "platform/rooms/room_messages.h"

namespace engine {
class Image;
class Texture;
}  // namespace engine

namespace Zentri::Multiplayer {

/// The largest picture a player may send, in bytes and in pixels a side.
inline constexpr std::size_t kMaxPictureBytes = platform::rooms::WireLimits::kBytes;
inline constexpr int kMaxPictureSide = 256;

/// A texture of the JPEG, or none when the bytes are too many, no JPEG, damaged or too large.
engine::Ref<engine::Texture> DecodePlayerPicture(std::span<const std::uint8_t> jpeg);

/// An image that shows the picture of the player given to it: each player's picture is decoded
/// once, when it has arrived, and the previous one is let go.
class PlayerPictureSlot {
 public:
  engine::Ref<engine::Image> image;

  void Show(const platform::rooms::RoomPlayer& player);
  bool ShowsPicture() const { return static_cast<bool>(picture_); }

 private:
  void Reset();
  platform::rooms::Actor actor_ = 0;
  bool tried_ = false;
  bool placeholderKept_ = false;
  engine::Ref<engine::Texture> placeholder_;
  glm::vec4 placeholderColour_{1};
  engine::Ref<engine::Texture> picture_;
};

}  // namespace Zentri::Multiplayer

/*
 * Turns the JPEG in a room player's "icon" property into a texture and shows it on the slot's
 * image. Show can be called repeatedly: it looks for the bytes until they are there, then decodes
 * them once until the actor changes. A change of actor goes through Reset, which destroys the old
 * texture and brings the placeholder back.
 */
#include "ui/multiplayer/player_picture.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "online/rooms/room_properties.h"
#include "platform/image/jpeg.h"

namespace Zentri::Multiplayer {

engine::Ref<engine::Texture> DecodePlayerPicture(std::span<const std::uint8_t> jpeg) {
  if (jpeg.empty() || jpeg.size() > kMaxPictureBytes || !platform::LooksLikeJpeg(jpeg)) return {};
  // The last limit is the product of both sides, 256 * 256 = 65536, computed in 64 bits.
  const platform::ImageLimits limits{kMaxPictureSide, kMaxPictureSide,
                                     std::int64_t{kMaxPictureSide} * kMaxPictureSide};
  auto decoded = platform::DecodeJpeg(jpeg, limits);
  if (!decoded) return {};
  auto texture = std::make_unique<engine::Texture>(decoded.image.width, decoded.image.height);
  texture->name = "PlayerPicture";
  texture->pixels = std::move(decoded.image.rgba);
  return engine::World::Current().Own(std::move(texture));
}

void PlayerPictureSlot::Show(const platform::rooms::RoomPlayer& player) {
  auto* shown = image.Get();
  if (!shown) return;
  // Taken before a picture is ever set, because Reset restores from these two values.
  if (!placeholderKept_) {
    placeholderKept_ = true;
    placeholder_ = shown->GetTexture();
    placeholderColour_ = shown->Color();
  }
  if (player.actor != actor_) {
    Reset();
    actor_ = player.actor;
  }
  // The picture may arrive a little after the player; a bad one is not tried again.
  if (tried_) return;
  const auto* bytes = BytesProperty(player.properties, "icon");
  if (!bytes) return;
  tried_ = true;
  picture_ = DecodePlayerPicture(*bytes);
  if (!picture_) return;
  shown->SetTexture(picture_);
  shown->SetColor(glm::vec4(1));
}

void PlayerPictureSlot::Reset() {
  tried_ = false;
  // The world owns the decoded texture, so clearing the reference alone would not free it.
  if (auto* old = picture_.Get()) engine::World::Current().DestroyAsset(*old);
  picture_ = {};
  if (auto* shown = image.Get()) {
    shown->SetTexture(placeholder_);
    shown->SetColor(placeholderColour_);
  }
}

}  // namespace Zentri::Multiplayer

/*
 * Feeds one picture slot with players whose icon property holds good, broken, oversized or absent
 * bytes, and checks which texture and tint its image ends up with. The slot remembers the player
 * it shows: the same player's picture may arrive later, while another player puts the placeholder
 * back first. Pictures are encoded on the spot, so the size limits are tested against the
 * constants themselves.
 */
#include "ui/multiplayer/player_picture.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "platform/image/jpeg.h"
#include "platform/image/png.h"
#include "support/world_fixture.h"

namespace Zentri::Multiplayer {
namespace {

using platform::rooms::Bytes;
using platform::rooms::RoomPlayer;

platform::Image Square(int side) {
  platform::Image image{side, side, std::vector<std::uint8_t>(side * side * 4, 200)};
  return image;
}

Bytes Jpeg(int side) {
  return platform::EncodeJpeg(Square(side), 80).bytes;
}

// Without an icon the property is missing altogether, which is not the same as being present with
// no bytes.
RoomPlayer With(int actor, std::optional<Bytes> icon) {
  RoomPlayer player{actor, "p", {}, true};
  if (icon) player.properties["icon"] = std::move(*icon);
  return player;
}

class PlayerPictureTest : public kordo::testing::WorldTest {
 protected:
  void SetUp() override {
    auto& image = world.CreateObject("Picture").AddComponent<engine::Image>();
    placeholder = world.Own(std::make_unique<engine::Texture>(4, 4));
    image.SetTexture(placeholder);
    // A tint other than white, so that the tests can tell whether the slot clears it for a picture
    // and restores it afterwards.
    image.SetColor({0.9f, 0.9f, 0.9f, 1});
    slot.image = engine::Ref<engine::Image>(image);
  }
  engine::Texture* Shown() { return slot.image->GetTexture().Get(); }

  engine::Ref<engine::Texture> placeholder;
  PlayerPictureSlot slot;
};

TEST_F(PlayerPictureTest, OnlyASmallSoundJpegIsShown) {
  auto truncated = Jpeg(64);
  truncated.resize(truncated.size() / 2);
  const auto png = platform::EncodePng(Square(64)).bytes;
  struct Case {
    const char* what;
    std::optional<Bytes> icon;
    bool shown;
  };
  const Case cases[] = {
      {"a small picture", Jpeg(64), true},
      {"the largest side allowed", Jpeg(kMaxPictureSide), true},
      {"too many pixels", Jpeg(kMaxPictureSide + 8), false},
      {"a truncated file", truncated, false},
      {"a picture of another kind", png, false},
      {"bytes of no picture", Bytes{0xff, 0xd8, 0xff, 0x00, 0x01}, false},
      {"more bytes than a player may send", Bytes(kMaxPictureBytes + 1, 0xff), false},
      {"no picture at all", std::nullopt, false},
  };
  // Each case gets a new actor number, because a slot tries a player's picture once; with one
  // number for all, a case would inherit the result of an earlier one.
  int actor = 1;
  for (const auto& c : cases) {
    slot.Show(With(actor++, c.icon));
    EXPECT_EQ(slot.ShowsPicture(), c.shown) << c.what;
    EXPECT_EQ(Shown() != placeholder.Get(), c.shown) << c.what;
  }
}

TEST_F(PlayerPictureTest, APictureArrivingLateIsShownAndTheNextPlayerStartsFromTheIcon) {
  slot.Show(With(1, std::nullopt));
  EXPECT_EQ(Shown(), placeholder.Get());
  slot.Show(With(1, Jpeg(32)));
  ASSERT_TRUE(slot.ShowsPicture());
  // A reference that turns false once the texture is destroyed, which lets the test see the
  // release below.
  engine::Ref<engine::Texture> first(*Shown());
  EXPECT_EQ(first->Width(), 32);
  // White leaves the picture's own colours unchanged; the placeholder's 0.9 grey would darken
  // them.
  EXPECT_EQ(slot.image->Color(), glm::vec4(1));

  slot.Show(With(2, std::nullopt));
  EXPECT_EQ(Shown(), placeholder.Get());
  EXPECT_EQ(slot.image->Color(), glm::vec4(0.9f, 0.9f, 0.9f, 1));
  Step();
  EXPECT_FALSE(first) << "the previous player's picture is let go";

  // A bad picture is tried once, not on every frame.
  slot.Show(With(3, Bytes{0xff, 0xd8, 0xff}));
  // The same player now sends a sound picture and is still refused, since the earlier failure
  // counts as the one try.
  slot.Show(With(3, Jpeg(32)));
  EXPECT_FALSE(slot.ShowsPicture());
}

}  // namespace
}  // namespace Zentri::Multiplayer

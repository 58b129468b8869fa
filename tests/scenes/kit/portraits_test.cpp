// The trainers' portraits and the profiles' pictures: the same picture every time for a name,
// each trainer unlike the others, and nothing the menu behind could show through.
#include "scenes/kit/portraits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace Kit {
namespace {

const char* kShipped[] = {"Mara Quint",  "Dario Vance",  "Ewan Calder",
                          "Tobias Renk", "Priya Solano", "Jonas Hale"};
constexpr int kSize = 96;  // about the size a tile shows

/// The mean difference of two pictures' colour channels, 0 to 255.
double Difference(const engine::Texture& a, const engine::Texture& b) {
  double sum = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    if (i % 4 == 3) continue;
    sum += std::abs(int{a.pixels[i]} - int{b.pixels[i]});
  }
  return sum / static_cast<double>(a.pixels.size() * 3 / 4);
}

void ExpectOpaque(const engine::Texture& picture, const std::string& what) {
  ASSERT_EQ(picture.Width(), picture.Height()) << what;
  int holes = 0;
  for (std::size_t i = 3; i < picture.pixels.size(); i += 4) holes += picture.pixels[i] != 255;
  EXPECT_EQ(holes, 0) << what << " has see-through pixels";
}

std::vector<std::unique_ptr<engine::Texture>> Portraits() {
  std::vector<std::unique_ptr<engine::Texture>> made;
  for (const char* name : kShipped) made.push_back(PaintPortrait(TrainerLook(name), kSize));
  made.push_back(PaintPortrait(nullptr, kSize));  // the unnamed card last
  return made;
}

TEST(Portraits, EveryTrainerHasALookOfTheirOwnAndOthersTheUnnamedCard) {
  for (const char* name : kShipped) EXPECT_NE(TrainerLook(name), nullptr) << name;
  for (const char* other : {"", "mara quint", "Mara Quint ", "Somebody Else"}) {
    EXPECT_EQ(TrainerLook(other), nullptr) << '"' << other << '"';
  }
}

TEST(Portraits, AreOpaqueTheSameEveryTimeAndUnlikeEachOther) {
  const auto first = Portraits();
  const auto again = Portraits();
  for (std::size_t i = 0; i < first.size(); ++i) {
    const std::string what = i < std::size(kShipped) ? kShipped[i] : "the unnamed card";
    ExpectOpaque(*first[i], what);
    EXPECT_EQ(first[i]->pixels, again[i]->pixels) << what;
    for (std::size_t j = 0; j < i; ++j) {
      // Far enough apart that a player tells them from each other at tile size.
      EXPECT_GT(Difference(*first[i], *first[j]), 12.0) << what << " against " << j;
    }
  }
}

TEST(Portraits, AFaceSitsInTheMiddleOfAWarmDarkGround) {
  const auto picture = PaintPortrait(TrainerLook("Ewan Calder"), 256);
  const auto brightness = [&](int x, int y) {
    const std::uint32_t c = picture->GetPixel(x, y);
    return static_cast<int>((c >> 24 & 0xFF) + (c >> 16 & 0xFF) + (c >> 8 & 0xFF));
  };
  // The corners are dark; the cheek (a fair face) is much brighter; the eye is dark on it.
  EXPECT_LT(brightness(2, 2), 150);
  EXPECT_LT(brightness(253, 2), 150);
  const int cheek = brightness(static_cast<int>(0.42f * 256), static_cast<int>((1 - 0.54f) * 256));
  const int eye = brightness(static_cast<int>(0.436f * 256), static_cast<int>((1 - 0.592f) * 256));
  EXPECT_GT(cheek, 450);
  EXPECT_LT(eye, cheek / 2);
}

TEST(ProfileAvatars, AreOpaqueTheSameEveryTimeAndUnlikeEachOther) {
  std::vector<std::unique_ptr<engine::Texture>> made;
  for (int i = 0; i < 8; ++i) {
    made.push_back(PaintAvatar(i, 64));
    ExpectOpaque(*made.back(), "avatar " + std::to_string(i));
    EXPECT_EQ(made.back()->pixels, PaintAvatar(i, 64)->pixels) << i;
    for (int j = 0; j < i; ++j) EXPECT_GT(Difference(*made[i], *made[j]), 8.0) << i << " " << j;
  }
  // A number outside the library still gets a picture.
  ExpectOpaque(*PaintAvatar(-3, 64), "a negative number");
}

}  // namespace
}  // namespace Kit

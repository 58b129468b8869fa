#include "scenes/gym/environment_list.h"

#include <cmath>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/future/future_scene.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/menus/localised.h"
#include "scenes/spooky/spooky_scene.h"
#include "scenes/tunnel/tunnel_scene.h"
#include "scenes/winter/winter_scene.h"
#include "session/environments/environment_manager.h"

namespace Zentri {
namespace {

constexpr int kPictureWidth = 448;
constexpr int kPictureHeight = 304;

struct Rgb {
  float r, g, b;
  Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  Rgb Mix(Rgb o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
};

std::uint32_t Pack(Rgb c) {
  auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::fmin(std::fmax(v, 0.0f), 255.0f) + 0.5f);
  };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xffu;
}

/// A small painting of the gym seen from the mat, for the chooser's tile: brick and tall
/// windows, the ring on the right (or, made ready for a match, a row of mats), the bags on the
/// left, the lamps lit.
engine::Ref<engine::Texture> GymPicture(bool night, bool match = false) {
  auto texture = engine::World::Current().Own(
      std::make_unique<engine::Texture>(kPictureWidth, kPictureHeight));
  texture->name = match ? "Match gym picture" : night ? "Gym by night picture" : "Gym picture";
  const Rgb brick = night ? Rgb{34, 20, 17} : Rgb{92, 52, 38};
  const Rgb floor = night ? Rgb{20, 14, 11} : Rgb{58, 40, 28};
  const Rgb glass = night ? Rgb{30, 46, 78} : Rgb{226, 232, 232};
  const Rgb lamp = Rgb{255, 200, 130};
  const int horizon = kPictureHeight * 62 / 100;
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const float fx = static_cast<float>(x) / kPictureWidth;
      const float fy = static_cast<float>(y) / kPictureHeight;
      Rgb c = y < horizon ? brick * (0.75f + 0.35f * fy) : floor * (0.7f + 0.5f * fy);
      // Brick courses on the far wall.
      if (y < horizon && y % 9 == 0) c = c * 0.7f;
      // Tall windows along the far wall.
      for (int w = 0; w < 4; ++w) {
        const float left = 0.08f + 0.24f * static_cast<float>(w);
        if (fx > left && fx < left + 0.1f && fy > 0.12f && fy < 0.5f) {
          const bool mullion = std::fmod((fx - left) * 30.0f, 1.0f) < 0.12f ||
                               std::fmod((fy - 0.12f) * 26.0f, 1.0f) < 0.12f;
          c = mullion ? Rgb{16, 16, 17} : glass * (0.85f + 0.3f * (0.5f - fy));
        }
      }
      // Daylight falls in pools on the floor; at night the lamps do.
      if (y >= horizon) {
        for (int w = 0; w < 4; ++w) {
          const float cx = 0.13f + 0.24f * static_cast<float>(w);
          const float d = std::hypot((fx - cx) * 2.2f, (fy - 0.78f) * 4.0f);
          if (d < 1) c = c.Mix(night ? lamp * 0.35f : glass * 0.45f, (1 - d) * 0.5f);
        }
      }
      // The mats of a match in a row across the floor, each with its amber border.
      if (match && fy > 0.74f && fy < 0.9f) {
        const float cell = std::fmod(fx * 4.0f + 0.5f, 1.0f);
        if (cell > 0.12f && cell < 0.88f) {
          const bool border = cell < 0.17f || cell > 0.83f || fy < 0.755f || fy > 0.885f;
          c = border ? Rgb{176, 112, 44} : Rgb{30, 29, 28};
        }
      }
      // The ring on the right: canvas edge, posts and ropes.
      if (!match && fx > 0.58f && fx < 0.97f && fy > 0.5f && fy < 0.7f) {
        c = fy < 0.56f ? Rgb{122, 114, 104} * (night ? 0.9f : 0.8f) : Rgb{26, 26, 28};
        if (fy > 0.64f && fy < 0.655f) c = Rgb{176, 112, 44};
      }
      if (!match && fx > 0.58f && fx < 0.97f && fy > 0.3f && fy < 0.5f) {
        const float rope = std::fmod((fy - 0.3f) * 15.0f, 1.0f);
        if (rope < 0.12f) c = Rgb{214, 205, 189} * (night ? 0.8f : 0.7f);
      }
      for (float post : {0.58f, 0.97f}) {
        if (!match && std::fabs(fx - post) < 0.008f && fy > 0.26f && fy < 0.56f)
          c = Rgb{176, 112, 44};
      }
      // Heavy bags on the left.
      for (float bag : {0.06f, 0.16f, 0.26f}) {
        if (std::fabs(fx - bag) < 0.028f && fy > 0.34f && fy < 0.64f) c = Rgb{48, 22, 20};
        if (std::fabs(fx - bag) < 0.002f && fy > 0.14f && fy <= 0.34f) c = Rgb{70, 72, 78};
      }
      // Pendant lamps, bright at night.
      for (float l : {0.66f, 0.86f, 0.2f}) {
        const float d = std::hypot((fx - l) * 3.0f, (fy - 0.16f) * 2.0f);
        if (d < 0.05f)
          c = lamp * (night ? 1.0f : 0.85f);
        else if (night && d < 0.3f)
          c = c.Mix(lamp, (0.3f - d) * 0.8f);
      }
      texture->SetPixel(x, y, Pack(c));
    }
  }
  texture->MarkChanged();
  return texture;
}

}  // namespace

engine::GameObject& BuildEnvironmentManager() {
  using Kordo::CueScene::CueLook;
  auto& object = engine::CreateObject("EnvironmentManager");
  auto& manager = object.AddComponent<EnvironmentManager>();
  auto& list = manager.environmentDefinition;
  list.resize(EnvironmentManager::kEnvironmentCount);
  // The cue looks are made once and shared by every place that shows them.
  const auto look = [](CueLook cues) {
    return std::pair{static_cast<int>(cues), Kordo::CueScene::CueTemplates(cues)};
  };
  const auto future = look(CueLook::Future);
  struct Place {
    std::string displayName, description;
    engine::Ref<engine::Texture> image;
    std::string sceneFileName;
    bool isSelectable;
  };
  const auto place = [&](int id, Place p,
                         const std::pair<int, std::vector<Kordo::CueTemplate>>& cues) {
    auto& entry = list[static_cast<std::size_t>(id)];
    entry.displayName = std::move(p.displayName);
    entry.description = std::move(p.description);
    entry.image = p.image;
    entry.sceneFileName = std::move(p.sceneFileName);
    entry.isSelectable = p.isSelectable;
    entry.cueLook = cues.first;
    entry.cueTemplates = cues.second;
  };
  list[EnvironmentManager::LockerRoom].displayName =
      Kit::Localised("ENVIRONMENT_LOCKERROOM", "The Locker Room");
  place(EnvironmentManager::Gym,
        {.displayName = Kit::Localised("ENVIRONMENT_GYM", "The Gym"),
         .description = Kit::Localised("ENVIRONMENT_GYM_DESCRIPTION",
                                       "Daylight through tall windows, the ring and the bags."),
         .image = GymPicture(false),
         .sceneFileName = kGymDayScene,
         .isSelectable = true},
        future);
  place(EnvironmentManager::PSVRGymNight,
        {.displayName = Kit::Localised("ENVIRONMENT_GYMNIGHT", "The Gym by Night"),
         .description =
             Kit::Localised("ENVIRONMENT_GYMNIGHT_DESCRIPTION",
                            "After hours: warm lamps over the ring, the city dark outside."),
         .image = GymPicture(true),
         .sceneFileName = kGymNightScene,
         .isSelectable = true},
        future);
  place(EnvironmentManager::DarkTunnel,
        {.displayName = Kit::Localised("ENVIRONMENT_DARKTUNNEL", "The Dark Tunnel"),
         .description = Kit::Localised("ENVIRONMENT_DARKTUNNEL_DESCRIPTION",
                                       "An old railway tunnel under the city, lit by caged lamps."),
         .image = DarkTunnelPicture(),
         .sceneFileName = kDarkTunnelScene,
         .isSelectable = true},
        future);
  place(EnvironmentManager::Spooky,
        {.displayName = Kit::Localised("ENVIRONMENT_SPOOKY", "The Churchyard"),
         .description =
             Kit::Localised("ENVIRONMENT_SPOOKY_DESCRIPTION",
                            "Midnight among the graves, where lanterns grin and candles float."),
         .image = SpookyPicture(),
         .sceneFileName = kSpookyScene,
         .isSelectable = true},
        look(CueLook::Spooky));
  place(EnvironmentManager::Winter,
        {.displayName = Kit::Localised("ENVIRONMENT_WINTER", "The Winter Clearing"),
         .description = Kit::Localised("ENVIRONMENT_WINTER_DESCRIPTION",
                                       "Snow falling among the pines, a warm cabin at your back."),
         .image = WinterPicture(),
         .sceneFileName = kWinterScene,
         .isSelectable = true},
        look(CueLook::Winter));
  place(EnvironmentManager::Future,
        {.displayName = Kit::Localised("ENVIRONMENT_FUTURE", "The Arena"),
         .description = Kit::Localised("ENVIRONMENT_FUTURE_DESCRIPTION",
                                       "A hall of glass and light, rings turning overhead."),
         .image = FuturePicture(),
         .sceneFileName = kFutureScene,
         .isSelectable = true},
        future);
  // Matches are boxed here; a room's start brings every player to it.
  place(
      EnvironmentManager::Multiplayer,
      {.displayName = Kit::Localised("ENVIRONMENT_MULTIPLAYER", "The Match Gym"),
       .description = Kit::Localised("ENVIRONMENT_MULTIPLAYER_DESCRIPTION",
                                     "The gym cleared for a match: a numbered mat for each boxer."),
       .image = GymPicture(false, true),
       .sceneFileName = kMultiplayerGymScene,
       .isSelectable = false},
      future);
  for (int id : {6, static_cast<int>(EnvironmentManager::GymTutorialVevedu),
                 static_cast<int>(EnvironmentManager::PSVRGym),
                 static_cast<int>(EnvironmentManager::PSVRGymTutorial)}) {
    const bool match = id == 6;
    auto& same = list[static_cast<std::size_t>(match ? EnvironmentManager::Multiplayer
                                                     : EnvironmentManager::Gym)];
    auto& entry = list[static_cast<std::size_t>(id)];
    entry.displayName = same.displayName;
    entry.image = same.image;
    entry.cueLook = same.cueLook;
    entry.cueTemplates = same.cueTemplates;
  }
  return object;
}

}  // namespace Zentri

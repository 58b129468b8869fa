/*
 * Builds the object that holds the list of environments and keeps its wording in step with the
 * chosen language. BuildEnvironmentManager sizes the list, fills in pictures, scene names and cue
 * looks by id, copies the looks to the places in kSamePlaces and last writes the names through
 * NamePlaces. EnvironmentNames sits on the same object and runs NamePlaces again when the locale
 * changes. The list is indexed by environment id without checks, so its size must cover each id in
 * the tables.
 */
#include "scenes/gym/environment_list.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/future/future_scene.h"
#include "scenes/gym/gym_scene.h"
#include "scenes/menus/localised.h"
#include "scenes/spooky/spooky_scene.h"
#include "scenes/tunnel/tunnel_scene.h"
#include "scenes/winter/winter_scene.h"
#include "services/localisation/localisation_manager.h"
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

// Red goes in the top byte and a full alpha in the lowest. Each channel is clamped, then rounded
// by adding 0.5 before the cast cuts the fraction: 91.6 becomes 92, and the largest sum, 255.5,
// still fits a byte as 255.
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
  // Multiplied before the division to stay in whole numbers: 304 * 62 / 100 is 188, while 62 / 100
  // on its own would be 0.
  const int horizon = kPictureHeight * 62 / 100;
  // Later layers paint over earlier ones, so the order below is the depth order: wall and windows,
  // floor light, mats or ring, bags, then lamps on top.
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
          // Thin bars where the scaled position has just passed a whole number: 0.1 * 30 makes
          // three panes across, 0.38 * 26 nearly ten down.
          const bool mullion = std::fmod((fx - left) * 30.0f, 1.0f) < 0.12f ||
                               std::fmod((fy - 0.12f) * 26.0f, 1.0f) < 0.12f;
          c = mullion ? Rgb{16, 16, 17} : glass * (0.85f + 0.3f * (0.5f - fy));
        }
      }
      // Daylight falls in pools on the floor; at night the lamps do.
      if (y >= horizon) {
        for (int w = 0; w < 4; ++w) {
          const float cx = 0.13f + 0.24f * static_cast<float>(w);
          // An ellipse centred under the middle of a window (0.08 + 0.05 = 0.13 for the first).
          // The weight falls from 0.5 at its centre to 0 at the rim, so neighbouring pools overlap
          // without a hard edge.
          const float d = std::hypot((fx - cx) * 2.2f, (fy - 0.78f) * 4.0f);
          if (d < 1) c = c.Mix(night ? lamp * 0.35f : glass * 0.45f, (1 - d) * 0.5f);
        }
      }
      // The mats of a match in a row across the floor, each with its amber border.
      if (match && fy > 0.74f && fy < 0.9f) {
        // Four cells span the picture, shifted by half a cell: whole mats are centred at 0.25, 0.5
        // and 0.75, and half a mat is cut off by each side.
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

// A null key means there is no text; NamePlaces tests only the key of a description, so english
// may then be null too.
struct Words {
  const char* key;
  const char* english;
};

struct PlaceWords {
  int id;
  Words name, description;
};

// Each place that lends its name in kSamePlaces needs a row here, as its name is copied from the
// list after these rows are written. The locker room has no description, so its empty Words gives
// an empty string.
const PlaceWords kPlaceWords[] = {
    {EnvironmentManager::LockerRoom, {"ENVIRONMENT_LOCKERROOM", "The Locker Room"}, {}},
    {EnvironmentManager::Gym,
     {"ENVIRONMENT_GYM", "The Gym"},
     {"ENVIRONMENT_GYM_DESCRIPTION", "Daylight through tall windows, the ring and the bags."}},
    {EnvironmentManager::PSVRGymNight,
     {"ENVIRONMENT_GYMNIGHT", "The Gym by Night"},
     {"ENVIRONMENT_GYMNIGHT_DESCRIPTION",
      "After hours: warm lamps over the ring, the city dark outside."}},
    {EnvironmentManager::DarkTunnel,
     {"ENVIRONMENT_DARKTUNNEL", "The Dark Tunnel"},
     {"ENVIRONMENT_DARKTUNNEL_DESCRIPTION",
      "An old railway tunnel under the city, lit by caged lamps."}},
    {EnvironmentManager::Spooky,
     {"ENVIRONMENT_SPOOKY", "The Churchyard"},
     {"ENVIRONMENT_SPOOKY_DESCRIPTION",
      "Midnight among the graves, where lanterns grin and candles float."}},
    {EnvironmentManager::Winter,
     {"ENVIRONMENT_WINTER", "The Winter Clearing"},
     {"ENVIRONMENT_WINTER_DESCRIPTION",
      "Snow falling among the pines, a warm cabin at your back."}},
    {EnvironmentManager::Future,
     {"ENVIRONMENT_FUTURE", "The Arena"},
     {"ENVIRONMENT_FUTURE_DESCRIPTION", "A hall of glass and light, rings turning overhead."}},
    // Matches are boxed here; a room's start brings every player to it.
    {EnvironmentManager::Multiplayer,
     {"ENVIRONMENT_MULTIPLAYER", "The Match Gym"},
     {"ENVIRONMENT_MULTIPLAYER_DESCRIPTION",
      "The gym cleared for a match: a numbered mat for each boxer."}},
};

/// The places that borrow another's name and looks: the second match gym and the gym's
/// tutorial and platform variants.
constexpr std::pair<int, int> kSamePlaces[] = {
    {6, EnvironmentManager::Multiplayer},
    {EnvironmentManager::GymTutorialVevedu, EnvironmentManager::Gym},
    {EnvironmentManager::PSVRGym, EnvironmentManager::Gym},
    {EnvironmentManager::PSVRGymTutorial, EnvironmentManager::Gym},
};

/// Gives every place its name and description in the player's language.
void NamePlaces(std::vector<EnvironmentManager::EnvironmentDefinition>& list) {
  for (const auto& words : kPlaceWords) {
    auto& entry = list[static_cast<std::size_t>(words.id)];
    entry.displayName = Kit::Localised(words.name.key, words.name.english);
    entry.description = words.description.key
                            ? Kit::Localised(words.description.key, words.description.english)
                            : std::string();
  }
  // Runs after the loop above because it copies names just written. One pass is enough: no place
  // that lends its name borrows one itself. Only the name is copied; the descriptions of the
  // borrowing places are left alone.
  for (const auto& [id, same] : kSamePlaces) {
    list[static_cast<std::size_t>(id)].displayName =
        list[static_cast<std::size_t>(same)].displayName;
  }
}

}  // namespace

// Only listens; the first names were already written by BuildEnvironmentManager. The manager is
// looked up when the event fires rather than held here, and an object without one is skipped.
void EnvironmentNames::Start() {
  listener_ = Localisation::LocalisationManager::onChangeLocaleEvent->Add(*this, [this] {
    if (auto* manager = gameObject.GetComponent<EnvironmentManager>()) {
      NamePlaces(manager->environmentDefinition);
    }
  });
}

// The callback captures this component, so it is taken off the event before the component goes.
// The id stays 0 until Start has run, in which case there is nothing to remove.
void EnvironmentNames::OnDestroy() {
  if (listener_) Localisation::LocalisationManager::onChangeLocaleEvent->Remove(listener_);
}

// The list is complete before EnvironmentNames joins the object. The locker room is never passed
// to place, so it keeps the default picture, scene name and cue look and gets only its name.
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
  // Held in a variable because five of the places below share it; the spooky and winter looks
  // serve one place each and are made in the call.
  const auto future = look(CueLook::Future);
  struct Place {
    engine::Ref<engine::Texture> image;
    std::string sceneFileName;
    bool isSelectable;
  };
  const auto place = [&](int id, Place p,
                         const std::pair<int, std::vector<Kordo::CueTemplate>>& cues) {
    auto& entry = list[static_cast<std::size_t>(id)];
    entry.image = p.image;
    // p is this call's own copy, so its string can be moved out; cues may be shared with other
    // calls and has to be copied.
    entry.sceneFileName = std::move(p.sceneFileName);
    entry.isSelectable = p.isSelectable;
    entry.cueLook = cues.first;
    entry.cueTemplates = cues.second;
  };
  place(EnvironmentManager::Gym,
        {.image = GymPicture(false), .sceneFileName = kGymDayScene, .isSelectable = true}, future);
  place(EnvironmentManager::PSVRGymNight,
        {.image = GymPicture(true), .sceneFileName = kGymNightScene, .isSelectable = true}, future);
  place(EnvironmentManager::DarkTunnel,
        {.image = DarkTunnelPicture(), .sceneFileName = kDarkTunnelScene, .isSelectable = true},
        future);
  place(EnvironmentManager::Spooky,
        {.image = SpookyPicture(), .sceneFileName = kSpookyScene, .isSelectable = true},
        look(CueLook::Spooky));
  place(EnvironmentManager::Winter,
        {.image = WinterPicture(), .sceneFileName = kWinterScene, .isSelectable = true},
        look(CueLook::Winter));
  place(EnvironmentManager::Future,
        {.image = FuturePicture(), .sceneFileName = kFutureScene, .isSelectable = true}, future);
  place(EnvironmentManager::Multiplayer,
        {.image = GymPicture(false, true),
         .sceneFileName = kMultiplayerGymScene,
         .isSelectable = false},
        future);
  // Runs after the place calls, since it copies from entries they fill. The scene name and the
  // selectable flag are not copied, so a borrowing place keeps the values it had from resize.
  for (const auto& [id, sameId] : kSamePlaces) {
    const auto& same = list[static_cast<std::size_t>(sameId)];
    auto& entry = list[static_cast<std::size_t>(id)];
    entry.image = same.image;
    entry.cueLook = same.cueLook;
    entry.cueTemplates = same.cueTemplates;
  }
  NamePlaces(list);
  // The names follow a language chosen later.
  object.AddComponent<EnvironmentNames>();
  return object;
}

}  // namespace Zentri

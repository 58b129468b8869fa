// A profile's settings: body data for the calorie estimate, goals, volumes, language, and the
// game settings with the glove calibration. Views and game parts write the fields directly and
// then mark the account for saving.
#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/records/record.h"

namespace Zentri::Profiles {

enum class Gender : std::int32_t { Male = 0, Female = 1, Other = 2 };
enum class LightSettings : std::int32_t { Light = 0, Dark = 1, None = 2 };
enum class TrainingDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2 };

/// "Male", "Female" or "Other".
std::string ToString(Gender gender);

/// Offsets are local positions in metres, angles local Euler angles in degrees.
struct ProfileSettingsKordo {
  static constexpr glm::vec3 kLeftOffset{-0.018f, -0.018f, -0.06f};
  static constexpr glm::vec3 kLeftAngles{16, -2, 90};
  static constexpr glm::vec3 kRightOffset{-0.005f, -0.018f, -0.06f};
  static constexpr glm::vec3 kRightAngles{11, 14, 90};

  glm::vec3 leftController_offset = kLeftOffset;
  glm::vec3 leftController_lea = kLeftAngles;
  glm::vec3 rightController_offset = kRightOffset;
  glm::vec3 rightController_lea = kRightAngles;
  TrainingDifficulty trainingDifficulty = TrainingDifficulty::Easy;
  std::string colourSwatchName = "default";
  std::string lastTrainingMusicPath;
  bool displayCueMessage = false;
  std::int32_t boxingGripAngle = 31;
  bool showHeadEffects = true;
  /// Factory values of the four glove values; never changed.
  glm::vec3 default_leftController_offset = kLeftOffset;
  glm::vec3 default_leftController_lea = kLeftAngles;
  glm::vec3 default_rightController_offset = kRightOffset;
  glm::vec3 default_rightController_lea = kRightAngles;
  /// The profile's achieved achievements still have to be sent to the platform once.
  bool trophiesResend = true;

  /// Puts the four glove values back to their factory values.
  void ResetGloves();

  bool operator==(const ProfileSettingsKordo&) const = default;
  KORDO_FIELDS(leftController_offset, leftController_lea, rightController_offset,
               rightController_lea, trainingDifficulty, colourSwatchName, lastTrainingMusicPath,
               displayCueMessage, boxingGripAngle, showHeadEffects, default_leftController_offset,
               default_leftController_lea, default_rightController_offset,
               default_rightController_lea, trophiesResend)
};

struct ProfileSettings {
  std::int32_t dailyGoalMinutes = 60;
  std::int32_t weeklyGoalDays = 3;
  float weightKg = 70;
  std::int32_t heightCm = 177;
  std::int32_t age = 27;
  /// Set until the player has started the tutorial or skipped it.
  bool firstPlay = true;
  float audioLatency = 0.05f;  // seconds
  Gender gender = Gender::Male;
  std::int32_t iconId = 0;
  glm::vec3 roomOffset{0};
  float globalVolume = 1;
  float soundEffectVolume = 1;
  float ambientVolume = 1;
  std::string locale;
  bool weightUnitKgs = true;
  LightSettings lightSettings = LightSettings::Dark;
  ProfileSettingsKordo kordo;

  ProfileSettings() = default;
  explicit ProfileSettings(std::string defaultLocale) : locale(std::move(defaultLocale)) {}

  bool operator==(const ProfileSettings&) const = default;
  KORDO_FIELDS(dailyGoalMinutes, weeklyGoalDays, weightKg, heightCm, age, firstPlay, audioLatency,
               gender, iconId, roomOffset, globalVolume, soundEffectVolume, ambientVolume, locale,
               weightUnitKgs, lightSettings, kordo)
};

}  // namespace Zentri::Profiles
